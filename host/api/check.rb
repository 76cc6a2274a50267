# frozen_string_literal: true

module HostStandIn
  # The argument checks that the host's classes share, worded alike everywhere.
  module Check
    module_function

    def string(value, what)
      raise TypeError, "#{what} must be a String, not #{value.class}" unless value.is_a?(String)

      value
    end

    def kind(value, klass)
      raise wrong_type(value, klass.name) unless value.is_a?(klass)

      value
    end

    def wrong_type(value, expected)
      TypeError.new("wrong argument type #{value.class} (expected #{expected})")
    end

    # How far `shown` looks into an argument: nesting levels, items of one
    # Array or Hash, and characters of the result.
    SHOWN_DEPTH = 3
    SHOWN_ITEMS = 8
    SHOWN_LENGTH = 120
    # Integers longer than this many bits are shown by their size only.
    SHOWN_BITS = 256

    # An argument as an error message shows it: its inspection, cut short in
    # depth and length, so that the message about a huge or deeply nested value
    # stays small and takes no longer to make than a small one (the
    # interpreter's own inspect walks the whole value, and one Windows build
    # hangs on an Array nested a few thousand deep).
    def shown(value)
      text = show(value, SHOWN_DEPTH, +"")
      text.length > SHOWN_LENGTH ? "#{text[0, SHOWN_LENGTH - 3]}..." : text
    end

    def show(value, depth, out)
      return out << "..." if out.length > SHOWN_LENGTH

      case value
      when Array then show_items(value, depth, out, "[", "]") { |item| show(item, depth - 1, out) }
      when Hash
        show_items(value, depth, out, "{", "}") do |(key, item)|
          show(key, depth - 1, out) << "=>"
          show(item, depth - 1, out)
        end
      when String then out << (value.length > SHOWN_LENGTH ? value[0, SHOWN_LENGTH] : value).inspect
      when Integer
        out << (value.bit_length > SHOWN_BITS ? "(an Integer of #{value.bit_length} bits)" : value.inspect)
      when Numeric, Symbol, nil, true, false then out << value.inspect
      else out << (own_value?(value) ? value.inspect : "#<#{value.class}>")
      end
    end

    def show_items(list, depth, out, open, close, &show_item)
      return out << open << "..." << close if depth <= 0 && !list.empty?

      out << open
      list.each_with_index do |item, i|
        break out << ", ..." if i == SHOWN_ITEMS || out.length > SHOWN_LENGTH

        out << ", " unless i.zero?
        show_item.call(item)
      end
      out << close
    end

    # The host's own values, whose inspections are short whatever they hold.
    def own_value?(value)
      [Geom::Point3d, Geom::Vector3d, Geom::BoundingBox, Geom::PolygonMesh, Geom::Transformation,
       Sketchup::Entity, Sketchup::Entities, Sketchup::Color].any? { |klass| value.is_a?(klass) }
    end
  end
end
