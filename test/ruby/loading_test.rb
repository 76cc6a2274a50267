require_relative "test_helper"

# Loading the library: each case runs in a fresh interpreter, since the library initialises once per
# process.
class LoadingTest < Minitest::Test
  TREE = <<~RUBY.freeze
    tree = ORVEN.constants.sort.map { |c| [c, ORVEN.const_get(c).singleton_methods.sort] }
    puts [ORVEN.singleton_methods.sort, tree].inspect
  RUBY

  def boot_and_require(name, version: 17, before: "")
    OrvenTest.run_ruby(<<~RUBY)
      require "test_host"
      TestHost.boot(version: #{version})
      #{before}
      require "#{name}"
      #{TREE}
    RUBY
  end

  def test_every_name_defines_the_same_tree
    trees = OrvenTest::LIBRARY_NAMES.map do |name|
      output, ok = boot_and_require(name)
      assert ok, "#{name}: #{output}"
      output
    end
    assert_equal 1, trees.uniq.size, trees.join
    assert_includes trees.first, ":get_top_entity_by_id"
  end

  def test_version_is_the_release_version_from_the_version_file
    release = File.read(File.expand_path("../../VERSION", __dir__)).strip
    output, ok = OrvenTest.run_ruby(<<~RUBY)
      require "test_host"
      TestHost.boot(version: 17)
      require "#{OrvenTest::LIBRARY}"
      p [ORVEN::VERSION, ORVEN::VERSION.frozen?]
    RUBY
    assert ok, output
    assert_equal [release, true].inspect, output.strip
  end

  def test_outside_the_host_the_load_fails_with_name_error_and_leaves_orven_empty
    output, ok = OrvenTest.run_ruby(<<~RUBY)
      begin
        require "#{OrvenTest::LIBRARY}"
        puts "loaded"
      rescue NameError => e
        puts "#{'#'}{e.class}: #{'#'}{e.message}"
      end
      p ORVEN.singleton_methods, ORVEN.constants
    RUBY
    assert ok, output
    assert_match(/^NameError: .*Sketchup/, output)
    assert_match(/^\[\]\n\[\]$/, output)
  end

  def test_a_missing_host_constant_fails_the_load
    [
      %(Sketchup.send(:remove_const, :Camera)),
      %(Sketchup.send(:remove_const, :Entities)),
      %(Geom.send(:remove_const, :PolygonMesh)),
      %(Sketchup::Face.send(:remove_const, :PointOutside)),
      %(Object.send(:remove_const, :GL_POLYGON)),
      %(Object.send(:remove_const, :LanguageHandler)),
    ].each do |removal|
      output, ok = boot_and_require(OrvenTest::LIBRARY, before: removal)
      refute ok, "#{removal}: loaded anyway"
      assert_match(/NameError/, output, removal)
    end
  end

  def test_constants_inherited_from_an_ancestor_do_not_count
    output, ok = boot_and_require(OrvenTest::LIBRARY, before: <<~RUBY)
      module HostMixin; end
      HostMixin.const_set(:Text, Sketchup::Text)
      Sketchup.send(:remove_const, :Text)
      Sketchup.send(:include, HostMixin)
      raise "Sketchup::Text must still resolve" unless defined?(Sketchup::Text)
    RUBY
    refute ok, output
    assert_match(/NameError/, output)
  end

  def test_old_hosts_without_point_constants_load
    output, ok = boot_and_require(OrvenTest::LIBRARY, version: 8)
    assert ok, output
    refute_match(/NameError/, output)
  end
end
