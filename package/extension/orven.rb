# frozen_string_literal: true

# ORVEN for SketchUp, as the host installs it: this file at the top of the Plugins folder and the folder
# orven/ beside it. It registers the extension with the host, which loads it at start, and it loads the
# library for a plug-in that requires "orven" before the host got to it. The library is what other
# plug-ins build on, so it loads even where the Extension Manager has it turned off.
require "sketchup.rb"
require "extensions.rb"

unless file_loaded?(__FILE__)
  orven_extension = SketchupExtension.new("ORVEN", File.join(__dir__, "orven", "loader"))
  orven_extension.version = File.read(File.join(__dir__, "orven", "VERSION")).strip
  orven_extension.creator = "The ORVEN developers"
  orven_extension.copyright = "2026, the ORVEN developers"
  orven_extension.description =
    "A library for plug-ins: fast geometry on SketchUp's values, geometry gathered from nested groups, " \
    "a text log in the model, observers of the main window's events, and Windows' windows, menus, keys, " \
    "registry, MIDI and timers, all under the module ORVEN."
  Sketchup.register_extension(orven_extension, true)
  file_loaded(__FILE__)
end

require File.join(__dir__, "orven", "loader")
