# frozen_string_literal: true

module Sketchup
  # The model's component definitions, groups' definitions included.
  class DefinitionList < Entity
    include HostStandIn::NamedCollection

    def initialize(model)
      super
      @members = []
    end

    # A new, empty component definition; a taken name gets a number ("Door#1").
    def add(name)
      append(ComponentDefinition.new(model, unique_name(name), false))
    end

    # Removes the definition together with every instance of it.
    def remove(definition)
      own!(definition, ComponentDefinition, "definition")
      definition.instances.each(&:erase!)
      definition.entities.clear!
      @members.delete(definition)
      definition.invalidate
      true
    end

    # Stand-in internal: the definition of a new group, named "Group#1", "Group#2", ...
    def add_group_definition
      append(ComponentDefinition.new(model, numbered_name("Group"), true))
    end

    private

    def append(definition)
      @members << definition
      definition
    end

    def name_separator
      "#"
    end
  end
end
