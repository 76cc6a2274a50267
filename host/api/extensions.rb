# frozen_string_literal: true

# The host's extensions: an extension is a name, a few facts for the
# Extension Manager and the path of the file that loads it. The root file that
# an installed package puts in the Plugins folder makes one and registers it;
# the host then loads it, at once when it is to load at start. Plug-ins load
# this file with `require "extensions.rb"`, as in the host.
class SketchupExtension
  attr_accessor :name, :description, :version, :creator, :copyright
  attr_reader :extension_path

  def initialize(title, path)
    @name = HostStandIn::Check.string(title, "extension name").dup
    @extension_path = HostStandIn::Check.string(path, "extension path").dup
    @description = @version = @creator = @copyright = ""
    @loaded = @registered = @load_on_start = false
  end

  def loaded?
    @loaded
  end

  def registered?
    @registered
  end

  def load_on_start?
    @load_on_start
  end

  # Turns the extension on, as the Extension Manager's box does: it loads at
  # once (the host cannot load it twice) and at every later start.
  def check
    @load_on_start = true
    @loaded ||= HostStandIn.load_extension_file(@extension_path)
    true
  end

  # Turns it off for later starts; what is loaded stays loaded.
  def uncheck
    @load_on_start = false
    true
  end

  # Sketchup.register_extension's side.
  def register(load_at_start)
    @registered = true
    load_at_start ? check : uncheck
  end
end

module HostStandIn
  # The extensions registered in this session, by name, oldest first, as
  # Sketchup.extensions lists them.
  class ExtensionsManager
    include Collection

    def initialize
      @members = []
    end

    # By name, or by index as the other collections.
    def [](key)
      key.is_a?(String) ? @members.find { |extension| extension.name == key } : at(key)
    end

    def keys
      @members.map(&:name)
    end

    def add(extension)
      return false if self[extension.name]

      @members << extension
      true
    end
  end

  @extensions = ExtensionsManager.new
  @plugins_folder = nil

  class << self
    attr_reader :extensions, :plugins_folder

    # The host's start: its Plugins folder goes on the load path and every
    # Ruby file at its top is required, in order of name. A file that fails
    # is reported and the next one loads all the same.
    def load_plugins(folder)
      Check.string(folder, "plugins folder")
      raise ArgumentError, "no such plugins folder: #{folder}" unless File.directory?(folder)

      @plugins_folder = File.expand_path(folder).freeze
      $LOAD_PATH.unshift(@plugins_folder) unless $LOAD_PATH.include?(@plugins_folder)
      Dir.glob(File.join(@plugins_folder, "*.rb")).sort.each { |file| load_extension_file(file) }
    end

    # Requires `path` as the host loads a plug-in or an extension: an error is
    # reported, never raised. True when the file is loaded (now or before).
    def load_extension_file(path)
      require path
      true
    rescue ScriptError, StandardError => e
      warn "Error Loading File #{path}", "Error: #{e.inspect}", *e.backtrace&.first(3)
      false
    end
  end
end
