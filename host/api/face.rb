# frozen_string_literal: true

module Sketchup
  # A planar region bounded by an outer loop of edges, with a loop of edges
  # around each of its holes. Its normal follows the order of the outer loop's
  # vertices by the right-hand rule.
  class Face < Drawingelement
    # Results of classify_point; the hosts before major version 9 lack these names.
    POINT_CLASSIFICATIONS = {
      PointUnknown: 0, PointInside: 1, PointOnVertex: 2, PointOnEdge: 4,
      PointOnFace: 8, PointOutside: 16, PointNotOnPlane: 32
    }.freeze
    private_constant :POINT_CLASSIFICATIONS

    HostStandIn.on_version_change do |major|
      POINT_CLASSIFICATIONS.each do |name, value|
        if major >= 9
          const_set(name, value) unless const_defined?(name, false)
        elsif const_defined?(name, false)
          remove_const(name)
        end
      end
    end

    # The outer loop's vertices in loop order; edge i joins vertex i and vertex i + 1.
    def initialize(entities, vertices, edges)
      super(entities)
      @loops = [Loop.new(self, vertices, edges)]
      @back_material = nil
      edges.each { |edge| edge.link_face(self) }
    end

    def outer_loop
      check_valid!
      @loops.first
    end

    # The outer loop first, then the loops of the holes.
    def loops
      check_valid!
      @loops.dup
    end

    # The vertices of every loop, the outer loop's first.
    def vertices
      check_valid!
      @loops.flat_map(&:vertices)
    end

    def edges
      check_valid!
      @loops.flat_map(&:edges)
    end

    def normal
      check_valid!
      Geom::Vector3d.new(HostStandIn::Coords.unit(HostStandIn::Coords.newell(@loops.first.coords)))
    end

    # [a, b, c, d] with a*x + b*y + c*z + d = 0 for the points of the face, (a, b, c) its normal.
    def plane
      n = normal.to_a
      n + [-HostStandIn::Coords.dot(n, @loops.first.coords.first)]
    end

    # The area inside the outer loop less that of the holes, whose loops run the other way.
    def area
      check_valid!
      HostStandIn::Coords.length(@loops.map { |ring| HostStandIn::Coords.newell(ring.coords) }
        .reduce { |sum, vector| HostStandIn::Coords.add(sum, vector) }) / 2.0
    end

    def bounds
      Geom::BoundingBox.new.add(outer_loop.vertices.map(&:position))
    end

    def back_material
      check_valid!
      @back_material if @back_material&.valid?
    end

    def back_material=(value)
      check_valid!
      @back_material = model.materials.material_for(value)
    end

    # Turns the face over: its loops run the other way and the normal flips.
    def reverse!
      check_valid!
      @loops.each(&:reverse_ring!)
      self
    end

    # Stand-in internal: the loops go with the face.
    def invalidate
      super
      @loops.each(&:invalidate)
    end

    private

    def build_copy(entities, transformation)
      placed_loops = @loops.map { |ring| ring.vertices.map { |vertex| placed(vertex.position, transformation) } }
      copy = entities.add_face(placed_loops.first)
      placed_loops.drop(1).each { |points| entities.cut_hole(copy, points) }
      copy.back_material = back_material
      copy
    end
  end
end
