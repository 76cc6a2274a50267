# A tour of ORVEN on the simulated host: boots a SketchUp stand-in, loads the library into it the way
# SketchUp would, and shows what the library does, with real output.
require "test_host"

def section(title)
  puts
  puts "== #{title} " + "=" * [0, 60 - title.size].max
end

def show(code)
  value = eval(code, TOPLEVEL_BINDING) # the tour prints its own fixed snippets
  puts format("  %-46s # => %s", code, value.inspect)
rescue StandardError => e
  puts format("  %-46s # !! %s: %s", code, e.class, e.message)
end

section "Booting the host"
windows = TestHost.boot(version: 17)
puts "  SketchUp #{Sketchup.version} stand-in, main window 0x#{windows[:main].to_s(16)}, " \
     "viewport 0x#{windows[:viewport].to_s(16)}"
require "orvenlib27_win64"
puts "  require \"orvenlib27_win64\" defined ORVEN with #{ORVEN.singleton_methods.size} functions"

section "Numbers that behave the same whatever you pass"
show "ORVEN.clamp_real(11, 0, 10)"
show "ORVEN.clamp_real('7.5', nil, 10)"
show "ORVEN.clamp_int(1 << 40, 0, 1 << 41)"
show "ORVEN.min_real(Float::NAN, 1)"
show "ORVEN.sign_real(-0.0)"
show "ORVEN.round(2.5)"
show "ORVEN.round(-2.5)"
show "ORVEN.round(1.005, 2)"
show "ORVEN.round(Math::PI, 4)"
show "ORVEN.round(1, 2, 3)"
show "ORVEN.is_bool?(nil)"

section "Finding model objects by entityID"
model = Sketchup.active_model
group = model.entities.add_group
$nested = group.entities.add_face([0, 0, 0], [10, 0, 0], [10, 10, 0], [0, 10, 0])
$brick = model.materials.add("Brick")
puts "  a face inside a group has entityID #{$nested.entityID}; the material 'Brick' has #{$brick.entityID}"
show "ORVEN.get_entity_by_id($nested.entityID).class"
show "ORVEN.get_top_entity_by_id($nested.entityID)"
show "ORVEN.get_entity_by_id($brick.entityID).name"
show "ORVEN.get_entity_by_id(123_456)"

section "Geometry: a polygon put in order, a ray through glass"
show "ORVEN::Geometry.sort_polygon_points([[1, 1, 0], [0, 0, 0], [1, 0, 0], [0, 1, 0], [1, 1, 0]])"
show "ORVEN::Geometry.angle_between_vectors([1, 0, 0], [0, 1, 0], [0, 0, -1])"
$glass = model.materials.add("Glass")
$glass.alpha = 0.3
$window = model.entities.add_group
$window.entities.add_face([100, 0, 10], [110, 0, 10], [110, 10, 10], [100, 10, 10]).material = $glass
model.entities.add_face([100, 0, 0], [110, 0, 0], [110, 10, 0], [100, 10, 0])
puts "  a pane of 'Glass' (alpha 0.3) in a group at z = 10, above a bare floor at z = 0; looking down from z = 50:"
show "Sketchup.active_model.raytest([105, 5, 50], [0, 0, -1]).then { |at, path| [at, path.map(&:typename)] }"
show "ORVEN::Geometry.raytest3([105, 5, 50], [0, 0, -1]).then { |at, path| [at, path.map(&:typename)] }"
show "ORVEN::Geometry.deepray1([105, 5, 50], [0, 0, -1]).map { |at, path| at.z }"
show "ORVEN::Geometry.get_points_on_circle2d([0, 0, 0], 1, -1)"

section "Groups: meshes from a nested model, a box split in two"
def box(entities, x)
  [[[x, 0, 0], [x, 1, 0], [x + 1, 1, 0], [x + 1, 0, 0]], [[x, 0, 1], [x + 1, 0, 1], [x + 1, 1, 1], [x, 1, 1]],
   [[x, 0, 0], [x + 1, 0, 0], [x + 1, 0, 1], [x, 0, 1]], [[x + 1, 0, 0], [x + 1, 1, 0], [x + 1, 1, 1], [x + 1, 0, 1]],
   [[x + 1, 1, 0], [x, 1, 0], [x, 1, 1], [x + 1, 1, 1]], [[x, 1, 0], [x, 0, 0], [x, 0, 1], [x, 1, 1]]]
    .each { |corners| entities.add_face(corners) }
