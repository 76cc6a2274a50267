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
puts
