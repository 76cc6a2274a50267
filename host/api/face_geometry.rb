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
    # face's own entities. Its points are the face's vertices in loop order;
    # each triangle turns about the face's normal, and the index of a corner is
    # negative where the side that starts at it lies inside the face (a hidden
    # edge). The flags choose texture coordinates and normals, which the mesh
    # of an untextured face does not need.
    def mesh(flags = 0)
      raise TypeError, "flags must be an Integer, not #{flags.class}" unless flags.is_a?(Integer)

      corners = corner_coords
      result = Geom::PolygonMesh.new(corners.length, corners.length - 2)
      indices = corners.map { |coords| result.add_point(coords) }
      Polygon.triangulate(corners, normal.to_a).each do |triangle|
        result.add_polygon(*triangle.each_with_index.map do |corner, k|
          following = triangle[(k + 1) % 3]
          outline = [1, corners.length - 1].include?((following - corner) % corners.length)
          outline ? indices[corner] : -indices[corner]
        end)
      end
      result
    end

    # Where the point lies relative to the face: one of the PointInside,
    # PointOnVertex, PointOnEdge, PointOutside and PointNotOnPlane values.
    def classify_point(point)
      name = CLASSIFICATION_NAMES.fetch(Polygon.classify(corner_coords, normal.to_a, HostStandIn::Coords.read(point)))
      POINT_CLASSIFICATIONS.fetch(name)
    end

    private

    def corner_coords
      vertices.map { |vertex| vertex.position.to_a }
    end
  end
end
