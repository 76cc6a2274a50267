# frozen_string_literal: true

# The host application's module functions.
module Sketchup
  module_function

  # The host's version String, e.g. "17.0.1234"; its to_i is the major version.
  def version
    HostStandIn.version.dup
  end

  def active_model
    HostStandIn.active_model
  end

  def is_64bit?
    true
  end

  # Each entry is a key combination and a menu path separated by one tab.
  def get_shortcuts
    HostStandIn.shortcuts
  end
end
