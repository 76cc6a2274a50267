# frozen_string_literal: true

module HostStandIn
  # Arithmetic on plain [x, y, z] Arrays of Floats, and the reading of the
  # point-like values that the host accepts wherever it wants a point or a
  # vector: Geom::Point3d, Geom::Vector3d, Sketchup::Vertex (its position) and
  # Arrays of two or three real numbers.
  module Coords
    module_function

    def read(value)
      case value
      when Geom::Point3d, Geom::Vector3d then value.to_a
      when Sketchup::Vertex then value.position.to_a
      when Array then read_array(value)
      else raise Check.wrong_type(value, "Geom::Point3d, Geom::Vector3d or Array")
      end
    end

    def read_array(array)
      unless (2..3).cover?(array.length) && array.all? { |c| c.is_a?(Numeric) && c.real? }
        raise ArgumentError, "expected an Array of 2 or 3 real numbers, got #{Check.shown(array)}"
      end

      [Float(array[0]), Float(array[1]), Float(array[2] || 0)]
    end

    # True when the value is one that `read` accepts as a single point.
    def point_like?(value)
      case value
      when Geom::Point3d, Geom::Vector3d, Sketchup::Vertex then true
      when Array then (2..3).cover?(value.length) && value.all? { |c| c.is_a?(Numeric) && c.real? }
      else false
      end
    end

    # A Geom::Transformation as is, anything else through Geom::Transformation.new.
    def transformation(value)
      value.is_a?(Geom::Transformation) ? value : Geom::Transformation.new(value)
    end

    def real(value, name)
      unless value.is_a?(Numeric) && value.real?
        raise TypeError, "#{name} must be a real number, not #{value.class}"
      end

      Float(value)
    end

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

    # Numbers as the host prints them in inspections: integral values without a
    # fraction, others rounded to 10 decimals.
    def format_number(value)
      return value.to_s unless value.finite?

      rounded = value.round(10)
      rounded = 0.0 if rounded.zero?
      return rounded.to_i.to_s if rounded == rounded.to_i && rounded.abs < 1e15

      format("%.12g", rounded)
    end
  end
end
