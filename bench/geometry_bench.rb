# ORVEN::Geometry side by side with the same algorithms in plain Ruby on Arrays of Floats, and the
# conversion-bound functions with their floor: reading their arguments and building their results in
# Ruby, with nothing computed. Not a test: it prints times and ratios.
#
#   ruby -I build/ruby bench/geometry_bench.rb
require_relative "bench_helper"
require_relative "plain_geometry"
require "test_host"
TestHost.boot(version: 17)
require "orvenlib27_win64"

module GeometryBench
  G = ORVEN::Geometry
  module_function

  # Plain methods, not endless ones: the benchmarks also run on Ruby 2.7.
  def pt(a)
    Geom::Point3d.new(a)
  end

  def vec(a)
    Geom::Vector3d.new(a)
  end

  def xyz(value)
    [value.x, value.y, value.z]
  end

  # [measure, candidates: library first, then the baselines]
  def comparisons
    random = Random.new(3)
    circle = Array.new(1_000) do |i|
      a = 2 * Math::PI * i / 1_000
      [10 * Math.cos(a), 10 * Math.sin(a), 0.5 * Math.cos(a) + 0.25 * Math.sin(a)] # a tilted circle
    end
    tilted = Array.new(10_000) { |i| circle[i % 1_000].map { |c| c + 0.0002 * (i / 1_000) } }
    ta = Geom::Transformation.rotation([1, 2, 3], [0, 0, 1], 0.3)
    tb = Geom::Transformation.rotation([4, 0, -2], [1, 1, 0], 1.1) * Geom::Transformation.scaling(2)
    ray = [[0.2, 0.3, 5.0], [0.01, -0.02, -2.0]]
    triangles = Array.new(1_000) { Array.new(3) { Array.new(3) { random.rand(-1.0..1.0) } } }
    triangles_host = triangles.map { |t| t.map { |p| pt(p) } }
    ray_host = [pt(ray[0]), vec(ray[1])]
    angles = [[1.0, 0.2, 0.1], [-0.3, 1.0, 0.4], [0.1, 0.2, 1.0]]
    angles_host = angles.map { |a| vec(a) }
    centre = [1.0, 2.0, 3.0]
    normal = [0.2, 0.3, 1.0]
    centre_host = pt(centre)
    normal_host = vec(normal)
    shuffled = circle.shuffle(random: random)
    shuffled_host = shuffled.map { |p| pt(p) }
    tilted_host = tilted.map { |p| pt(p) }

    [
      ["points_coplanar?, 10,000 points", {
        "ORVEN" => -> { G.points_coplanar?(tilted_host) },
        "plain Ruby" => -> { PlainRuby.points_coplanar?(tilted) },
      }],
      ["sort_polygon_points, 1,000 points", {
        "ORVEN" => -> { G.sort_polygon_points(shuffled_host) },
        "plain Ruby" => -> { PlainRuby.sort_polygon_points(shuffled) },
      }],
      ["transition_transformation", {
        "ORVEN" => -> { G.transition_transformation(ta, tb, 0.4) },
        "plain Ruby" => -> { PlainRuby.transition_transformation(ta.to_a, tb.to_a, 0.4) },
        "floor: read both, build one" => -> { ta.to_a; tb.to_a; Geom::Transformation.new(ta.to_a) },
      }],
      ["intersect_ray_triangle over 1,000 triangles", {
        "ORVEN" => -> { triangles_host.each { |a, b, c| G.intersect_ray_triangle(ray_host[0], ray_host[1], a, b, c) } },
        "plain Ruby" => -> { triangles.each { |a, b, c| PlainRuby.intersect_ray_triangle(ray[0], ray[1], a, b, c) } },
        "floor: read the 5 points" => -> { triangles_host.each { |a, b, c| [ray_host[0], ray_host[1], a, b, c].each { |p| xyz(p) } } },
      }],
      ["angle_between_vectors", {
        "ORVEN" => -> { G.angle_between_vectors(*angles_host) },
        "plain Ruby" => -> { PlainRuby.angle_between_vectors(*angles) },
        "floor: read the 3 vectors" => -> { angles_host.each { |v| xyz(v) } },
      }],
      ["get_points_on_circle3d, 1,000 points", {
        "ORVEN" => -> { G.get_points_on_circle3d(centre_host, normal_host, 2.0, 1_000) },
        "plain Ruby" => -> { PlainRuby.points_on_circle3d(centre, normal, 2.0, 1_000) },
        "floor: build 1,000 points" => -> { xyz(centre_host); xyz(normal_host); circle.map { |x, y, z| Geom::Point3d.new(x, y, z) } },
      }],
    ]
  end

  def run
    comparisons.map do |measure, candidates|
      results = Bench.compare(candidates)
      Bench.report(measure, results)
      results.keys.drop(1).map { |baseline| Bench.summary_row("#{measure} vs #{baseline}", results, baseline) }
    end.flatten
  end
end

GeometryBench.run if $PROGRAM_NAME == __FILE__
