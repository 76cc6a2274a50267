# The API reference's examples run on the simulated host and give what they say (test/reference/
# run_examples.rb, one child per file and host version), and YARD finds nothing undocumented in it.
# Simulation only: the examples drive the host through TestHost, and YARD is a Linux program.
require_relative "test_helper"
require_relative "../reference/stubs"
require_relative "../reference/example_code"
require "tmpdir"
OrvenTest.boot # only to share the Wine process of the other files of host 17, where this file skips

class ApiReferenceExamplesTest < Minitest::Test
  ROOT = File.expand_path("../..", __dir__)
  RUNNER = File.expand_path("../reference/run_examples.rb", __dir__)

  def setup
    skip "the examples and YARD run on the simulated host only" unless TestHost.simulated?
  end

  def self.run_examples(file)
    versions = Reference.examples(file).map(&:host_version).uniq
    versions.map do |version|
      output, status = Open3.capture2e(*OrvenTest.ruby_command, RUNNER, file, version.to_s)
      [output, status.success?]
    end
  end

  (Reference.stub_files + Reference.pages).each do |file|
    name = file.delete_prefix("#{Reference::DOCS}/").gsub(/\W/, "_")
    define_method("test_examples_of_#{name}") do
      self.class.run_examples(file).each { |output, success| assert success, output }
    end
  end

  # Every entry documented, every link resolved, no tag YARD does not know.
  def test_yard_finds_nothing_undocumented_and_no_fault
    yard = ENV.fetch("PATH", "").split(File::PATH_SEPARATOR).map { |dir| File.join(dir, "yard") }
              .find { |path| File.executable?(path) }
    if yard.nil?
      flunk "yard is missing (scripts/setup.sh installs it)" if ENV["ORVEN_REQUIRE_YARD"]
      skip "yard is not installed"
    end
    # YARD is a tool of the build, not code of the library: it runs without the sanitizer runtime that
    # the sanitizer build preloads into every Ruby process.
    plain = { "LD_PRELOAD" => nil }
    Dir.mktmpdir do |out|
      output, status = Open3.capture2e(plain, yard, "doc", "--output-dir", out, chdir: ROOT)
      assert status.success?, output
      assert_empty output.lines.grep(/\[(warn|error)\]/).uniq.join, "yard doc"
      assert_empty dead_anchors(out), "links to a place that the page does not have"
    end
    output, status = Open3.capture2e(plain, yard, "stats", "--list-undoc", chdir: ROOT)
    assert status.success?, output
    assert_match(/^ 100\.00% documented$/, output)
    assert_empty output.lines.grep(/\[(warn|error)\]/).join, "yard stats"
  end

  # "page.html#anchor" links of the generated pages whose target page has no such id (YARD resolves the
  # page of a link, not its anchor).
  def dead_anchors(out)
    ids = Hash.new { |cache, page| cache[page] = File.exist?(page) ? File.read(page).scan(/ id="([^"]+)"/).flatten : [] }
    Dir[File.join(out, "**", "*.html")].flat_map do |page|
      File.read(page).scan(/href="([^"#:]*\.html)#([^"]+)"/).filter_map do |target, anchor|
        path = File.expand_path(target, File.dirname(page))
        id = anchor.gsub(/%(\h\h)/) { Regexp.last_match(1).hex.chr }
        "#{page.delete_prefix("#{out}/")} -> #{target}##{anchor}" unless ids[path].include?(id)
      end
    end.uniq
  end

  # The checks themselves: a table of values against the text after `# =>`.
  def test_what_an_arrow_accepts
    boom = Reference::Raised.new(TypeError.new("Given handle does not reference a valid window!"))
    [
      [3.0, "3.0", true], [3.0, "3", false], ["a", '"a"', true], [nil, "nil", true],
      [[1.5, 2, 3], "[1.5, ...]", true], [[1, 2], "[2, ...]", false],
      [12_345, "Integer", true], [1.5, "Integer", false], [Integer, "Integer", true], [1, "NoSuchThing", false],
      [boom, "raises TypeError", true], [boom, "raises StandardError", false], [boom, "nil", false],
      [boom, "raises TypeError: Given handle does not reference a valid window!", true],
      [boom, "raises TypeError: Given handle ...", true], [boom, "raises TypeError: valid", false],
      [nil, "raises TypeError", false],
    ].each do |value, expected, holds|
      assert_equal holds, Reference::ExampleCode.matches?(value, expected), "#{value.inspect} against #{expected}"
    end
  end

  def test_a_wrong_example_fails_with_its_line
    Dir.mktmpdir do |dir|
      stub = File.join(dir, "wrong.rb")
      File.write(stub, <<~STUB)
        module ORVEN
          # @example
          #   x = ORVEN.round(2.5) # => 3.0
          #   ORVEN.round(x, 1)    # => 2.0
          #   ORVEN.round          # => raises ArgumentError: Wrong number of arguments! Expected 1..2 arguments.
          #   ORVEN.round(nil, nil)
          def self.round(value, precision = 0); end
        end
      STUB
      output, success = self.class.run_examples(stub).first
      refute success
      assert_match(/wrong\.rb:4: ORVEN\.round\(x, 1\)\n\s+gave 3\.0\n\s+the example says 2\.0/, output)
      assert_match(/wrong\.rb:3: the example raised TypeError: .*\n\s+at .*wrong\.rb:6/, output)
      refute_match(/wrong\.rb:5/, output)
    end
  end
end
