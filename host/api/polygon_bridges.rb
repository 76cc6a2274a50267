# frozen_string_literal: true

module HostStandIn
  module PlanarPolygon
    # Joins the holes of a region to its outline, so that one outline, which
    # runs along each bridge twice, covers the region: each hole, rightmost
    # first, is entered from the nearest corner of the outline so far that its
    # rightmost corner sees without crossing a side.
    module Bridges
      module_function

      # One ring of corner indices from the counter-clockwise outline and the
      # clockwise holes (rings of indices into the projected corners).
      def join(flat, outline, holes)
        ring = outline.dup
        pending = holes.sort_by { |hole| -hole.map { |i| flat[i][0] }.max }
        until pending.empty?
          hole = pending.shift
          start = hole.max_by { |i| flat[i][0] }
          position = entry_position(flat, ring, [hole, *pending], start)
          ring.insert(position + 1, *hole.rotate(hole.index(start)), start, ring[position])
        end
        ring
      end

      # The position in the ring of the nearest corner that the start corner sees.
      def entry_position(flat, ring, holes, start)
        blockers = [ring, *holes].flat_map { |loop| loop.zip(loop.rotate) }
        seen = ring.each_index.select do |position|
          opens_towards?(flat, ring, position, flat[start]) &&
            blockers.none? { |side| blocks?(flat, side, ring[position], start) }
        end
        (seen.empty? ? ring.each_index : seen).min_by do |position|
          corner = flat[ring[position]]
          (corner[0] - flat[start][0])**2 + (corner[1] - flat[start][1])**2
        end
      end

      # True when the point lies in the angle that the region fills at the ring's corner.
      def opens_towards?(flat, ring, position, point)
        previous = flat[ring[position - 1]]
        corner = flat[ring[position]]
        following = flat[ring[(position + 1) % ring.length]]
        left_of_previous = PlanarPolygon.area2(previous, corner, point) > FLAT
        left_of_following = PlanarPolygon.area2(corner, following, point) > FLAT
        if PlanarPolygon.area2(previous, corner, following) >= 0
          left_of_previous && left_of_following
        else
          left_of_previous || left_of_following
        end
      end

      # True when the side crosses the bridge between two corners, or one of
      # its ends lies on the bridge; sides that end at either corner do not count.
      def blocks?(flat, (c, d), from, to)
        return false if [c, d].any? { |end_index| end_index == from || end_index == to }

        a = flat[from]
        b = flat[to]
        p = flat[c]
        q = flat[d]
        ab_p = PlanarPolygon.area2(a, b, p)
        ab_q = PlanarPolygon.area2(a, b, q)
        return true if [[p, ab_p], [q, ab_q]].any? { |point, side| side.abs <= FLAT && between?(a, b, point) }

        (ab_p * ab_q).negative? && (PlanarPolygon.area2(p, q, a) * PlanarPolygon.area2(p, q, b)).negative?
      end

      # True when the point, on the line through a and b, lies strictly between them.
      def between?(a, b, point)
        along = [b[0] - a[0], b[1] - a[1]]
        t = ((point[0] - a[0]) * along[0] + (point[1] - a[1]) * along[1]) / (along[0]**2 + along[1]**2)
        t > 1e-9 && t < 1 - 1e-9
      end
    end
  end
end
