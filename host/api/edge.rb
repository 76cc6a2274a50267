# frozen_string_literal: true

module Sketchup
  # A straight segment between two vertices, shared by the faces it bounds.
  class Edge < Drawingelement
    def initialize(entities, start_vertex, end_vertex)
      super(entities)
      @start = start_vertex
      @end = end_vertex
      @faces = []
      start_vertex.link_edge(self)
      end_vertex.link_edge(self)
    end

    def start
      check_valid!
      @start
    end

    def end
      check_valid!
      @end
    end

    def vertices
      [start, @end]
    end

    def faces
      check_valid!
      @faces.dup
    end

    def length
      start.position.distance(@end.position)
    end

    def other_vertex(vertex)
      check_valid!
      return @end if vertex.equal?(@start)
      return @start if vertex.equal?(@end)

      nil
    end

    def used_by?(entity)
      check_valid!
      entity.is_a?(Vertex) ? vertices.include?(entity) : @faces.include?(entity)
    end

    # [start point, unit direction], the infinite line through the edge.
    def line
      [start.position, (@end.position - @start.position).normalize]
    end

    # True when the face's loop that holds this edge runs through it from end to start.
    def reversed_in?(face)
      check_valid!
      holder = face.loops.find { |candidate| candidate.edges.include?(self) }
      raise ArgumentError, "the edge does not bound the face" unless holder

      ring = holder.vertices
      index = ring.index(@start)

      !ring[(index + 1) % ring.length].equal?(@end)
    end

    def bounds
      Geom::BoundingBox.new.add(start.position, @end.position)
    end

    # Stand-in internals: the faces that this edge bounds.
    def link_face(face)
      @faces << face
    end

    def unlink_face(face)
      @faces.delete(face)
    end

    private

    def build_copy(entities, transformation)
      entities.add_line(placed(@start.position, transformation), placed(@end.position, transformation))
    end
  end
end
