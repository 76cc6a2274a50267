require "minitest/autorun"
require "open3"

# The console as a user starts it (scripts/console.sh), on the build there is, with what the user types
# arriving on its standard input.
class ConsoleTest < Minitest::Test
  ROOT = File.expand_path("../..", __dir__)

  def console(*args, input)
    Open3.capture2e("bash", File.join(ROOT, "scripts", "console.sh"), "--no-build", *args, stdin_data: input,
                    chdir: ROOT)
  end

  # The answers irb gives, in order.
  def answers(output)
    output.scan(/^=> (.*)$/).flatten
  end

  def test_the_host_the_library_and_the_model_are_there_and_the_helpers_pump_its_loop
    output, status = console("--version", "8", <<~INPUT)
      [Sketchup.version.to_i, ORVEN::VERSION, Sketchup.extensions["ORVEN"].loaded?]
      [house.name, shed.name, crate.definition.name, ground.typename]
      ORVEN::Group.get_faces(house, true).size
      ORVEN::Sketchup.get_main_window == windows[:main]
      ticks = []; ORVEN::Timer.start(10, true) { |count, _| ticks << count }.is_a?(Integer)
      pump(1000) { ticks.size >= 3 }
      pump(20); ticks.size >= 5
      raise "the console goes on"
      add_box(model.entities, [50, 50, 50], 2).size
      exit
    INPUT
    assert status.success?, output
    assert_match(/^ORVEN .* on a SketchUp 8 stand-in/, output)
    assert_match(/Leave with exit/, output)
    release = File.read(File.join(ROOT, "VERSION")).strip
    assert_equal [%([8, "#{release}", true]), %(["house", "shed", "Crate", "Face"]), "18", "true", "true",
                  "true", "true", "6"], answers(output)
    assert_match(/the console goes on \(RuntimeError\)/, output)
  end

  def test_a_wrong_version_is_refused
    [%w[--version eight], %w[--version], %w[--host 8]].each do |args|
      output, status = console(*args, "")
      refute status.success?, args.join(" ")
      assert_match(/usage|version must be/, output, args.join(" "))
    end
  end
end