end
$house = model.entities.add_group
$house.transformation = Geom::Transformation.translation([200, 0, 0])
box($house.entities, 0)
$shed = $house.entities.add_group
box($shed.entities, 3)
puts "  a unit box in a group at x = 200, and a second box in a group nested inside it:"
show "ORVEN::Group.get_triangular_meshes($house, true, $house.transformation).map(&:count_polygons)"
show "ORVEN::Group.get_vertices_from_faces2($house).map(&:size)"
show "ORVEN::Group.calc_centre_of_mass($house, false, $house.transformation)"
show "ORVEN::Group.get_bounding_box_from_faces($house) { false }.max"
$halves = ORVEN::Group.split($house, [200, 0, 0.5], Geom::Vector3d.new(0, 0, 1), model.entities, nil, false)
puts "  split at z = 0.5 (nested group kept whole): each half holds faces, edges and a group"
show "$halves.map { |h| h.entities.map(&:typename).tally }"
show "$halves.map { |h| h.entities.grep(Sketchup::Face).map { |f| f.bounds.center.z }.minmax }"

section "MultiLineText: a numbered log in a screen note"
$log = ORVEN::MultiLineText.new(20, 20)
$log.set_limit(3)
$log.set_intro("Build log")
%w[walls roof doors windows].each { |step| $log.puts("added #{step}") }
$log.print(" (glass)")
puts $log.get_entity.text.gsub(/^/, "  | ")
show "$log.count"
show "$log.set_position(400, 300) || $log.get_position"

section "Literal text: written, then read back without eval"
$value = { name: "Porch \"east\"", size: [2.5, -3, nil], tags: { "roof" => [:tile, true] } }
show "ORVEN.inspect_element($value)"
show "TestHost::Bridge.read_literal(ORVEN.inspect_element($value)) == $value"
show "TestHost::Bridge.read_literal('[1, 2]; exit')"

section "Keys by name, and keys typed into the host"
show 'ORVEN::Keyboard.get_key_code("Ctrl")'
show 'ORVEN::Keyboard.get_key_code("numpad+")'
show 'ORVEN::Keyboard.get_key_code("\u2190")'
show "ORVEN::Keyboard.get_key_name(21)"
show "ORVEN::Keyboard.get_key_code(:ctrl)"
puts "  Shift and A sent with SendInput to the host's view; its thread sees them once it reads them:"
show "[0x10, 0x41].map { |vk| ORVEN::Keyboard.send_keyboard_input(vk, 0, 0, 0) }"
show "ORVEN::Keyboard.keys_down?('shift', 'a')"
show "TestHost.pump(10) || ORVEN::Keyboard.keys_down?('shift', 'a')"
show "TestHost.received(TestHost.windows[:viewport]).select { |m, *| m == 0x102 }.map { |_, c, _| c.chr }"
[0x41, 0x10].each { |vk| ORVEN::Keyboard.send_keyboard_input(vk, 0, 2, 0) }
TestHost.pump(10)

section "The cursor, on the screen or in the viewport's own coordinates"
show "ORVEN::Cursor.set_pos(0, 0, 2)"
show "[ORVEN::Cursor.get_pos, ORVEN::Cursor.get_pos(2), ORVEN::Cursor.is_viewport_target?]"
puts "  kept in the viewport less a 10-pixel margin, a move to the screen's corner stops at the margin:"
show "ORVEN::Cursor.set_clip_rect(10, 10, -10, -10, 2)"
show "ORVEN::Cursor.set_pos(0, 0) && ORVEN::Cursor.get_pos(2)"
show "ORVEN::Cursor.clear_clip"

section "The registry: this host's settings key, or any key by its full path"
puts "  a path without a root is below SketchUp's own key for this version; its last part names the value"
show 'ORVEN::Registry.write("Tour/Greeting", "Hello from Ruby")'
show 'ORVEN::Registry.write("Tour/Runs", 3)'
show 'ORVEN::Registry.get_values("Tour")'
show 'ORVEN::Registry.read("HKEY_CURRENT_USER/Software/SketchUp/SketchUp 2017/Tour/Runs", false)'
show 'ORVEN::Registry.get_keys("HKEY_CURRENT_USER/Software/SketchUp/SketchUp 2017", false)'
show '%w[Tour/Greeting Tour/Runs Tour].map { |path| ORVEN::Registry.delete(path) }'
show 'ORVEN::Registry.read("Tour/Runs")'

section "A note on a simulated MIDI device, placed by the camera; a timer"
$synth = TestHost.add_midi_device
show "ORVEN::MIDI.open_device"
show "ORVEN::MIDI.play_note(0, 60, 0, 100)"
$camera = Sketchup.active_model.active_view.camera
puts "  a sound 500 inches to the right of the camera, heard up to 1000 inches away: half volume, panned right"
show "ORVEN::MIDI.change_channel_position(0, $camera.eye.offset($camera.xaxis, 500), 1000)"
show "TestHost.midi_log($synth)[:messages].map { |m| format('%06X', m) }"
show "ORVEN::MIDI.close_device"
$ticks = []
show "$timer = ORVEN::Timer.start(100, true) { |count, time| $ticks << count }"
show "TestHost.pump(350) || $ticks"
show "ORVEN::Timer.stop($timer)"
section "The main window: full screen without menu and status bar, and back"
$main = ORVEN::Sketchup.get_main_window
show "ORVEN::Window.get_rect($main)"
show "ORVEN::Sketchup.switch_full_screen(true)"
show "[ORVEN::Sketchup.is_full_screen?, ORVEN::Window.get_rect($main)]"
show "[ORVEN::Sketchup.set_menu_bar(false), ORVEN::Sketchup.show_status_bar(false)]"
puts "  asking for the state the window is in changes nothing:"
show "ORVEN::Sketchup.switch_full_screen(true)"
puts "  leaving full screen gives back the frame saved on entering it:"
show "[ORVEN::Sketchup.set_menu_bar(true), ORVEN::Sketchup.show_status_bar(true)]"
show "ORVEN::Sketchup.switch_full_screen(false)"
show "[ORVEN::Sketchup.is_restored?, ORVEN::Window.get_rect($main)]"
show "ORVEN::Sketchup.get_viewport_center"

