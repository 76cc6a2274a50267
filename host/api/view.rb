# frozen_string_literal: true

module Sketchup
  # The model's window onto the scene: its viewport size in pixels and its camera.
  class View
    DEFAULT_SIZE = [800, 600].freeze
    private_constant :DEFAULT_SIZE

    attr_reader :model

    def initialize(model)
      @model = model
      @vpwidth, @vpheight = DEFAULT_SIZE
      @camera = Camera.new([-1000, -1000, 1000], [0, 0, 0], [0, 0, 1])
    end

    attr_reader :vpwidth, :vpheight, :camera

    def camera=(camera)
      @camera = HostStandIn::Check.kind(camera, Camera)
    end

    def inspect
      format("#<Sketchup::View:0x%016x>", object_id)
    end
    alias to_s inspect
  end
end
