# frozen_string_literal: true

module Sketchup
  # One placement of a component definition.
  class ComponentInstance < Drawingelement
    include HostStandIn::Instance

    alias definition placed_definition
  end
end
