# frozen_string_literal: true

module Geom
  # A position in model space, in inches.
  class Point3d
    include HostStandIn::CoordinateValue

    Coords = HostStandIn::Coords
    private_constant :Coords

    # The point weight1 * point1 + weight2 * point2 (weights normally summing to 1).
    def self.linear_combination(weight1, point1, weight2, point2)
      w1 = Coords.real(weight1, "weight1")
      w2 = Coords.real(weight2, "weight2")
      coords = Coords.add(Coords.scale(Coords.read(point1), w1),
                        Coords.scale(Coords.read(point2), w2))
      new(coords)
    end

    # point + vector is the point moved by the vector.
    def +(other)
      Point3d.new(Coords.add(to_a, Coords.read(other)))
    end

    # point - point is the vector between them; point - vector is the point moved back.
    def -(other)
      difference = Coords.sub(to_a, Coords.read(other))
      other.is_a?(Vector3d) ? Point3d.new(difference) : Vector3d.new(difference)
    end

    def distance(point)
      Coords.distance(to_a, Coords.read(point))
    end

    def vector_to(point)
      Vector3d.new(Coords.sub(Coords.read(point), to_a))
    end

    # The point moved along the vector, by its length or by the given distance.
    def offset(vector, distance = nil)
      dup.offset!(vector, distance)
    end

    def offset!(vector, distance = nil)
      step = Coords.read(vector)
      if distance
        direction = Coords.unit(step)
        raise ArgumentError, "cannot offset along a zero length vector" unless direction

        step = Coords.scale(direction, Coords.real(distance, "distance"))
      end
      @x, @y, @z = Coords.add(to_a, step)
      self
    end

    def inspect
      "Point3d(#{formatted_coordinates})"
    end

    # Coordinates as lengths in the host's default unit, inches.
    def to_s
      "(#{formatted_coordinates('"')})"
    end
  end
end
