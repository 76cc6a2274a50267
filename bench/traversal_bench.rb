# Time per call of ORVEN::Group's traversals of a nested model: groups of boxes inside groups, each level
# with its own transformation. Not a test: it prints milliseconds per call. Most of the time goes to the
# host's value classes (points, transformations, bounding boxes, polygon meshes) that each call builds.
#
#   ruby -I build/ruby bench/traversal_bench.rb [seconds per measurement, default 0.5] [boxes per group, default 8]
require "test_host"
TestHost.boot(version: 17)
require "orvenlib27_win64"
require_relative "../test/ruby/group_helper"

seconds = (ARGV[0] || 0.5).to_f
boxes = (ARGV[1] || 8).to_i

include GroupFixtures # add_box, shared with the Group tests

# Four groups of `boxes` boxes, each turned and moved, inside one group that is scaled.
model = Sketchup.active_model
outer = model.entities.add_group
4.times do |g|
  inner = outer.entities.add_group
  boxes.times { |b| add_box(inner.entities, [2 * b, 0, 0], 1) }
  inner.transformation = Geom::Transformation.rotation([0, 0, 0], [0, 0, 1], 0.3 * g) *
                         Geom::Transformation.translation([0, 3 * g, 0])
end
outer.transformation = Geom::Transformation.scaling(2)
faces = 4 * boxes * 6

def per_call_ms(seconds)
  best = Float::INFINITY
  3.times do
    calls = 0
    start = Process.clock_gettime(Process::CLOCK_MONOTONIC)
    now = start
    while now < start + seconds
      yield
      calls += 1
      now = Process.clock_gettime(Process::CLOCK_MONOTONIC)
    end
    best = [best, 1000.0 * (now - start) / calls].min
  end
  best
end

G = ORVEN::Group
t = outer.transformation
rows = {
  "get_vertices_from_faces" => -> { G.get_vertices_from_faces(outer, true, t) },
  "get_polygons_from_faces" => -> { G.get_polygons_from_faces(outer, true, t) },
  "get_triangular_mesh" => -> { G.get_triangular_mesh(outer, true, t) },
  "get_bounding_box_from_faces" => -> { G.get_bounding_box_from_faces(outer, true, t) },
  "get_edges" => -> { G.get_edges(outer, true, t) },
  "calc_centre_of_mass" => -> { G.calc_centre_of_mass(outer, true, t) },
}
puts format("%-30s %12s   (%d faces in 2 levels of groups)", "milliseconds per call", "ORVEN", faces)
rows.each { |name, call| puts format("%-30s %12.3f", name, per_call_ms(seconds, &call)) }
