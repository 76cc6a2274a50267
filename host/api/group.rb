# frozen_string_literal: true

module Sketchup
  # An instance of a definition of its own (one whose group? is true), edited
  # through the group's entities.
  class Group < Drawingelement
    include HostStandIn::Instance

    def entities
      definition.entities
    end
  end
end