section "Observers: clicks and keys seen first, and kept from the host"
# An observer that keeps right-clicks and the Delete key from SketchUp and lets everything else through.
class Guard
  attr_reader :seen

  def initialize
    @seen = []
  end

  def swp_on_rbutton_down(x, y)
    @seen << "right click at #{x}, #{y}: kept"
    1
  end

  def swp_on_lbutton_down(x, y)
    @seen << "left click at #{x}, #{y}: passed on"
    nil
  end

  def swp_on_key_down(name, code, text)
    @seen << "key #{name.inspect} (#{code}) #{text.inspect}: #{code == 0x2E ? 'kept' : 'passed on'}"
    code == 0x2E ? 1 : nil
  end
end
$guard = Guard.new
$view = TestHost.windows[:viewport]
show "ORVEN::Sketchup.add_observer($guard)"
TestHost.set_cursor_pos(*TestHost.client_to_screen($view, 120, 80))
TestHost.pump(10)
TestHost.clear_received
[0x02, 0x04, 0x08, 0x10].each { |flag| ORVEN::Keyboard.send_mouse_input(0, 0, 0, flag, 0) }
[[0x58, 0x2D, 0], [0x58, 0x2D, 2], [0x2E, 0x53, 1], [0x2E, 0x53, 3]].each do |vk, scan, flags|
  ORVEN::Keyboard.send_keyboard_input(vk, scan, flags, 0)
end
TestHost.pump(20)
$guard.seen.each { |line| puts "  #{line}" }
show "TestHost.received($view).map(&:first).select { |m| [0x201, 0x204, 0x100].include?(m) }.map { |m| format('0x%X', m) }"
show "ORVEN::Sketchup.remove_observer($guard)"

section "Two SketchUp instances: a message between them, and a message box that does not block"
require "other_host_instance"
$other = TestHost::OtherInstance.start
puts "  a second SketchUp is running (process #{$other.pid}); this one finds it by its main window:"
show "ORVEN::Sketchup.get_other_main_windows == [$other.main]"
show "ORVEN::Sketchup.get_executable_path"
# An observer that prints what other instances send.
class Listener
  def swo_on_user_message(sender, id, data)
    puts "  received from 0x#{sender.to_s(16)}, message #{id}: #{data.inspect}"
  end
end
$listener = Listener.new
ORVEN::Sketchup.add_observer($listener)
puts "  the other instance sends this one a Hash (only the address of its buffer travels; the text is"
puts "  read out of the sender's memory and parsed, never evaluated):"
# The buffer as the other instance lays it out: magic, type (9: a Hash), length, the text, a zero byte.
$wire = ->(type, text) { [1463, type, text.bytesize].pack("L<3") + text + "\0" }
$other.send_user_message(TestHost.windows[:main], 7, $wire.(9, '{:layer => "Walls", :ids => [4, 8, 15]}'))
puts "  and one whose text is code rather than data, which the receiver drops:"
$other.send_user_message(TestHost.windows[:main], 8, $wire.(8, 'File.delete("x")'))
puts "  (nothing arrived)"
show "ORVEN::Sketchup.send_user_message(TestHost.windows[:main], 9, [:sent, 'to myself', 2**70])"
ORVEN::Sketchup.remove_observer($listener)
$other.close
$answers = Queue.new
show "ORVEN::Sketchup.threaded_messagebox('Tour', 'Keep the changes?', 3) { |button| $answers << button }.class"
puts "  SketchUp keeps running while the box is up; the user presses No (button 7):"
$box = $text = nil
# The box is a real thread's window: wait, with SketchUp's loop running, until it shows its text.
until $text
  TestHost.pump(10) || sleep(0.01)
  $box ||= TestHost.find_message_box("Tour")
  $text = $box && TestHost.message_box_text($box)
end
puts "  the box reads #{$text.inspect}"
TestHost.press_button($box, 7)
(TestHost.pump(10) || sleep(0.01)) while $answers.empty?
puts "  the block ran in a Ruby thread of its own with the button: #{$answers.pop}"
puts
