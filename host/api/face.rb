# frozen_string_literal: true

module Sketchup
  # A planar polygon bounded by a loop of edges. Its normal follows the order of
  # its vertices by the right-hand rule.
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

    # The vertices in loop order; edge i joins vertex i and vertex i + 1.
    def initialize(entities, vertices, edges)
      super(entities)
      @vertices = vertices
      @edges = edges
      @back_material = nil
      edges.each { |edge| edge.link_face(self) }
    end

    def vertices
      check_valid!
      @vertices.dup
    end

    def edges
      check_valid!
      @edges.dup
    end

    def normal
      Geom::Vector3d.new(HostStandIn::Coords.unit(area_vector))
    end

    # [a, b, c, d] with a*x + b*y + c*z + d = 0 for the points of the face, (a, b, c) its normal.
    def plane
      n = normal.to_a
      n + [-HostStandIn::Coords.dot(n, @vertices.first.position.to_a)]
    end

    def area
      HostStandIn::Coords.length(area_vector) / 2.0
    end

    def bounds
      Geom::BoundingBox.new.add(vertices.map(&:position))
    end

    def back_material
      check_valid!
      @back_material if @back_material&.valid?
    end

    def back_material=(value)
      check_valid!
      @back_material = model.materials.material_for(value)
    end

    # Turns the face over: the loop runs the other way and the normal flips.
    def reverse!
      check_valid!
      @vertices.reverse!
      @edges = @vertices.each_with_index.map do |vertex, i|
        following = @vertices[(i + 1) % @vertices.length]
        @edges.find { |edge| edge.used_by?(vertex) && edge.used_by?(following) }
      end
      self
    end

    private

    def build_copy(entities, transformation)
      copy = entities.add_face(@vertices.map { |vertex| placed(vertex.position, transformation) })
      copy.back_material = back_material
      copy
    end

    def area_vector
      check_valid!
      HostStandIn::Coords.newell(@vertices.map { |vertex| vertex.position.to_a })
    end
  end
end
