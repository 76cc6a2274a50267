# frozen_string_literal: true

module Sketchup
  # A corner shared by the edges that meet at one position of an Entities
  # collection. It exists while at least one edge uses it.
  class Vertex < Entity
    def initialize(entities, coords)
      super(entities.model)
      @entities = entities
      @coords = coords.dup.freeze
      @edges = []
    end

    def parent
      @entities.parent
    end

    def position
      check_valid!
      Geom::Point3d.new(@coords)
    end

    def edges
      check_valid!
      @edges.dup
    end

    def faces
      edges.flat_map(&:faces).uniq
    end

    def used_by?(entity)
      case entity
      when Edge then @edges.include?(entity)
      when Face then faces.include?(entity)
      else false
      end
    end

    # Stand-in internals: the position as a frozen [x, y, z] Array, and the edges that use this vertex.
    def coords
      @coords
    end

    def link_edge(edge)
      @edges << edge
    end

    def unlink_edge(edge)
      @edges.delete(edge)
    end
  end
end
