# frozen_string_literal: true

module HostStandIn
  # Geometry of a planar region given as its loops ([x, y, z] corner Arrays in
  # loop order, the outer loop first, then the loops of its holes) and its unit
  # normal, which follows the outer loop by the right-hand rule: where a point
  # lies relative to it, and its triangulation.
  module PlanarPolygon
    module_function

    # Twice the area below which three corners count as one line.
    FLAT = 1e-12

    # :off_plane, :vertex, :edge, :inside or :outside, each within the host's
    # tolerance. A point in a hole is outside.
    def classify(loops, normal, point)
      return :off_plane if Coords.dot(Coords.sub(point, loops.first.first), normal).abs >= TOLERANCE
      return :vertex if loops.any? { |corners| corners.any? { |corner| Coords.same?(corner, point) } }
      return :edge if loops.any? { |corners| sides(corners).any? { |a, b| segment_distance(point, a, b) < TOLERANCE } }

      flat = project([point], normal).first
      inside_2d?(loops.map { |corners| project(corners, normal) }, flat) ? :inside : :outside
    end

    # Triangles [i, j, k] of corner indices (counting through the loops in
    # order), counter-clockwise about the normal, that cover the region,
    # convex or not, with or without holes: each hole is joined to the outline
    # by a bridge, and the one outline that results is cut into ears. Corners
    # on a straight stretch of the outline are dropped rather than given
    # triangles without area.
    def triangulate(loops, normal)
      flat = loops.flat_map { |corners| project(corners, normal) }
      rings = []
      loops.each_with_index do |corners, k|
        first = rings.sum(&:length)
        rings << (first...first + corners.length).to_a
        rings[k].reverse! if k.positive? && signed_area2(flat, rings[k]).positive?
      end
      ear_clip(flat, Bridges.join(flat, rings.first, rings.drop(1)))
    end

    def ear_clip(flat, remaining)
      triangles = []
      while remaining.length > 3
        position = ear_position(flat, remaining)
        corner = remaining[position]
        if turn(flat, remaining, position).abs > FLAT
          triangles << [remaining[position - 1], corner, remaining[(position + 1) % remaining.length]]
        end
        remaining.delete_at(position)
      end
      triangles << remaining if area2(*remaining.map { |i| flat[i] }).abs > FLAT
      triangles
    end

    # Two unit axes of the plane, right-handed with the normal.
    def axes(normal)
      reference = normal[2].abs < 0.9 ? [0.0, 0.0, 1.0] : [1.0, 0.0, 0.0]
      u = Coords.unit(Coords.cross(reference, normal))
      [u, Coords.cross(normal, u)]
    end

    def project(points, normal)
      u, v = axes(normal)
      points.map { |p| [Coords.dot(p, u), Coords.dot(p, v)] }
    end

    def sides(corners)
      corners.each_with_index.map { |corner, i| [corner, corners[(i + 1) % corners.length]] }
    end

    def segment_distance(point, a, b)
      along = Coords.sub(b, a)
      span = Coords.dot(along, along)
      return Coords.distance(point, a) if span.zero?

      t = (Coords.dot(Coords.sub(point, a), along) / span).clamp(0.0, 1.0)
      Coords.distance(point, Coords.add(a, Coords.scale(along, t)))
    end

    # Even-odd rule on the projected loops: inside the outline and in no hole.
    def inside_2d?(outlines, point)
      x, y = point
      inside = false
      outlines.each do |outline|
        outline.each_with_index do |(x1, y1), i|
          x2, y2 = outline[i - 1]
          next if (y1 > y) == (y2 > y)

          inside = !inside if x < x1 + (y - y1) * (x2 - x1) / (y2 - y1)
        end
      end
      inside
    end

    def area2(a, b, c)
      (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    end

    # Twice the signed area of the ring of corner indices: positive when it runs counter-clockwise.
    def signed_area2(flat, ring)
      ring.each_with_index.sum do |corner, i|
        a = flat[corner]
        b = flat[ring[(i + 1) % ring.length]]
        a[0] * b[1] - b[0] * a[1]
      end
    end

    # Twice the signed area of the corner at `position` with its neighbours:
    # positive where the outline turns left (a convex corner).
    def turn(flat, remaining, position)
      previous = flat[remaining[position - 1]]
      following = flat[remaining[(position + 1) % remaining.length]]
      area2(previous, flat[remaining[position]], following)
    end

    # The first ear; failing that, a corner on a straight stretch; failing that
    # (an outline that touches itself), the first corner.
    def ear_position(flat, remaining)
      count = remaining.length
      (0...count).find { |position| ear?(flat, remaining, position) } ||
        (0...count).find { |position| turn(flat, remaining, position).abs <= FLAT } || 0
    end

    # A convex corner whose triangle with its neighbours holds no other corner.
    # A corner that a bridge repeats is the same corner, wherever it recurs.
    def ear?(flat, remaining, position)
      return false unless turn(flat, remaining, position) > FLAT

      count = remaining.length
      own = [remaining[position - 1], remaining[position], remaining[(position + 1) % count]]
      triangle = own.map { |corner| flat[corner] }
      remaining.none? { |corner| !own.include?(corner) && covers?(triangle, flat[corner]) }
    end

    # True when the point lies in the counter-clockwise triangle or on its border.
    def covers?(triangle, point)
      a, b, c = triangle
      area2(a, b, point) >= -FLAT && area2(b, c, point) >= -FLAT && area2(c, a, point) >= -FLAT
    end
  end
end
