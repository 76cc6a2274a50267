# frozen_string_literal: true

module Sketchup
  class Face
    Polygon = HostStandIn::PlanarPolygon
    private_constant :Polygon

    CLASSIFICATION_NAMES = {
      vertex: :PointOnVertex, edge: :PointOnEdge, inside: :PointInside, outside: :PointOutside,
      off_plane: :PointNotOnPlane
    }.freeze
    private_constant :CLASSIFICATION_NAMES

    # The face as triangles in a Geom::PolygonMesh, in the coordinates of the
    # face's own entities. Its points are the face's vertices, loop after loop;
    # the triangles cover the face and not its holes, each turns about the
    # face's normal, and the index of a corner is negative where the side that
    # starts at it lies inside the face (a hidden edge). The flags choose
    # texture coordinates and normals, which the mesh of an untextured face
    # does not need.
    def mesh(flags = 0)
      raise TypeError, "flags must be an Integer, not #{flags.class}" unless flags.is_a?(Integer)

      rings = loop_coords
      corners = rings.flatten(1)
      result = Geom::PolygonMesh.new(corners.length, corners.length + 2 * rings.length - 4)
      indices = corners.map { |coords| result.add_point(coords) }
      outline = outline_sides(rings)
      Polygon.triangulate(rings, normal.to_a).each do |triangle|
        result.add_polygon(*triangle.each_with_index.map do |corner, k|
          outline[[corner, triangle[(k + 1) % 3]].sort] ? indices[corner] : -indices[corner]
        end)
      end
      result
    end

    # Where the point lies relative to the face: one of the PointInside,
    # PointOnVertex, PointOnEdge, PointOutside and PointNotOnPlane values. A
    # point in a hole is outside.
    def classify_point(point)
      name = CLASSIFICATION_NAMES.fetch(Polygon.classify(loop_coords, normal.to_a, HostStandIn::Coords.read(point)))
      POINT_CLASSIFICATIONS.fetch(name)
    end

    private

    # The corners of each loop, the outer loop's first.
    def loop_coords
      check_valid!
      @loops.map(&:coords)
    end

    # The sides of the loops as sorted pairs of corner indices counted through the loops in order.
    def outline_sides(rings)
      first = 0
      rings.each_with_object({}) do |ring, sides|
        ring.each_index { |i| sides[[first + i, first + (i + 1) % ring.length].sort] = true }
        first += ring.length
      end
    end
  end
end
