# frozen_string_literal: true

module Sketchup
  # One closed ring of edges that bounds a face: its outer loop, or the loop
  # around one of its holes. The outer loop runs counter-clockwise about the
  # face's normal, the loop of a hole clockwise, so the face lies on the left
  # of every loop; edge i joins vertex i and vertex i + 1.
  class Loop < Entity
    Coords = HostStandIn::Coords
    private_constant :Coords

    def initialize(face, vertices, edges)
      super(face.model)
      @face = face
      @vertices = vertices
      @edges = edges
    end

    def face
      check_valid!
      @face
    end

    def vertices
      check_valid!
      @vertices.dup
    end

    def edges
      check_valid!
      @edges.dup
    end

    def outer?
      check_valid!
      @face.outer_loop.equal?(self)
    end

    # True when the loop turns the same way at every corner.
    def convex?
      corners = vertices.map { |vertex| vertex.position.to_a }
      axis = Coords.newell(corners)
      corners.each_index.all? do |i|
        incoming = Coords.sub(corners[i], corners[i - 1])
        outgoing = Coords.sub(corners[(i + 1) % corners.length], corners[i])
        Coords.dot(Coords.cross(incoming, outgoing), axis) >= -1e-12
      end
    end

    # Stand-in internals.

    def coords
      @vertices.map(&:coords)
    end

    # Makes the loop run the other way.
    def reverse_ring!
      @vertices.reverse!
      @edges = self.class.ring_edges(@vertices, @edges)
      self
    end

    # The vertex put between the ends of one of the loop's edges, which two
    # pieces replace.
    def insert_vertex(edge, vertex, pieces)
      i = @edges.index(edge)
      @vertices.insert(i + 1, vertex)
      joined_first = pieces.first.used_by?(@vertices[i])
      @edges[i, 1] = joined_first ? pieces : pieces.reverse
    end

    # The edges of a ring of vertices, in its order, picked from the given edges.
    def self.ring_edges(vertices, edges)
      vertices.each_with_index.map do |vertex, i|
        following = vertices[(i + 1) % vertices.length]
        edges.find { |edge| edge.used_by?(vertex) && edge.used_by?(following) }
      end
    end
  end
end
