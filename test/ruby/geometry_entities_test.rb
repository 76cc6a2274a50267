require_relative "test_helper"
OrvenTest.boot
require_relative "geometry_helper"

class GeometryEntitiesTest < Minitest::Test
  include GeometryAssertions

  def setup
    HostStandIn.reset_model
    @entities = Sketchup.active_model.entities
  end

  def test_edge_centre_is_the_centre_of_its_bounds
    edge = @entities.add_line([10, 10, 0], [20, 14, -2])
    assert_coords [15, 12, -1], G.calc_edge_centre(edge)
  end

  def test_face_centre_is_area_weighted
    # An L: a 4 x 1 strip and a 1 x 3 strip, centroids (2, 0.5) and (0.5, 2.5).
    l_shape = @entities.add_face([0, 0, 1], [4, 0, 1], [4, 1, 1], [1, 1, 1], [1, 4, 1], [0, 4, 1])
    assert_coords [9.5 / 7, 9.5 / 7, 1], G.calc_face_centre(l_shape)
    triangle = @entities.add_face([0, 0, 5], [3, 0, 5], [0, 3, 5])
    assert_coords [1, 1, 5], G.calc_face_centre(triangle)
  end

  def test_face_centre_of_a_mesh_without_polygons_is_the_origin
    face = Object.new
    face.define_singleton_method(:mesh) { Geom::PolygonMesh.new }
    assert_coords [0, 0, 0], G.calc_face_centre(face)
  end

  # A mesh that reports a count it cannot hold must raise before a single polygon is read.
  def test_face_centre_refuses_a_polygon_count_that_is_no_count
    { -1 => RangeError, 2**32 => RangeError, 1.5 => TypeError, nil => TypeError }.each do |count, error|
      mesh = Object.new
      mesh.define_singleton_method(:count_polygons) { count }
      mesh.define_singleton_method(:polygon_points_at) { |_| raise "a polygon was read" }
      face = Object.new
      face.define_singleton_method(:mesh) { mesh }
      assert_raises(error, count.inspect) { G.calc_face_centre(face) }
    end
  end

  def test_point_on_edge
    edge = @entities.add_line([10, 10, 0], [20, 10, 0])
    [
      [[15, 10, 0], true], [[20.0000005, 10, 0], true], [[10, 10, 0], true], [[21, 10, 0], false],
      [[15, 10.01, 0], false], [[15, 10, 1e-7], true], [[9.99, 10, 0], false]
    ].each { |point, on| assert_equal on, G.is_point_on_edge?(point, edge), point.inspect }
  end

  def test_point_on_zero_length_edge_compares_coordinates
    edge = Object.new
    vertex = Struct.new(:position).new(Geom::Point3d.new(1, 1, 1))
    edge.define_singleton_method(:start) { vertex }
    edge.define_singleton_method(:end) { vertex }
    assert G.is_point_on_edge?([1.0000005, 1, 1], edge)
    refute G.is_point_on_edge?([1.000002, 1, 1], edge)
  end

  def test_point_on_face_for_every_classification
    face = @entities.add_face([0, 0, 0], [4, 0, 0], [4, 1, 0], [1, 1, 0], [1, 4, 0], [0, 4, 0])
    {
      [0.5, 0.5, 0] => true, [4, 0, 0] => true, [2, 0, 0] => true, # inside, on a vertex, on an edge
      [2, 2, 0] => false, [0.5, 0.5, 1] => false # outside (in the notch), off the plane
    }.each { |point, on| assert_equal on, G.is_point_on_face?(point, face), point.inspect }
  end

  def test_host_errors_propagate
    assert_raises(NoMethodError) { G.calc_face_centre(@entities.add_line([0, 0, 0], [1, 0, 0])) }
    assert_raises(NoMethodError) { G.is_point_on_edge?([0, 0, 0], Geom::Point3d.new) }
    assert_raises(TypeError) { G.is_point_on_face?("point", @entities.add_face([0, 0, 0], [1, 0, 0], [0, 1, 0])) }
  end
end
