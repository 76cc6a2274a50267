# frozen_string_literal: true

module HostStandIn
  # What Geom::Point3d and Geom::Vector3d have in common: three Float
  # coordinates, built the same ways, compared within the host's tolerance.
  module CoordinateValue
    # new, new(x, y), new(x, y, z), new([x, y]), new([x, y, z]), new(point or vector)
    def initialize(*args)
      coords =
        case args.length
        when 0 then [0.0, 0.0, 0.0]
        when 1 then Coords.read(args[0])
        when 2, 3 then Coords.read_array(args)
        else raise ArgumentError, "wrong number of arguments (given #{args.length}, expected 0..3)"
        end
      @x, @y, @z = coords
    end

    attr_reader :x, :y, :z

    def x=(value)
      @x = Coords.real(value, "x")
    end

    def y=(value)
      @y = Coords.real(value, "y")
    end

    def z=(value)
      @z = Coords.real(value, "z")
    end

    # set!(x, y, z), set!([x, y, z]) or set!(other point or vector); returns self.
    def set!(*args)
      @x, @y, @z = self.class.new(*args).to_a
      self
    end

    def to_a
      [@x, @y, @z]
    end

    def [](index)
      to_a.fetch(component_index(index))
    end

    def []=(index, value)
      coords = to_a
      coords[component_index(index)] = Coords.real(value, "coordinate")
      @x, @y, @z = coords
    end

    def ==(other)
      comparable = other.is_a?(Geom::Point3d) || other.is_a?(Geom::Vector3d) ||
                   (other.is_a?(Array) && Coords.point_like?(other))
      comparable && Coords.same?(to_a, Coords.read(other))
    end

    def transform(transformation)
      dup.transform!(transformation)
    end

    def transform!(transformation)
      @x, @y, @z = (Coords.transformation(transformation) * self).to_a
      self
    end

    private

    def component_index(index)
      raise TypeError, "index must be an Integer, not #{index.class}" unless index.is_a?(Integer)
      raise IndexError, "index #{HostStandIn::Check.shown(index)} out of range 0..2" unless (-3..2).cover?(index)

      index % 3
    end

    def formatted_coordinates(unit = "")
      to_a.map { |c| Coords.format_number(c) + unit }.join(", ")
    end
  end
end
