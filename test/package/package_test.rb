require_relative "../ruby/test_helper"
require "fileutils"
require "tmpdir"

# The extension as the host installs it: its package unpacked into the Plugins folder (ORVEN_PACKAGE_DIR
# names the unpacked package: the Windows package under Wine, the one laid out for this build on the
# simulation). Each case starts a host of its own, as a user starts SketchUp, since the library loads
# once per process.
class PackageTest < Minitest::Test
  PACKAGE = ENV.fetch("ORVEN_PACKAGE_DIR") { raise "ORVEN_PACKAGE_DIR must name the unpacked package" }
  RELEASE = File.read(File.expand_path("../../VERSION", __dir__)).strip
  WINDOWS = RUBY_PLATFORM =~ /\Ax64-(mingw32|mswin64)/
  # The folder of the running Ruby's binary, and the same Ruby's folder for the other kind of platform.
  OWN_FOLDER = "ruby#{RUBY_VERSION[/\A\d+\.\d+/].delete('.')}#{WINDOWS ? '' : "-#{RUBY_PLATFORM}"}".freeze
  OTHER_PLATFORM_FOLDER = WINDOWS ? "#{OWN_FOLDER}-x86_64-linux-gnu" : OWN_FOLDER[/\Aruby\d+/]

  def setup
    @plugins = Dir.mktmpdir("plugins")
    FileUtils.cp_r(File.join(PACKAGE, "."), @plugins)
  end

  def teardown
    FileUtils.rm_rf(@plugins)
  end

  # Starts the host with @plugins as its Plugins folder, runs `script` in it and answers [stdout lines
  # as values, stderr, success].
  def start_host(script)
    output, errors, status = Open3.capture3(*OrvenTest.ruby_command, "-e", <<~RUBY)
      require "fileutils"
      require "tmpdir"
      require "test_host"
      TestHost.boot(version: 17, plugins: #{@plugins.dump})
      #{script}
    RUBY
    [output.lines.map { |line| eval(line) }, errors, status.success?] # rubocop:disable Security/Eval
  end

  def test_the_host_loads_the_installed_extension_at_start
    # A plug-in that sorts before the package and requires it, as a plug-in built on ORVEN does.
    File.write(File.join(@plugins, "aardvark.rb"), %(require "orven"\n$aardvark = ORVEN.clamp_int(5, 0, 3)\n))
    lines, errors, ok = start_host(<<~RUBY)
      extension = Sketchup.extensions["ORVEN"]
      p [extension.name, extension.version, extension.loaded?, extension.load_on_start?]
      p [ORVEN::VERSION, $aardvark]
      p $LOADED_FEATURES.grep(/orvenlib/).map { |path| path.split("/").last(2).join("/") }
      p [ORVEN::Sketchup.get_main_window == TestHost.windows[:main],
         ORVEN::Geometry.angle_between_vectors([1, 0, 0], [0, 1, 0], [0, 0, 1]).round(6),
         ORVEN::Group.get_faces(Sketchup.active_model.entities.add_group).size]
      # Loaded again by name, by the host's own path, and from a second copy of the package: nothing is
      # registered or loaded again.
      second = Dir.mktmpdir("second")
      FileUtils.cp_r(File.join(#{@plugins.dump}, "."), second)
      p [require("orven"), load(File.join(#{@plugins.dump}, "orven.rb")), require(File.join(second, "orven")),
         Sketchup.extensions.size, $LOADED_FEATURES.grep(/orvenlib/).size]
      FileUtils.rm_rf(second)
    RUBY
    assert ok, errors
    assert_empty errors
    assert_equal ["ORVEN", RELEASE, true, true], lines[0]
    assert_equal [RELEASE, 3], lines[1]
    assert_equal ["#{OWN_FOLDER}/orvenlib27_win64.so"], lines[2]
    assert_equal [true, (Math::PI / 2).round(6), 0], lines[3]
    assert_equal [false, true, true, 1, 1], lines[4]
  end

  # A package without the running Ruby's binary: holding another version, or this version for the other
  # kind of platform. The host reports the failure at start and carries on; a plug-in that requires the
  # library hears what is missing and where it was looked for.
  def test_a_package_without_this_rubys_binary_raises_load_error
    [["ruby19#{WINDOWS ? '' : "-#{RUBY_PLATFORM}"}", "Ruby 1.9"],
     [OTHER_PLATFORM_FOLDER, "Ruby #{RUBY_VERSION[/\A\d+\.\d+/]} (#{WINDOWS ? 'x86_64-linux-gnu' : '64-bit Windows'})"]]
      .each do |folder, held|
      FileUtils.rm_rf(File.join(@plugins, "orven", folder))
      File.rename(File.join(@plugins, "orven", OWN_FOLDER), File.join(@plugins, "orven", folder))
      lines, errors, ok = start_host(<<~RUBY)
        p [defined?(ORVEN::VERSION), Sketchup.extensions["ORVEN"].loaded?]
        begin
          require "orven"
        rescue LoadError => e
          p e.message
        end
      RUBY
      assert ok, errors
      assert_match(/^Error Loading File .*orven/, errors)
      assert_equal [nil, false], lines[0]
      message = lines[1]
      assert_includes message, "Ruby #{RUBY_VERSION} (", folder
      assert_includes message, RUBY_PLATFORM, folder
      assert_includes message, held, folder
      assert_includes message, File.join(@plugins, "orven"), folder
      assert_includes message, "#{OWN_FOLDER}/orvenlib27_win64.so", folder
      File.rename(File.join(@plugins, "orven", folder), File.join(@plugins, "orven", OWN_FOLDER))
    end
  end
end
