# frozen_string_literal: true

module Geom
  # A direction with a length, in inches.
  class Vector3d
    include HostStandIn::CoordinateValue

    Coords = HostStandIn::Coords
    private_constant :Coords

    # Unit vectors whose cross product is shorter than this are parallel.
    PARALLEL_SINE = 1e-6

    # The vector weight1 * vector1 + weight2 * vector2.
    def self.linear_combination(weight1, vector1, weight2, vector2)
      new(Point3d.linear_combination(weight1, vector1, weight2, vector2))
    end

    def +(other)
      Vector3d.new(Coords.add(to_a, Coords.read(other)))
    end

    def -(other)
      Vector3d.new(Coords.sub(to_a, Coords.read(other)))
    end

    # vector * vector is the cross product, as in the host.
    def cross(other)
      Vector3d.new(Coords.cross(to_a, Coords.read(other)))
    end
    alias * cross

    # vector % vector is the dot product, as in the host.
    def dot(other)
      Coords.dot(to_a, Coords.read(other))
    end
    alias % dot

    def length
      Coords.length(to_a)
    end

    def length=(new_length)
      direction = Coords.unit(to_a)
      raise ArgumentError, "cannot set the length of a zero length vector" unless direction

      @x, @y, @z = Coords.scale(direction, Coords.real(new_length, "length"))
    end

    # The unit vector of the same direction; a zero vector stays zero.
    def normalize
      dup.normalize!
    end

    def normalize!
      direction = Coords.unit(to_a)
      @x, @y, @z = direction if direction
      self
    end

    def reverse
      Vector3d.new(-@x, -@y, -@z)
    end

    def reverse!
      @x, @y, @z = -@x, -@y, -@z
      self
    end

    # The angle to the other vector in radians, 0..pi.
    def angle_between(other)
      a = Coords.unit(to_a)
      b = Coords.unit(Coords.read(other))
      return 0.0 unless a && b

      Math.atan2(Coords.length(Coords.cross(a, b)), Coords.dot(a, b))
    end

    def valid?
      length >= HostStandIn::TOLERANCE
    end

    def unitvector?
      (length - 1.0).abs < 1e-10
    end

    # Zero length vectors are neither parallel nor perpendicular to anything.
    def parallel?(other)
      a, b = unit_pair(other)
      return false unless a && b

      Coords.length(Coords.cross(a, b)) < PARALLEL_SINE
    end

    def samedirection?(other)
      parallel?(other) && dot(other) > 0
    end

    def perpendicular?(other)
      a, b = unit_pair(other)
      return false unless a && b

      Coords.dot(a, b).abs < PARALLEL_SINE
    end

    # Three perpendicular unit vectors [xaxis, yaxis, self as zaxis], the x axis
    # chosen by the arbitrary axis rule of drawing exchange formats.
    def axes
      z = Coords.unit(to_a)
      raise ArgumentError, "a zero length vector has no axes" unless z

      near_z_axis = z[0].abs < 1.0 / 64 && z[1].abs < 1.0 / 64
      x = Coords.unit(Coords.cross(near_z_axis ? [0.0, 1.0, 0.0] : [0.0, 0.0, 1.0], z))
      y = Coords.cross(z, x)
      [Vector3d.new(x), Vector3d.new(y), Vector3d.new(z)]
    end

    def inspect
      "Vector3d(#{formatted_coordinates})"
    end

    def to_s
      "(#{formatted_coordinates})"
    end

    private

    def unit_pair(other)
      [Coords.unit(to_a), Coords.unit(Coords.read(other))]
    end
  end
end
