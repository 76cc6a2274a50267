# frozen_string_literal: true

module HostStandIn
  # Arithmetic on plain [x, y, z] Arrays of Floats. The reading of the
  # point-like values that the host accepts wherever it wants a point or a
  # vector (Geom::Point3d, Geom::Vector3d, Sketchup::Vertex and Arrays of two
  # or three real numbers: `read`, `point_like?`), of real numbers (`real`) and
  # of transformations (`transformation`) is native, with Geom's classes.
  module Coords
    module_function

    def add(a, b)
      [a[0] + b[0], a[1] + b[1], a[2] + b[2]]
    end

    def sub(a, b)
      [a[0] - b[0], a[1] - b[1], a[2] - b[2]]
    end

    def scale(a, s)
      [a[0] * s, a[1] * s, a[2] * s]
    end

    def dot(a, b)
      a[0] * b[0] + a[1] * b[1] + a[2] * b[2]
    end

    def cross(a, b)
      [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
    end

    def length(a)
      Math.sqrt(dot(a, a))
    end

    def distance(a, b)
      length(sub(a, b))
    end

    # The unit vector, or nil for a vector too short to have a direction.
    def unit(a)
      len = length(a)
      len > 1e-12 ? scale(a, 1.0 / len) : nil
    end

    # Points are one point when they are closer than the host's tolerance.
    def same?(a, b)
      distance(a, b) < TOLERANCE
    end

    # Twice the area vector of a closed polygon (Newell's method): its direction is
    # the polygon's normal by the right-hand rule of the point order.
    def newell(points)
      sum = [0.0, 0.0, 0.0]
      points.each_with_index do |p, i|
        q = points[(i + 1) % points.length]
        sum[0] += (p[1] - q[1]) * (p[2] + q[2])
        sum[1] += (p[2] - q[2]) * (p[0] + q[0])
        sum[2] += (p[0] - q[0]) * (p[1] + q[1])
      end
      sum
    end
  end
end
