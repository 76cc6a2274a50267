# Shared by the Ruby tests. A test file boots the host version it needs, then loads the library, exactly
# as the host would; the library initialises once per process, so each file runs in a process of its own.
require "minitest/autorun"
require "test_host"
require "rbconfig"
require "open3"
require_relative "support/heap_compaction"

module OrvenTest
  LIBRARY = "orvenlib27_win64".freeze
  LIBRARY_NAMES = %w[orvenlib20_win32 orvenlib20_win64 orvenlib22_win64 orvenlib25_win64 orvenlib27_win64].freeze

  # Boots the host stand-in of major version `version` and loads the library into it. Files that boot
  # the same version may share a process (they do under Wine, where a process costs seconds).
  def self.boot(version: 17, library: LIBRARY)
    if @booted_version
      raise "this process runs host version #{@booted_version}, not #{version}" unless @booted_version == version
    else
      TestHost.boot(version: version)
      @booted_version = version
    end
    require library
  end

  # The command line of a new interpreter with this process's load path.
  def self.ruby_command
    includes = $LOAD_PATH.reject { |dir| dir.start_with?(RbConfig::CONFIG["rubylibprefix"]) }
    args = [RbConfig.ruby] + includes.flat_map { |dir| ["-I", dir] }
    # Without RubyGems in this interpreter (the Wine runs), the child goes without it too, with the same
    # stand-in for the one RubyGems call that minitest makes.
    unless defined?(Gem::Specification)
      args << "--disable-gems"
      $LOADED_FEATURES.grep(%r{/no-gems\.rb\z}) { |stand_in| args.push("-r", stand_in) }
    end
    args
  end

  # Runs Ruby `code` in a new interpreter with this process's load path; returns [output, success].
  def self.run_ruby(code)
    output, status = Open3.capture2e(*ruby_command, "-e", code)
    [output, status.success?]
  end

  # Compacts the heap as a plug-in's GC.compact would, only more thoroughly (HeapCompaction); skips the
  # test where the interpreter cannot compact.
  def compact_heap
    skip "this interpreter cannot compact its heap" unless HeapCompaction.available?
    HeapCompaction.compact
  end

  # Runs the host's message loop 10 ms at a time until the block answers true; fails after `limit` ms.
  # Windows fires a timer at its period or later, never sooner, and later still on a busy machine, so a
  # test that waits for a timer's work waits for the work, not for the period.
  def pump_until(limit = 3000)
    waited = 0
    until yield
      flunk "not within #{limit} ms" if waited >= limit
      TestHost.pump(10)
      waited += 10
    end
  end
end
