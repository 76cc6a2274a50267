require_relative "test_helper"
OrvenTest.boot
require_relative "geometry_helper"

class GeometryPointListsTest < Minitest::Test
  include GeometryAssertions

  SQUARE = [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]].freeze

  def coords(points)
    points.map(&:to_a)
  end

  def test_unique_points_merge_within_the_host_tolerance
    points = G.get_unique_points([[0, 0, 0], [1, 0, 0], [0.0004, 0, 0], Geom::Point3d.new(1, 0, 0), [2, 0, 0]])
    assert_equal [[0, 0, 0], [1, 0, 0], [2, 0, 0]], coords(points)
    assert_equal [], G.get_unique_points([])
  end

  # [points, collinear?, the three points get_noncollinear_points returns (nil when collinear)]
  COLLINEARITY = [
    [[], true, nil],
    [[[0, 0, 0], [1, 1, 1]], true, nil],
    [[[1, 1, 1], [1, 1, 1], [1.0001, 1, 1]], true, nil], # three coincident points are one point
    [[[0, 0, 0], [1, 0, 0], [2, 0, 0], [-5, 0, 0]], true, nil],
    [[[0, 0, 0], [1, 0, 0], [2, 0, 0], [0, 1, 0]], false, [[0, 0, 0], [1, 0, 0], [0, 1, 0]]],
    [[[0, 0, 0], [1, 0, 0], [100, 5e-5, 0]], true, nil], # unit directions within 1e-6 per component
    [[[0, 0, 0], [1, 0, 0], [100, 2e-4, 0]], false, [[0, 0, 0], [1, 0, 0], [100, 2e-4, 0]]],
  ].freeze

  def test_collinearity
    COLLINEARITY.each do |points, collinear, noncollinear|
      assert_equal collinear, G.points_collinear?(points), points.inspect
      result = G.get_noncollinear_points(points)
      if noncollinear
        assert result.all? { |point| point.is_a?(Geom::Point3d) }
        noncollinear.zip(result) { |expected, point| assert_coords expected, point }
      else
        assert_nil result, points.inspect
      end
    end
  end

  # The distance from the plane counts in model units: 1e-6.
  def test_coplanarity
    [[0, true], [5e-7, true], [2e-6, false], [-2e-6, false]].each do |lift, coplanar|
      points = SQUARE.map(&:dup)
      points[2][2] = lift
      assert_equal coplanar, G.points_coplanar?(points), "lifted by #{lift}"
    end
    assert G.points_coplanar?([[0, 0, 0], [1, 0, 0], [0, 0, 9]])
    assert G.points_coplanar?([[0, 0, 0], [1, 1, 1], [2, 2, 2], [3, 3, 3]])
    assert G.points_coplanar?(SQUARE + [[1, 1, 0.0004]]) # merged by the host into the corner (1, 1, 0)
    refute G.points_coplanar?(SQUARE + [[0.5, 0.5, 0.0004]])
  end

  def test_plane_normal_of_the_first_three_entries
    assert_coords [0, 0, 1], G.get_plane_normal([[0, 0, 0], [1, 0, 0], [0, 1, 0], [7, 7, 7]])
    assert_coords [0, 0, -1], G.get_plane_normal([[0, 0, 0], [0, 5, 0], [3, 0, 0]])
    assert_coords [0, 0, 0], G.get_plane_normal([[0, 0, 0], [1, 1, 1], [2, 2, 2]])
  end

  def test_argument_errors
    %i[get_unique_points points_collinear? get_noncollinear_points points_coplanar? sort_polygon_points].each do |name|
      error = assert_raises(TypeError) { G.public_send(name, Geom::Point3d.new) }
      assert_equal "Expected an array!", error.message
    end
    [[[0, 0, 0], [1, 0, 0]], nil, "abc"].each do |points|
      error = assert_raises(TypeError) { G.get_plane_normal(points) }
      assert_equal "Expected an array of at least three points!", error.message
    end
    assert_raises(TypeError) { G.points_collinear?([[0, 0, 0], "point"]) } # the host's mesh rejects it
  end

  # [input, expected output] of sort_polygon_points.
  SORTS = [
    # Square corners about (0.5, 0.5, 0), normal +z from the first three distinct points.
    [[[1, 1, 0], [0, 0, 0], [1, 0, 0], [0, 1, 0]], [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]]],
    # Listed so that the normal is -z: the opposite sense of rotation.
    [[[1, 1, 0], [0, 0, 0], [0, 1, 0], [1, 0, 0]], [[1, 0, 0], [0, 0, 0], [0, 1, 0], [1, 1, 0]]],
    # Duplicates appear once.
    [[[1, 1, 0], [0, 0, 0], [1, 1, 0], [1, 0, 0], [0, 0, 0], [0, 1, 0]], [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]]],
    # A point at the centroid of the others is dropped.
    [[[2, 2, 0], [0, 0, 0], [2, 0, 0], [0, 2, 0], [1, 1, 0]], [[0, 0, 0], [2, 0, 0], [2, 2, 0], [0, 2, 0]]],
    # Points at exactly the same angle: only the later one in mesh order stays.
    [[[-1, -1, 0], [1, -1, 0], [1, 1, 0], [-1, 1, 0], [2, 2, 0], [-2, -2, 0]],
     [[-2, -2, 0], [1, -1, 0], [2, 2, 0], [-1, 1, 0]]],
    # Heights above the plane play no part.
    [[[1, 1, 0], [0, 0, 0], [1, 0, 0], [0, 1, 3]], [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 3]]],
    # Three points, or collinear points, come back as the mesh holds them.
    [[[1, 1, 0], [0, 0, 0], [1, 0, 0]], [[1, 1, 0], [0, 0, 0], [1, 0, 0]]],
    [[[3, 0, 0], [1, 0, 0], [2, 0, 0], [0, 0, 0], [1, 0, 0]], [[3, 0, 0], [1, 0, 0], [2, 0, 0], [0, 0, 0]]],
  ].freeze

  def test_sort_polygon_points
    SORTS.each do |input, expected|
      result = G.sort_polygon_points(input)
      assert result.all? { |point| point.is_a?(Geom::Point3d) }, input.inspect
      assert_equal expected, coords(result), input.inspect
    end
  end

  def test_sorted_points_survive_the_collector
    GC.stress = true
    result = G.sort_polygon_points([[1, 1, 0], [0, 0, 0], [1, 0, 0], [0, 1, 0], [0.5, -0.5, 0]])
  ensure
    GC.stress = false
    assert_equal [[0, 0, 0], [0.5, -0.5, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]], coords(result)
  end
end
