# The console behind scripts/console.sh: boots the simulated host with the extension laid out for this
# build in its Plugins folder, so that ORVEN loads as an installed extension does, builds a small nested
# model in the active model and opens irb on it.
#
#   ruby -I build/ruby scripts/console.rb [--version N]
abort "usage: scripts/console.sh [--version N] [--no-build]" unless ARGV.empty? || ARGV.size == 2 && ARGV[0] == "--version"
HOST_VERSION = ARGV.empty? ? 17 : Integer(ARGV[1], exception: false)
abort "the host version must be a positive Integer (5 to 8, or 13 and later), not #{ARGV[1].inspect}" unless
  HOST_VERSION&.positive?
ARGV.clear # irb reads its own options from ARGV

require "test_host"
PLUGINS = File.expand_path("../build/package", __dir__)
abort "#{PLUGINS}: no extension laid out there; build first (scripts/console.sh)" unless
  File.file?(File.join(PLUGINS, "orven.rb"))
TestHost.boot(version: HOST_VERSION, plugins: PLUGINS)
abort "ORVEN did not load into the host (see above)" unless defined?(ORVEN::VERSION)

require_relative "../test/ruby/group_helper"
extend GroupFixtures # add_box(entities, min = [0, 0, 0], size = 1), as the tests build boxes

# Runs the host's message loop for `ms` milliseconds of simulated time: timers fire, posted messages and
# synthetic input arrive. With a block, stops as soon as the block answers true and answers whether it did.
def pump(ms = 100)
  return TestHost.pump(ms) || ms unless block_given?

  (ms / 10).times do
    return true if yield

    TestHost.pump(10)
  end
  yield ? true : false
end

# The host's windows by role (main, viewport, menu_bar, status_bar, ...), as handles.
def windows
  TestHost.windows
end

model = Sketchup.active_model
house = model.entities.add_group
house.name = "house"
add_box(house.entities, [0, 0, 0], 10)
shed = house.entities.add_group
shed.name = "shed"
add_box(shed.entities, [12, 0, 0], 4)
crate_box = model.definitions.add("Crate")
add_box(crate_box.entities)
crate = shed.entities.add_instance(crate_box, Geom::Transformation.translation([13, 1, 4]))
ground = model.entities.add_face([-20, -20, -1], [40, -20, -1], [40, 40, -1], [-20, 40, -1])

puts <<~BANNER
  ORVEN #{ORVEN::VERSION} on a SketchUp #{HOST_VERSION} stand-in over the Win32 simulation (Ruby #{RUBY_VERSION})
  Loaded as an installed extension: #{PLUGINS} is the host's Plugins folder.
  In the active model (model):
    house   a group holding a box of 10 and the group shed
    shed    a group holding a box of 4 and crate
    crate   an instance of the component "Crate", a box of 1
    ground  a face under them all
  Helpers: pump(ms = 100) runs the host's message loop (pump(500) { condition } stops once it holds);
           windows lists the host's windows; add_box(entities, min, size) builds another box;
           TestHost drives the host as a user would (docs/test_host.md).
  Try:     ORVEN::Group.get_faces(house, true).size
           ORVEN::Geometry.deepray1([13.5, 1.5, 50], [0, 0, -1]).map(&:first)
  Leave with exit (or Ctrl-D).
BANNER

require "irb"
IRB.setup(nil)
IRB.conf[:PROMPT][:ORVEN] = { PROMPT_I: "orven> ", PROMPT_N: "orven> ", PROMPT_S: "orven%l ", PROMPT_C: "orven* ",
                              RETURN: "=> %s\n" }
IRB.conf[:PROMPT_MODE] = :ORVEN
IRB.conf[:ECHO_ON_ASSIGNMENT] = true # irb's shortened echo needs a terminal
IRB.conf[:INSPECT_MODE] = :inspect unless $stdin.tty? # one line per answer when read from a pipe
IRB.conf[:HISTORY_FILE] = File.expand_path("../build/console_history", __dir__)
IRB.conf[:SAVE_HISTORY] = 1000
console_binding = TOPLEVEL_BINDING.dup
{ model: model, house: house, shed: shed, crate: crate, ground: ground }.each do |name, value|
  console_binding.local_variable_set(name, value)
end
irb = IRB::Irb.new(IRB::WorkSpace.new(console_binding))
IRB.conf[:MAIN_CONTEXT] = irb.context
catch(:IRB_EXIT) { irb.eval_input }
