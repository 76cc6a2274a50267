# ORVEN::Group's traversals of nested models of about 1,000, 10,000 and 100,000 faces, side by side with
# the same traversal in plain Ruby and with its floor: the host calls that gather the faces' data alone,
# made over a list of the faces and their accumulated transformations prepared beforehand (no walk, no
# type tests, no products of transformations). Not a test: it prints times, ratios and the growth of the
# time per face, for the library and for its floor. The traversals that ask every face for its mesh run
# on the two smaller models only: the stand-in host triangulates faces in Ruby, at seconds per call on
# the largest.
#
#   ruby -I build/ruby bench/traversal_bench.rb
require_relative "bench_helper"
require "test_host"
TestHost.boot(version: 17)
require "orvenlib27_win64"
require_relative "../test/ruby/group_helper"

module TraversalBench
  extend GroupFixtures # add_box, shared with the Group tests
  module_function

  FACES_PER_CLUSTER = 480 # ten instances of a component of eight boxes

  # A group holding `clusters` instances of a component that holds ten instances of a component of eight
  # boxes, every instance turned and moved: three levels of nesting under the group.
  def nested_model(clusters)
    definitions = Sketchup.active_model.definitions
    boxes = definitions.add("boxes")
    8.times { |b| add_box(boxes.entities, [2 * b, 0, 0], 1) }
    cluster = definitions.add("cluster")
    10.times do |i|
      cluster.entities.add_instance(boxes, Geom::Transformation.rotation([0, 0, 0], [0, 0, 1], 0.1 * i) *
                                           Geom::Transformation.translation([0, 3 * i, 0]))
    end
    outer = Sketchup.active_model.entities.add_group
    clusters.times { |c| outer.entities.add_instance(cluster, Geom::Transformation.translation([0, 0, 2 * c])) }
    outer.transformation = Geom::Transformation.scaling(2)
    outer
  end

  # The plain-Ruby traversal: every face with its accumulated transformation, in the order met.
  def each_face(entities, transformation, &block)
    entities.each do |e|
      if e.is_a?(Sketchup::Face)
        yield e, transformation
      elsif e.is_a?(Sketchup::Group) || e.is_a?(Sketchup::ComponentInstance)
        each_face(e.definition.entities, transformation * e.transformation, &block)
      end
    end
  end

  def plain_vertices(entities, transformation)
    out = []
    each_face(entities, transformation) { |f, t| f.vertices.each { |v| out << v.position.transform!(t) } }
    out
  end

  def plain_bounds(entities, transformation)
    box = Geom::BoundingBox.new
    each_face(entities, transformation) { |f, t| f.vertices.each { |v| box.add(v.position.transform!(t)) } }
    box
  end

  def plain_meshes(entities, transformation)
    out = []
    each_face(entities, transformation) do |f, t|
      mesh = f.mesh.transform!(t)
      (1..mesh.count_polygons).each { |j| out << mesh.polygon_points_at(j) }
    end
    out
  end

  # Every face with its accumulated transformation, for the floor.
  def faces_with_placement(entities, transformation)
    out = []
    each_face(entities, transformation) { |f, t| out << [f, t] }
    out
  end

  def run
    g = ORVEN::Group
    rows = []
    per_face = Hash.new { |h, k| h[k] = [] }
    [2, 21, 208].each_with_index do |clusters, size_index|
      outer = nested_model(clusters)
      t = outer.transformation
      top = outer.entities
      faces = faces_with_placement(top, t)
      label = "#{faces.size} faces"
      comparisons = {
        "get_vertices_from_faces2" => {
          "ORVEN" => -> { g.get_vertices_from_faces2(outer, true, t) },
          "plain Ruby" => -> { plain_vertices(top, t) },
          "floor" => -> { out = []; faces.each { |f, p| f.vertices.each { |v| out << v.position.transform!(p) } } },
        },
        "get_bounding_box_from_faces" => {
          "ORVEN" => -> { g.get_bounding_box_from_faces(outer, true, t) },
          "plain Ruby" => -> { plain_bounds(top, t) },
          "floor" => -> { box = Geom::BoundingBox.new; faces.each { |f, p| f.vertices.each { |v| box.add(v.position.transform!(p)) } } },
        },
        "get_triangular_meshes" => {
          "ORVEN" => -> { g.get_triangular_meshes(outer, true, t) },
          "plain Ruby" => -> { plain_meshes(top, t) },
          "floor" => -> { faces.each { |f, p| f.mesh.transform!(p) } },
        },
        "calc_centre_of_mass" => {
          "ORVEN" => -> { g.calc_centre_of_mass(outer, true, t) },
          "floor" => -> { faces.each { |f, p| m = f.mesh.transform!(p); (1..m.count_polygons).each { |j| m.polygon_points_at(j)[0..2].each { |q| [q.x, q.y, q.z] } } } },
        },
      }
      comparisons.select! { |name, _| name.start_with?("get_vertices", "get_bounding") } if size_index == 2
      comparisons.each do |name, candidates|
        results = Bench.compare(candidates)
        Bench.report("#{name}, #{label}", results)
        per_face[name] << [results["ORVEN"][:time] / faces.size, results["floor"][:time] / faces.size, faces.size]
        results.keys.drop(1).each { |b| rows << Bench.summary_row("#{name}, #{label}, vs #{b}", results, b) }
      end
      outer.erase!
    end
    per_face.each do |name, times|
      first = times.first
      last = times.last
      measure = format("%s: time per face at %d faces / at %d faces (ORVEN, floor)", name, last[2], first[2])
      growth = format("%.2f, %.2f", last[0] / first[0], last[1] / first[1])
      puts "#{measure}: #{growth}"
      rows << "| #{measure} | #{growth} |"
    end
    rows
  end
end

TraversalBench.run if $PROGRAM_NAME == __FILE__
