# frozen_string_literal: true

# The stand-in's own controls (not part of the host's API): which host version
# it pretends to be, the settings that a booting test chooses, and the active
# model. Host behaviour that depends on the version registers itself with
# `on_version_change`, so a boot that sets the version after loading the API
# still gets the behaviour of the version it asked for.
module HostStandIn
  # Length tolerance of the host, in inches: points closer than this are one point.
  TOLERANCE = 0.001

  @version = "17.0.1234"
  @version_hooks = []
  @shortcuts = []
  @translations = {}
  @active_model = nil

  class << self
    attr_reader :version

    # The full version String that `Sketchup.version` reports, e.g. "17.0.1234".
    def version=(text)
      Check.string(text, "version")
      raise ArgumentError, "version must begin with its major version: #{Check.shown(text)}" unless text =~ /\A\d/

      @version = text.dup.freeze
      @version_hooks.each { |hook| hook.call(major_version) }
    end

    def major_version
      @version.to_i
    end

    # Runs the block now with the current major version and again on every change.
    def on_version_change(&hook)
      raise ArgumentError, "a block is required" unless hook

      @version_hooks << hook
      hook.call(major_version)
    end

    # Key combinations and menu paths, each "combination\tmenu path", as Sketchup.get_shortcuts reports them.
    def shortcuts
      @shortcuts.map(&:dup)
    end

    def shortcuts=(list)
      unless list.is_a?(Array) && list.all? { |entry| entry.is_a?(String) }
        raise TypeError, "shortcuts must be an Array of Strings"
      end

      @shortcuts = list.map { |entry| entry.dup.freeze }
    end

    # English texts mapped to their translations, read by every new LanguageHandler.
    def translations
      @translations.transform_values(&:dup)
    end

    def translations=(table)
      unless table.is_a?(Hash) && table.all? { |key, value| key.is_a?(String) && value.is_a?(String) }
        raise TypeError, "translations must be a Hash from Strings to Strings"
      end

      @translations = table.to_h { |key, value| [key.dup.freeze, value.dup.freeze] }
    end

    def active_model
      @active_model ||= Sketchup::Model.new
    end

    # Closes the active model and opens a fresh, empty one, which it returns.
    def reset_model
      @active_model&.close
      @active_model = Sketchup::Model.new
    end
  end
end
