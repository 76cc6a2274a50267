# Every collector of ORVEN::Group on nested models of about 1,000, 10,000 and 100,000 faces, on a wide one
# (one group of 100,000 loose faces) and on a deep one (50 levels), side by side with the same traversal in
# plain Ruby and with its floor: the host calls that the result needs, made over the entities and their
# accumulated transformations listed beforehand (no walk, no tests of classes, no products of
# transformations). Not a test: it prints times, ratios and the time per face of each model, for the
# library and for its floor, and warns when a plain-Ruby traversal does not give the library's result.
#
#   ruby -I build/ruby bench/traversal_bench.rb
#
# TRAVERSAL_ONLY, a regular expression, keeps the comparisons whose "collector, model" it matches.
require_relative "bench_helper"
require "test_host"
TestHost.boot(version: 17)
require "orvenlib27_win64"
require_relative "traversal_models"
require_relative "plain_traversal"

module TraversalBench
  MODELS = {
    "nested 1k" => -> { TraversalModels.nested(2) },
    "nested 10k" => -> { TraversalModels.nested(21) },
    "nested 100k" => -> { TraversalModels.nested(208) },
    "wide 100k" => -> { TraversalModels.wide(100_000) },
    "deep 50" => -> { TraversalModels.deep(50) },
  }.freeze

  # What a traversal is held to: clearly faster than the same walk in plain Ruby, and close to its floor.
  GOALS = { "plain Ruby" => 0.9, "floor" => 1.1 }.freeze

  module_function

  # What a result is, to the precision that the plain-Ruby traversals reproduce.
  def digest(value)
    case value
    when Array then value.map { |item| digest(item) }
    when Geom::Point3d then value.to_a.map { |c| c.round(6) }
    when Geom::BoundingBox then [digest(value.min), digest(value.max)]
    when Geom::PolygonMesh then [value.count_points, value.count_polygons]
    else value
    end
  end

  def run
    only = Regexp.new(ENV.fetch("TRAVERSAL_ONLY", ""))
    rows = []
    per_face = {}
    MODELS.each do |model_name, build|
      names = PlainTraversal::COLLECTORS.keys.select { |name| only.match?("#{name}, #{model_name}") }
      next if names.empty?

      outer = build.call
      t = outer.transformation
      walked = PlainTraversal::Source.new(outer.entities, t)
      listed = PlainTraversal::Source.new(outer.entities, t, prepared: true)
      faces = listed.faces.size
      label = "#{model_name} (#{faces} faces)"
      names.each do |name|
        library = -> { ORVEN::Group.public_send(name, outer, true, t) }
        plain = -> { PlainTraversal::COLLECTORS[name].call(walked) }
        warn "#{name}, #{label}: plain Ruby differs from the library" unless digest(library.call) == digest(plain.call)
        floor = -> { PlainTraversal::FLOORS[name].call(listed) }
        results = Bench.compare({ "ORVEN" => library, "plain Ruby" => plain, "floor" => floor })
        Bench.report("#{name}, #{label}", results)
        results.keys.drop(1).each do |b|
          rows << Bench.summary_row("#{name}, #{label}, vs #{b}", results, b, goal: GOALS[b])
        end
        (per_face[name] ||= {})[model_name] = [results["ORVEN"][:time], results["floor"][:time]].map { |s| s / faces }
      end
      outer.erase!
    end
    rows.concat(per_face_rows(per_face))
  end

  # Microseconds per face of the library (and of its floor) on each model, one row per collector.
  def per_face_rows(per_face)
    per_face.map do |name, times|
      cells = times.map { |model, (library, floor)| format("%s %.2f (%.2f)", model, library * 1e6, floor * 1e6) }
      row = "#{name}: time per face in us, ORVEN (floor): #{cells.join(', ')}"
      puts row
      row # a note of the table, no ratio
    end
  end
end

TraversalBench.run if $PROGRAM_NAME == __FILE__
