# frozen_string_literal: true

# Tests of the geometry of the host API stand-in that the library's geometry calls on: face meshes and point
# classification, the model's ray test, the camera's lens and the coordinates of Arrays.
require "minitest/autorun"
require "host_api"

class HostGeometryTest < Minitest::Test
  def setup
    @model = HostStandIn.reset_model
    @entities = @model.entities
  end

  def triangle_area(a, b, c)
    ((b - a) * (c - a)).length / 2
  end

  # [outline] of faces whose triangulation must cover exactly their area.
  OUTLINES = {
    "square" => [[0, 0, 0], [4, 0, 0], [4, 4, 0], [0, 4, 0]],
    "L" => [[0, 0, 0], [4, 0, 0], [4, 1, 0], [1, 1, 0], [1, 4, 0], [0, 4, 0]],
    "U" => [[0, 0, 0], [3, 0, 0], [3, 3, 0], [2, 3, 0], [2, 1, 0], [1, 1, 0], [1, 3, 0], [0, 3, 0]],
    "corner on a side" => [[0, 0, 0], [2, 0, 0], [4, 0, 0], [4, 2, 0], [0, 2, 0]],
    "tilted arrow" => [[0, 0, 0], [4, 2, 2], [0, 4, 4], [1, 2, 2]],
  }.freeze

  def test_mesh_triangulates_convex_and_concave_faces
    OUTLINES.each do |name, outline|
      face = @entities.add_face(outline)
      mesh = face.mesh
      assert_equal outline.length, mesh.count_points, name
      triangles = (1..mesh.count_polygons).map { |i| mesh.polygon_points_at(i) }
      assert_in_delta face.area, triangles.sum { |t| triangle_area(*t) }, 1e-9, name
      triangles.each do |a, b, c|
        assert_operator ((b - a) * (c - a)).normalize % face.normal, :>, 0.999, "#{name}: a triangle turned over"
      end
      # The sides inside the face are marked hidden, those on the outline are not.
      hidden = (1..mesh.count_polygons).sum { |i| mesh.polygon_at(i).count(&:negative?) }
      assert_equal 2 * (mesh.count_polygons - 1), hidden, name
    end
  end

  def test_classify_point
    face = @entities.add_face(OUTLINES["L"])
    {
      [0.5, 0.5, 0] => Sketchup::Face::PointInside, [4, 1, 0] => Sketchup::Face::PointOnVertex,
      [2.5, 1, 0] => Sketchup::Face::PointOnEdge, [0, 2, 0.0005] => Sketchup::Face::PointOnEdge,
      [2, 2, 0] => Sketchup::Face::PointOutside, [0.5, 0.5, 0.01] => Sketchup::Face::PointNotOnPlane
    }.each { |point, expected| assert_equal expected, face.classify_point(point), point.inspect }
  end

  def test_raytest_finds_the_nearest_hit_strictly_beyond_its_start
    low = @entities.add_face([0, 0, 0], [4, 0, 0], [4, 4, 0], [0, 4, 0])
    group = @entities.add_group
    high = group.entities.add_face([0, 0, 0], [4, 0, 0], [4, 4, 0], [0, 4, 0])
    group.transformation = Geom::Transformation.new([0, 0, 5]) * Geom::Transformation.scaling(2)
    point, path = @model.raytest([[6, 6, 20], Geom::Vector3d.new(0, 0, -3)])
    assert_equal [Geom::Point3d.new(6, 6, 5), [group, high]], [point, path]
    point, path = @model.raytest([3, 3, 20], [0, 0, -1], true)
    assert_equal [group, high], path
    assert_equal [low], @model.raytest(point, [0, 0, -1])[1] # from the hit's own point, the next one
    assert_nil @model.raytest([1, 1, 0], [0, 0, -1])
  end

  def test_raytest_sees_the_edge_where_it_meets_a_face_on_its_side
    face = @entities.add_face([0, 0, 0], [4, 0, 0], [4, 4, 0], [0, 4, 0])
    edge = face.edges.find { |e| e.start.position.y.zero? && e.end.position.y.zero? }
    assert_equal [edge], @model.raytest([2, 0, 5], [0, 0, -1])[1]
  end

  def test_raytest_leaves_hidden_geometry_out_unless_asked
    layer = @model.layers.add("Hidden")
    face = @entities.add_face([0, 0, 0], [4, 0, 0], [4, 4, 0], [0, 4, 0])
    group = @entities.add_group
    inner = group.entities.add_face([0, 0, 2], [4, 0, 2], [4, 4, 2], [0, 4, 2])
    group.layer = layer
    layer.visible = false
    assert_equal [face], @model.raytest([1, 1, 9], [0, 0, -1])[1]
    assert_equal [group, inner], @model.raytest([1, 1, 9], [0, 0, -1], false)[1]
    layer.visible = true
    inner.visible = false
    assert_equal [face], @model.raytest([[1, 1, 9], [0, 0, -1]], true)[1]
    assert_raises(ArgumentError) { @model.raytest([1, 1, 9], [0, 0, 0]) }
  end

  def test_camera_lens
    camera = Sketchup::Camera.new([0, -10, 0], [0, 0, 0], [0, 0, 1])
    assert camera.perspective?
    camera.focal_length = 18
    assert_in_delta 90, camera.fov, 1e-9 # 36 mm film
    camera.image_width = 24
    assert_in_delta 12, camera.focal_length, 1e-9
    camera.perspective = false
    camera.height = 40
    assert_equal 40.0, camera.height
    assert_raises(ArgumentError) { camera.fov = 180 }
    assert_raises(ArgumentError) { camera.aspect_ratio = -1 }
    assert_raises(TypeError) { camera.height = "40" }
  end

  def test_arrays_have_point_coordinates
    point = [1, 2, 3]
    assert_equal [1, 2, 3], [point.x, point.y, point.z]
    point.z = 5
    assert_equal [1, 2, 5.0], point
    assert_raises(TypeError) { point.x = "1" }
  end
end
