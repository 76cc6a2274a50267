# frozen_string_literal: true

module Sketchup
  # Holes, as the host makes them: a face added inside another face of the
  # same entities, in its plane, becomes a face of its own and cuts a hole of
  # its outline into the other, which loses that area.
  class Entities
    # Stand-in internals of holes. Each face of the collection is kept with the
    # box around its outline in a HostStandIn::BoxIndex, so that finding the
    # face around a new one looks closely only at the faces whose boxes hold
    # it, and finding those looks at no other box.

    # The loop through the points (three or more, distinct) made a hole of the
    # face, with the edges and vertices it needs.
    def cut_hole(face, points)
      vertices = face_vertices(point_list([points]))
      face.add_hole(vertices, vertices.zip(vertices.rotate).map { |first, second| edge_between(first, second) })
    end

    private

    def track_face(face)
      @face_boxes.insert(face, face.outline_box)
    end

    def untrack_face(face)
      @face_boxes.delete(face)
    end

    # The new face cuts a hole into the face of these entities that surrounds
    # it (the smallest, where faces overlap); holes of that face that lie
    # inside the new face become its holes.
    def cut_into_surrounding_face(face)
      ring = face.outer_loop
      corners = ring.coords
      lo, hi = corners.transpose.map(&:minmax).transpose
      around = @face_boxes.holding(lo + hi).reject { |other| other.equal?(face) }
      surrounding = around.select { |other| other.surrounds?(corners) }.min_by(&:area)
      return unless surrounding

      surrounding.add_hole(ring.vertices, ring.edges)
      surrounding.hand_over_holes(face)
    end
  end

  class Face
    # Stand-in internals of holes.

    # True when the corners (a closed ring, [x, y, z] Arrays) lie inside the
    # face, out of its holes, and the ring crosses none of its loops.
    def surrounds?(corners)
      rings = loop_coords
      n = normal.to_a
      return false unless corners.all? { |point| Polygon.classify(rings, n, point) == :inside }

      sides = rings.flat_map { |ring| Polygon.sides(ring) }
      Polygon.sides(corners).none? do |a, b|
        sides.any? { |c, d| HostStandIn::Intersection.crossing(a, b, c, d).is_a?(Array) }
      end
    end

    # [min x, min y, min z, max x, max y, max z] of the outer loop, with the
    # host's tolerance around it. It stays as it is while the face lives:
    # vertices do not move, and a vertex put into an edge lies on it.
    def outline_box
      @outline_box ||= begin
        slack = HostStandIn::TOLERANCE
        axes = @loops.first.coords.transpose
        axes.map { |values| values.min - slack } + axes.map { |values| values.max + slack }
      end
    end

    # Adds a loop of the face's edges around a hole, running clockwise about
    # the face's normal; nothing when the face already has that loop.
    def add_hole(vertices, edges)
      return if @loops.any? { |ring| ring.edges.length == edges.length && (ring.edges - edges).empty? }

      hole = Loop.new(self, vertices.dup, edges.dup)
      counter_clockwise = HostStandIn::Coords.dot(HostStandIn::Coords.newell(hole.coords), normal.to_a).positive?
      hole.reverse_ring! if counter_clockwise
      @loops << hole
      edges.each { |edge| edge.link_face(self) }
    end

    # The face's holes replaced by loops around the given [vertices, edges] rings.
    def replace_holes(rings)
      @loops.drop(1).each do |ring|
        ring.edges.each { |edge| edge.unlink_face(self) }
        ring.invalidate
      end
      @loops = [@loops.first]
      rings.each { |vertices, edges| add_hole(vertices, edges) }
    end

    # The holes of this face that lie inside the other face's outline move to the other face.
    def hand_over_holes(face)
      outline = [face.outer_loop.coords]
      n = face.normal.to_a
      moving = @loops.drop(1).select do |ring|
        !ring.equal?(@loops.last) && Polygon.classify(outline, n, ring.coords.first) == :inside
      end
      moving.each do |ring|
        @loops.delete(ring)
        ring.edges.each { |edge| edge.unlink_face(self) }
        face.add_hole(ring.vertices, ring.edges)
        ring.invalidate
      end
    end

    # The vertex put between the ends of one of the face's edges, which two pieces replace.
    def insert_vertex(edge, vertex, pieces)
      @loops.find { |ring| ring.edges.include?(edge) }.insert_vertex(edge, vertex, pieces)
      pieces.each { |piece| piece.link_face(self) }
    end
  end
end
