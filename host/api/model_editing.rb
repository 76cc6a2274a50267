# frozen_string_literal: true

module Sketchup
  # The open editing context: the groups and component instances the user has
  # opened, outermost first. The active entities are those of the innermost.
  class Model
    # nil when no group or component is open.
    def active_path
      @active_path.nil? || @active_path.empty? ? nil : @active_path.dup
    end

    # An Array of instances, each inside the definition of the one before it
    # (the first in the model's entities), or nil to close them all.
    def active_path=(path)
      path = [] if path.nil?
      raise TypeError, "the active path must be an Array or nil" unless path.is_a?(Array)

      path.each_with_index do |instance, i|
        HostStandIn::Check.kind(instance, HostStandIn::Instance)
        holder = i.zero? ? entities : path[i - 1].placed_definition.entities
        raise ArgumentError, "the active path is not a nesting of instances" unless holder.include?(instance)
      end
      @active_path = path.dup
    end

    # Closes the innermost open group or component; false when none is open.
    def close_active
      return false if @active_path.nil? || @active_path.empty?

      @active_path.pop
      true
    end
  end
end
