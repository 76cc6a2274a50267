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

      Polygon.mesh(loop_coords)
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
  end
end
