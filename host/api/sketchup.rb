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

  # Adds the extension to the Extension Manager and, when it is to load at
  # start, loads it. False, doing nothing, for a name already registered.
  def register_extension(extension, load_at_start = false)
    HostStandIn::Check.kind(extension, SketchupExtension)
    return false unless HostStandIn.extensions.add(extension)

    extension.register(load_at_start)
    true
  end

  def extensions
    HostStandIn.extensions
  end
end

# The host's helpers for plug-ins that run their set-up once, whatever loads
# them again: the files marked loaded, with the host's forward slashes.
$loaded_files = []

def file_loaded(file_name)
  name = file_name.tr("\\", "/")
  $loaded_files << name unless $loaded_files.include?(name)
end

def file_loaded?(file_name)
  $loaded_files.include?(file_name.tr("\\", "/"))
end
