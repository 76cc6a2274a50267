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
  end
end
