require_relative "test_helper"
OrvenTest.boot
require_relative "geometry_helper"

class GeometryTransitionsTest < Minitest::Test
  include GeometryAssertions

  C = Sketchup::Color

  def test_numbers_and_points_extrapolate
    [[0.25, 12.5], [2, 30.0], [-1, 0.0], ["0.5", 15.0], [nil, 10.0]].each do |t, expected|
      assert_equal expected, G.transition_number(10, 20, t), t.inspect
    end
    assert_equal 12.5, G.transition_number("10", 20.0, 0.25)
    assert_coords [2, -4, 6], G.transition_point([0, 0, 0], Geom::Point3d.new(1, -2, 3), 2)
    assert_instance_of Geom::Point3d, G.transition_point([0, 0, 0], [1, 1, 1], 0.5)
  end

  def test_vectors_turn_and_stretch
    r = 1.5 / Math.sqrt(2)
    [
      [[1, 0, 0], [0, 2, 0], 0.5, [r, r, 0]],
      [[1, 0, 0], [-1, 0, 0], 0.5, [0, 0, 1]], # opposite: a quarter turn about (0, -1, 0)
      [[1, 0, 0], [-1, 0, 0], 1, [-1, 0, 0]],
      [[0, 0, 0], [0, 5, 0], 0.7, [0, 0, 0]],
      [[2, 0, 0], [4, 0, 0], 3, [8, 0, 0]],
    ].each do |a, b, t, expected|
      result = G.transition_vector(a, b, t)
      assert_instance_of Geom::Vector3d, result
      assert_coords expected, result, 1e-12, "#{a} -> #{b} at #{t}"
    end
  end

  def test_colours_are_clamped_and_truncated
    black = C.new(0, 0, 0, 255)
    [[0.5, [127, 127, 127, 255]], [3, [255, 255, 255, 255]], [-1, [0, 0, 0, 255]], [1, [255, 255, 255, 255]]]
      .each { |t, expected| assert_equal expected, G.transition_color(black, C.new(255, 255, 255), t).to_a, t }
    assert_equal [128, 128, 128, 255], G.transition_color("white", [0, 0, 0], 0.5).to_a # downwards truncates up
    assert_equal [0, 0, 255, 64], G.transition_color(0xFF0000, [0, 0, 255, 0], 0.75).to_a # 0xBBGGRR
    assert_raises(ArgumentError) { G.transition_color("no such colour", black, 0) }
  end

  def test_blend_colours_along_a_gradient
    gradient = %w[red lime blue] # lime is (0, 255, 0)
    {
      0 => [255, 0, 0, 255], 0.25 => [128, 127, 0, 255], 0.5 => [0, 255, 0, 255], 1 => [0, 0, 255, 255],
      7 => [0, 0, 255, 255], -1 => [255, 0, 0, 255]
    }.each { |t, expected| assert_equal expected, G.blend_colors(gradient, t).to_a, t.to_s }
    one = C.new(1, 2, 3, 4)
    result = G.blend_colors([one], Object.new) # t is not read for a single colour
    assert_equal [1, 2, 3, 4], result.to_a
    refute_same one, result
  end

  def test_blend_colours_errors
    error = assert_raises(TypeError) { G.blend_colors("red", 0) }
    assert_equal "Expected an array for the 'colors' parameter!", error.message
    error = assert_raises(TypeError) { G.blend_colors([], 0) }
    assert_equal "Expected at least one color but got none!", error.message
  end

  def test_transformation_between_translations
    result = G.transition_transformation(Geom::Transformation.new, Geom::Transformation.translation([10, -4, 2]), 0.25)
    assert_matrix [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2.5, -1, 0.5, 1], result
  end

  def test_transformation_reproduces_rotated_and_scaled_ends
    a = Geom::Transformation.rotation([1, 2, 3], [0, 0, 1], 0.3)
    turned = Geom::Transformation.rotation([4, 0, -2], [1, 1, 0], 1.1) *
             Geom::Transformation.rotation([0, 0, 0], [0, 0, 1], -0.4)
    # The same turn with axes of length 2.
    b = Geom::Transformation.new(turned.to_a.each_with_index.map { |e, i| i < 11 && i % 4 != 3 ? 2 * e : e })
    assert_matrix a.to_a, G.transition_transformation(a, b, 0)
    assert_matrix b.to_a, G.transition_transformation(a, b, 1)
    middle = G.transition_transformation(a, b, 0.5)
    assert_coords [1.5, 1.5, 1.5], G.get_matrix_scale(middle)
    assert G.is_matrix_uniform?(middle)
  end

  # An invertible frame whose x axis has only a projective term has an x scale of 0: the coordinate of
  # the twist that divides by it is undefined (0 / 0) here, so there is no twist.
  def test_transformation_towards_a_frame_with_a_zero_x_scale
    a = Geom::Transformation.rotation([0, 0, 0], [0, 0, 1], Math::PI / 2)
    b = Geom::Transformation.new([0, 0, 0, 0.5, 0, 1, 0, 0, 0, 0, 1, 0, 2, 3, 0, 1])
    assert_matrix [0, 0.5, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 1, 1.5, 0, 1], G.transition_transformation(a, b, 0.5)
  end

  def camera(eye, target, perspective: true)
    camera = Sketchup::Camera.new(eye, target, [0, 0, 1])
    camera.perspective = perspective
    camera
  end

  def test_camera_between_two_perspective_cameras
    a = camera([0, -10, 0], [0, 0, 0])
    a.fov = 30
    a.image_width = 20
    a.aspect_ratio = 1.5
    b = camera([10, 0, 0], [0, 0, 0])
    b.fov = 60
    result = G.transition_camera(a, b, 0.5)
    assert_instance_of Sketchup::Camera, result
    assert_coords [5, -5, 0], result.eye
    assert_coords [-Math.sqrt(0.5), Math.sqrt(0.5), 0], result.direction
    assert_coords [0, 0, 1], result.up
    assert result.perspective?
    assert_in_delta 45, result.fov, 1e-9 # set after the focal length, so it wins
    assert_in_delta 10, result.image_width, 1e-9
    assert_in_delta 0.75, result.aspect_ratio, 1e-9
    assert_coords [10, 0, 0], G.transition_camera(a, b, 3).eye # t is clamped
  end

  def test_camera_between_orthographic_cameras_interpolates_the_height
    a = camera([0, -10, 0], [0, 0, 0], perspective: false)
    a.height = 100
    b = camera([0, -20, 0], [0, 0, 0], perspective: false)
    b.height = 200
    result = G.transition_camera(a, b, 0.25)
    refute result.perspective?
    assert_in_delta 125, result.height, 1e-9
    assert_coords [0, -12.5, 0], result.eye
  end

  def test_camera_between_perspective_and_orthographic_keeps_the_lens_of_a_new_camera
    a = camera([0, -10, 0], [0, 0, 0])
    a.fov = 80
    a.aspect_ratio = 2
    b = camera([0, -20, 0], [0, 0, 0], perspective: false)
    result = G.transition_camera(a, b, 0.5)
    fresh = Sketchup::Camera.new
    assert_coords [0, -15, 0], result.eye
    assert_in_delta 1, result.aspect_ratio, 1e-9
    assert_equal fresh.perspective?, result.perspective?
    assert_equal fresh.fov, result.fov
  end

  def test_circles
    square = [[1, 0, 0], [0, 1, 0], [-1, 0, 0], [0, -1, 0]]
    [G.get_points_on_circle2d([0, 0, 0], 1, 4), G.get_points_on_circle3d([0, 0, 0], [0, 0, 1], 1, 4),
     G.get_points_on_circle3d([0, 0, 0], [0, 0, 0.5], 1, 4)].each do |points|
      assert_equal 4, points.length
      square.zip(points) { |expected, point| assert_coords expected, point, 1e-12 }
    end
    shifted = G.get_points_on_circle2d([1, 2, 3], "2", 2, Math::PI / 2)
    assert_coords [1, 4, 3], shifted[0], 1e-12
    assert_coords [1, 0, 3], shifted[1], 1e-12
    assert_equal 16, G.get_points_on_circle2d([0, 0, 0], 1).length
    assert_equal [], G.get_points_on_circle3d([0, 0, 0], [1, 0, 0], 1, 0)
    tilted = G.get_points_on_circle3d([0, 0, 0], [1, 0, 0], 2, 3)
    tilted.each do |point|
      assert_in_delta 0, point.x, 1e-12
      assert_in_delta 2, Math.hypot(point.y, point.z), 1e-12
    end
  end

  # A negative count would otherwise be read as an unsigned count of billions of points.
  def test_circles_refuse_a_negative_count
    [-> { G.get_points_on_circle2d([0, 0, 0], 1, -1) }, -> { G.get_points_on_circle3d([0, 0, 0], [0, 0, 1], 1, -4) }]
      .each do |call|
        error = assert_raises(ArgumentError, &call)
        assert_equal "Expected a non-negative number of points!", error.message
      end
  end

  class StartAngleRead < StandardError; end

  # At most as many points as an interpreter Array holds where `long` has 32 bits, on every platform:
  # a larger count is refused before any point is made. The start angle is read after the count, so an
  # angle that raises shows that the largest count is accepted without making its points here.
  def test_circles_refuse_more_points_than_an_array_holds
    largest = 2**28 - 1
    angle = Object.new
    angle.define_singleton_method(:to_f) { raise StartAngleRead }
    calls = [
      ->(count) { G.get_points_on_circle2d([0, 0, 0], 1, count, angle) },
      ->(count) { G.get_points_on_circle3d([0, 0, 0], [0, 0, 1], 1, count, angle) },
    ]
    calls.each do |call|
      assert_raises(StartAngleRead) { call.call(largest) }
      [largest + 1, 2**31, 2**32, 2**40].each do |count|
        error = assert_raises(RangeError) { call.call(count) }
        assert_equal "Expected at most #{largest} points!", error.message
      end
    end
  end
end
