require_relative "test_helper"
OrvenTest.boot

class GeometryModuleTest < Minitest::Test
  ARITIES = {
    calc_cubic_bezier_point: 5, calc_cubic_bezier_slope: 5, scale_point: 2, scale_vector: 2, scale_matrix: 2,
    product_vectors: 2, rotate_vector: 3, angle_between_vectors: -1, get_unique_points: 1, points_collinear?: 1,
    get_noncollinear_points: 1, get_plane_normal: 1, points_coplanar?: 1, sort_polygon_points: 1,
    calc_edge_centre: 1, calc_face_centre: 1, is_point_on_edge?: 2, is_point_on_face?: 2,
    is_point_on_triangle?: 4, intersect_ray_triangle: 5, get_matrix_scale: 1, set_matrix_scale: 2,
    extract_matrix_scale: 1, extract_matrix_w_factor: 1, is_matrix_flipped?: 1, is_matrix_uniform?: 1,
    rotate_matrix_xaxis_to_dir: 2, rotate_matrix_yaxis_to_dir: 2, rotate_matrix_zaxis_to_dir: 2,
    transition_camera: 3, transition_color: 3, transition_point: 3, transition_vector: 3,
    transition_transformation: 3, transition_number: 3, blend_colors: 2, get_points_on_circle2d: -1,
    get_points_on_circle3d: -1, raytest1: -1, raytest2: -1, raytest3: -1, deepray1: -1, deepray2: -1, deepray3: -1
  }.freeze

  def test_every_function_with_its_arity
    assert_equal ARITIES.keys.sort, ORVEN::Geometry.singleton_methods(false).sort
    ARITIES.each { |name, arity| assert_equal arity, ORVEN::Geometry.method(name).arity, name.to_s }
  end

  def test_module_functions_are_private_instance_methods_too
    assert_equal ARITIES.keys.sort, ORVEN::Geometry.private_instance_methods(false).sort
    includer = Class.new { include ORVEN::Geometry }.new
    assert_equal 2.5, includer.send(:transition_number, 0, 10, 0.25)
  end

  # [method, allowed counts]
  VARIABLE_ARITY = [
    [:angle_between_vectors, 2..3], [:get_points_on_circle2d, 2..4], [:get_points_on_circle3d, 3..5],
    [:raytest1, 3..4], [:raytest2, 3..4], [:raytest3, 2..3], [:deepray1, 2..3], [:deepray2, 3..4],
    [:deepray3, 3..4]
  ].freeze

  def test_argument_counts_are_checked_before_anything_is_read
    untouchable = BasicObject.new
    VARIABLE_ARITY.each do |name, range|
      [range.min - 1, range.max + 1].each do |count|
        error = assert_raises(ArgumentError, "#{name} with #{count}") do
          ORVEN::Geometry.public_send(name, *Array.new(count, untouchable))
        end
        assert_equal "Wrong number of arguments! Expected #{range.min}..#{range.max} arguments.", error.message
      end
    end
  end
end
