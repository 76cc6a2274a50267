# frozen_string_literal: true

module HostStandIn
  # The host's rules for the points of a new face, with its error messages.
  module FacePoints
    module_function

    # Raises ArgumentError unless the points (Arrays [x, y, z]) can bound a face.
    def check(points)
      raise ArgumentError, "a face needs at least 3 points, got #{points.length}" if points.length < 3

      check_distinct(points)
      check_not_collinear(points)
      check_planar(points)
    end

    def check_distinct(points)
      seen = PointGrid.new
      points.each do |coords|
        raise ArgumentError, "duplicate points in array" if seen.find(coords)

        seen.insert(coords, true)
      end
    end

    def check_not_collinear(points)
      origin = points.first
      far = points.max_by { |coords| Coords.distance(coords, origin) }
      direction = Coords.unit(Coords.sub(far, origin))
      off_line = points.any? do |coords|
        offset = Coords.sub(coords, origin)
        Coords.length(Coords.sub(offset, Coords.scale(direction, Coords.dot(offset, direction)))) >= TOLERANCE
      end
      raise ArgumentError, "points are collinear" unless off_line
    end

    def check_planar(points)
      normal = Coords.unit(Coords.newell(points))
      raise ArgumentError, "points do not bound an area" unless normal

      centroid = Coords.scale(points.reduce { |sum, coords| Coords.add(sum, coords) }, 1.0 / points.length)
      return if points.all? { |coords| Coords.dot(Coords.sub(coords, centroid), normal).abs < TOLERANCE }

      raise ArgumentError, "points are not planar"
    end
  end
end
