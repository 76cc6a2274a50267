# frozen_string_literal: true

module Sketchup
  # An instance of a definition of its own (one whose group? is true), edited
  # through the group's entities.
  class Group < Drawingelement
    include HostStandIn::Instance

    # The host answers Group#definition from major version 15; before, a
    # group's definition is reached through its entities' parent.
    HostStandIn.on_version_change do |major|
      if major >= 15
        alias_method :definition, :placed_definition unless method_defined?(:definition)
      elsif method_defined?(:definition)
        remove_method :definition
      end
    end

    def entities
      placed_definition.entities
    end
  end
end
