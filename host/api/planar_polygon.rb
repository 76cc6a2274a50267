# frozen_string_literal: true

module HostStandIn
  # Geometry of a planar region given as its loops ([x, y, z] corner Arrays in
  # loop order, the outer loop first, then the loops of its holes) and its unit
  # normal, which follows the outer loop by the right-hand rule: where a point
  # lies relative to it. Its triangulation into a Geom::PolygonMesh, `mesh`,
  # is native, with Geom's classes.
  module PlanarPolygon
    module_function

    # :off_plane, :vertex, :edge, :inside or :outside, each within the host's
    # tolerance. A point in a hole is outside.
    def classify(loops, normal, point)
      return :off_plane if Coords.dot(Coords.sub(point, loops.first.first), normal).abs >= TOLERANCE
      return :vertex if loops.any? { |corners| corners.any? { |corner| Coords.same?(corner, point) } }
      return :edge if loops.any? { |corners| sides(corners).any? { |a, b| segment_distance(point, a, b) < TOLERANCE } }

      flat = project([point], normal).first
      inside_2d?(loops.map { |corners| project(corners, normal) }, flat) ? :inside : :outside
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
  end
end
