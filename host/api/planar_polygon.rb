# frozen_string_literal: true

module HostStandIn
  # Geometry of a planar polygon given as its corners ([x, y, z] Arrays in loop
  # order) and its unit normal, which follows the loop by the right-hand rule:
  # where a point lies relative to it, and its triangulation.
  module PlanarPolygon
    module_function

    # Twice the area below which three corners count as one line.
    FLAT = 1e-12

    # :off_plane, :vertex, :edge, :inside or :outside, each within the host's tolerance.
    def classify(corners, normal, point)
      return :off_plane if Coords.dot(Coords.sub(point, corners.first), normal).abs >= TOLERANCE
      return :vertex if corners.any? { |corner| Coords.same?(corner, point) }
      return :edge if sides(corners).any? { |a, b| segment_distance(point, a, b) < TOLERANCE }

      inside_2d?(project(corners, normal), project([point], normal).first) ? :inside : :outside
    end

    # Triangles [i, j, k] of corner indices, counter-clockwise about the normal,
    # that cover the polygon, convex or not (ear clipping). Corners on a straight
    # stretch of the outline are dropped rather than given triangles without area.
    def triangulate(corners, normal)
      flat = project(corners, normal)
      remaining = (0...corners.length).to_a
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

    # Even-odd rule on the projected outline.
    def inside_2d?(outline, point)
      x, y = point
      inside = false
      outline.each_with_index do |(x1, y1), i|
        x2, y2 = outline[i - 1]
        next if (y1 > y) == (y2 > y)

        inside = !inside if x < x1 + (y - y1) * (x2 - x1) / (y2 - y1)
      end
      inside
    end

    def area2(a, b, c)
      (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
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
    def ear?(flat, remaining, position)
      return false unless turn(flat, remaining, position) > FLAT

      count = remaining.length
      own = [(position - 1) % count, position, (position + 1) % count]
      triangle = own.map { |k| flat[remaining[k]] }
      remaining.each_index.none? { |k| !own.include?(k) && covers?(triangle, flat[remaining[k]]) }
    end

    # True when the point lies in the counter-clockwise triangle or on its border.
    def covers?(triangle, point)
      a, b, c = triangle
      area2(a, b, point) >= -FLAT && area2(b, c, point) >= -FLAT && area2(c, a, point) >= -FLAT
    end
  end
end
