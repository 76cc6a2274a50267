# frozen_string_literal: true

module ORVEN
  # The size of the primary screen and of the virtual screen that spans all monitors.
  #
  # Sizes are in pixels, as Windows reports them to the host, which depends on the host's setting for
  # high resolution displays.
  module Screen
    # The width and height of the primary screen.
    #
    # @return [Array(Integer, Integer)] [width, height].
    # @example
    #   TestHost.set_monitors([[0, 0, 1280, 1024], [1280, -200, 2560, 824]]) # two monitors
    #   ORVEN::Screen.resolution # => [1280, 1024]
    #   TestHost.set_monitors([[0, 0, 1920, 1080]])
    def self.resolution; end

    # The width and height of the virtual screen, the rectangle that holds all monitors.
    #
    # With monitors of different sizes or offsets, parts of that rectangle show on no monitor.
    #
    # @return [Array(Integer, Integer)] [width, height].
    # @example
    #   TestHost.set_monitors([[0, 0, 1280, 1024], [1280, -200, 2560, 824]]) # two monitors
    #   ORVEN::Screen.virtual_resolution # => [2560, 1224]
    #   TestHost.set_monitors([[0, 0, 1920, 1080]])
    def self.virtual_resolution; end
  end
end
