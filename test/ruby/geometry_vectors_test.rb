require_relative "test_helper"
OrvenTest.boot
require_relative "geometry_helper"

class GeometryVectorsTest < Minitest::Test
  include GeometryAssertions

  P = Geom::Point3d
  V = Geom::Vector3d
  HALF_PI = Math::PI / 2

  # [method, arguments, expected coordinates, result class]
  CASES = [
    [:calc_cubic_bezier_point, [0, [0, 0, 0], [1, 2, 0], [3, 2, 0], [4, 0, 1]], [0, 0, 0], P],
    [:calc_cubic_bezier_point, [1, [0, 0, 0], [1, 2, 0], [3, 2, 0], [4, 0, 1]], [4, 0, 1], P],
    [:calc_cubic_bezier_point, [0.5, [0, 0, 0], [1, 2, 0], [3, 2, 0], [4, 0, 1]], [2, 1.5, 0.125], P],
    [:calc_cubic_bezier_point, [2, [0, 0, 0], [1, 2, 0], [3, 2, 0], [4, 0, 1]], [2, -12, 8], P],
    [:calc_cubic_bezier_slope, [0, [0, 0, 0], [1, 2, 0], [3, 2, 0], [4, 0, 1]], [3, 6, 0], V],
    [:calc_cubic_bezier_slope, ["1", [0, 0, 0], [1, 2, 0], [3, 2, 0], [4, 0, 1]], [3, -6, 3], V],
    [:scale_point, [P.new(1, -2, 3), 2], [2, -4, 6], P],
    [:scale_point, [[1, 2, 3], nil], [0, 0, 0], P],
    [:scale_vector, [V.new(1, -2, 3), "-0.5"], [-0.5, 1, -1.5], V],
    [:product_vectors, [[1, 2, 3], V.new(4, 5, -6)], [4, 10, -18], V],
    [:rotate_vector, [[1, 0, 0], [0, 0, 1], HALF_PI], [0, 1, 0], V],
    [:rotate_vector, [[1, 0, 0], [0, 1, 0], HALF_PI], [0, 0, -1], V],
    [:rotate_vector, [[1, 0, 1], [0, 0, 2], Math::PI], [-1, 0, 7], V], # the axis is not normalised
    [:intersect_ray_triangle, [[0.2, 0.2, 5], [0, 0, -2], [0, 0, 0], [1, 0, 0], [0, 1, 0]], [0.2, 0.2, 0], P],
    [:intersect_ray_triangle, [[0.2, 0.2, 5], [0, 0, 2], [0, 0, 0], [1, 0, 0], [0, 1, 0]], nil, NilClass],
    [:intersect_ray_triangle, [[0.2, 0.2, 5], [1, 0, 0], [0, 0, 0], [1, 0, 0], [0, 1, 0]], nil, NilClass],
    [:intersect_ray_triangle, [[0.9, 0.9, 5], [0, 0, -1], [0, 0, 0], [1, 0, 0], [0, 1, 0]], nil, NilClass],
  ].freeze

  def test_table_of_cases
    CASES.each do |name, args, expected, klass|
      result = G.public_send(name, *args)
      label = "#{name}(#{args.inspect})"
      assert_instance_of klass, result, label
      assert_coords expected, result, 1e-12, label if expected
    end
  end

  def test_angle_between_vectors
    x = V.new(1, 0, 0)
    y = [0, 1, 0]
    assert_in_delta HALF_PI, G.angle_between_vectors(x, y, [0, 0, 1]), 1e-12
    assert_in_delta(-HALF_PI, G.angle_between_vectors(x, y, [0, 0, -1]), 1e-12)
    assert_in_delta HALF_PI, G.angle_between_vectors(x, y), 1e-12
    assert_in_delta Math::PI, G.angle_between_vectors(x, [-3, 0, 0], [0, 0, 1]), 1e-12
    assert_equal 0.0, G.angle_between_vectors(x, [0, 0, 5], [0, 0, 1])
    assert_in_delta HALF_PI, G.angle_between_vectors([0, 0, 0], y), 1e-12 # a zero vector
    assert_in_delta Math::PI, G.angle_between_vectors(x, [-1, -1e-9, 0]), 1e-8
  end

  # A NaN coordinate gives a NaN angle, never a finite one that looks like an answer.
  def test_angle_from_a_nan_is_nan
    nan = Float::NAN
    [
      [[nan, 0, 0], [1, 0, 0]], [[1, 0, 0], [0, nan, 0]],
      [[nan, 1, 0], [0, 1, 0], [0, 0, 1]], [[1, 0, 0], [0, 1, 0], [0, 0, nan]],
    ].each do |args|
      assert G.angle_between_vectors(*args).nan?, args.inspect
    end
  end

  def test_point_on_triangle_is_strict
    a, b, c = [0, 0, 0], [3, 0, 0], [0, 3, 0]
    assert G.is_point_on_triangle?([1, 1, 0], a, b, c)
    assert G.is_point_on_triangle?([1, 1, 9], a, b, c) # the distance from the plane is not tested
    refute G.is_point_on_triangle?(a, a, b, c)
    refute G.is_point_on_triangle?([1.5, 0, 0], a, b, c)
    refute G.is_point_on_triangle?([1, 1, 0], a, b, [6, 0, 0]) # degenerate
  end

  def test_arguments_are_read_in_parameter_order
    log = []
    t = Object.new
    t.define_singleton_method(:to_f) { log << :t; 0.5 }
    points = (0..3).map { |i| recording_point(:"p#{i}", [i, 0, 0], log) }
    G.calc_cubic_bezier_point(t, *points)
    assert_equal [:t] + (0..3).flat_map { |i| %i[x y z].map { |axis| :"p#{i}.#{axis}" } }, log

    log.clear
    G.intersect_ray_triangle(*%i[o d a b c].zip([[0, 0, 1], [0, 0, -1], [0, 0, 0], [1, 0, 0], [0, 1, 0]])
                                            .map { |name, coords| recording_point(name, coords, log) })
    assert_equal %i[o d a b c].flat_map { |name| %i[x y z].map { |axis| :"#{name}.#{axis}" } }, log
  end

  def test_conversion_errors_propagate
    assert_raises(NoMethodError) { G.scale_point(Object.new, 2) }
    assert_raises(TypeError) { G.scale_point(["1", 2, 3], 2) } # coordinates are numeric, not read with to_f
    assert_raises(NoMethodError) { G.scale_point([1, 2, 3], Object.new) }
  end
end
