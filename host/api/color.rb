# frozen_string_literal: true

require_relative "color_names"

module Sketchup
  # A colour of four 0..255 components. Components given as Integers are
  # clamped to 0..255; components given as Floats are fractions of 255.
  class Color
    LOOKUP = NAMED.each_with_object({}) { |(name, rgb), table| table[name.downcase] = rgb }.freeze
    private_constant :LOOKUP

    def self.names
      NAMED.keys
    end

    # new                      black
    # new(red, green, blue)    opaque
    # new(red, green, blue, alpha)
    # new([red, green, blue(, alpha)])
    # new(name)                a name of Color.names, in any case
    # new(color)               a copy
    # new(integer)             0xBBGGRR, the form of to_i
    def initialize(*args)
      @red, @green, @blue, @alpha =
        case args.length
        when 0 then [0, 0, 0, 255]
        when 1 then components_of(args[0])
        when 3, 4 then component_list(args)
        else raise ArgumentError, "wrong number of arguments (given #{args.length}, expected 0, 1, 3 or 4)"
        end
    end

    attr_reader :red, :green, :blue, :alpha

    def red=(value)
      @red = component(value)
    end

    def green=(value)
      @green = component(value)
    end

    def blue=(value)
      @blue = component(value)
    end

    def alpha=(value)
      @alpha = component(value)
    end

    def to_a
      [@red, @green, @blue, @alpha]
    end

    # 0xBBGGRR: red in the low byte.
    def to_i
      @red | (@green << 8) | (@blue << 16)
    end

    def ==(other)
      other.is_a?(Color) && other.to_a == to_a
    end

    # weight * self + (1 - weight) * other, component by component.
    def blend(other, weight)
      w = HostStandIn::Coords.real(weight, "weight")
      mixed = to_a.zip(Color.new(other).to_a).map { |mine, theirs| (mine * w + theirs * (1.0 - w)).round }
      Color.new(mixed)
    end

    def inspect
      "Color(#{to_a.join(', ')})"
    end
    alias to_s inspect

    private

    def components_of(value)
      case value
      when Color then value.to_a
      when Array then component_list(value)
      when String
        rgb = LOOKUP[value.downcase]
        raise ArgumentError, "unknown color name #{HostStandIn::Check.shown(value)}" unless rgb

        rgb + [255]
      when Integer then [value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, 255]
      else raise HostStandIn::Check.wrong_type(value, "Sketchup::Color, Array, String or Integer")
      end
    end

    def component_list(values)
      unless (3..4).cover?(values.length)
        raise ArgumentError, "a color needs 3 or 4 components, got #{values.length}"
      end

      values.map { |value| component(value) } + (values.length == 3 ? [255] : [])
    end

    def component(value)
      case value
      when Integer then value.clamp(0, 255)
      when Float
        raise ArgumentError, "color component is not a number" if value.nan?

        (value.clamp(0.0, 1.0) * 255).round
      else raise TypeError, "color component must be an Integer or a Float, not #{value.class}"
      end
    end
  end
end
