# frozen_string_literal: true

module Sketchup
  # The contents that groups and component instances place. Every definition is
  # held by the model's definitions; a group's definition has group? true.
  class ComponentDefinition < Entity
    include HostStandIn::Named

    def initialize(model, name, group)
      super(model)
      @name = name
      @group = group
      @description = +""
      @entities = Entities.new(self)
      @instances = []
    end

    def entities
      check_valid!
      @entities
    end

    def instances
      check_valid!
      @instances.dup
    end

    def count_instances
      instances.length
    end

    def group?
      check_valid!
      @group
    end

    def image?
      false
    end

    def description
      check_valid!
      @description.dup
    end

    def description=(text)
      check_valid!
      @description = HostStandIn::Check.string(text, "description").dup
    end

    # The box around the contents, in the definition's own coordinates.
    def bounds
      entities.each_with_object(Geom::BoundingBox.new) { |entity, box| box.add(entity.bounds) }
    end

    # Stand-in internals.
    def link_instance(instance)
      @instances << instance
    end

    def unlink_instance(instance)
      @instances.delete(instance)
    end

    # True when an instance of the other definition lies anywhere in this one's
    # contents, or the two are the same: placing this one inside the other would
    # make the model contain itself.
    def contains_definition?(other)
      return true if equal?(other)

      @entities.any? do |entity|
        entity.is_a?(HostStandIn::Instance) && entity.placed_definition.contains_definition?(other)
      end
    end
  end
end
