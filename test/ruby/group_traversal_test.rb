require_relative "test_helper"
OrvenTest.boot
require_relative "group_helper"

class GroupTraversalTest < Minitest::Test
  include GroupFixtures

  def setup
    HostStandIn.reset_model
    @group = model.entities.add_group
    @group.transformation = translation(100, 0, 0)
  end

  def test_edge_points_in_local_and_world_coordinates
    @group.entities.add_line([1, 2, 3], [4, 5, 6])
    assert_equal [[1, 2, 3], [4, 5, 6]], coords(G.get_vertices_from_edges(@group))
    assert_equal [[101, 2, 3], [104, 5, 6]], coords(G.get_vertices_from_edges(@group, true, @group.transformation))
    assert_equal [[[101, 2, 3], [104, 5, 6]]], G.get_edges(@group, true, @group.transformation).map { |pair| coords(pair) }
  end

  # container argument x group x component
  def test_component_in_group_gets_the_product_of_three_transformations
    inner = @group.entities.add_group
    inner.transformation = Geom::Transformation.scaling(2)
    definition = model.definitions.add("Post")
    definition.entities.add_cpoint([1, 1, 1])
    definition.entities.add_cline([0, 0, 0], [0, 0, 1])
    inner.entities.add_instance(definition, translation(0, 0, 10))
    assert_equal [[102, 2, 22], [100, 0, 20], [100, 0, 22]], coords(G.get_construction(@group, true, @group.transformation))
    assert_equal [], G.get_construction(@group, false)
  end

  # Each entity's host calls run in one protected step whose results are held only on the stack: every
  # collector gives the same answer when the collector of the interpreter runs at every allocation.
  def test_every_collector_survives_the_garbage_collector
    inner = @group.entities.add_group
    inner.transformation = Geom::Transformation.rotation([0, 0, 0], [0, 0, 1], 0.5)
    inner.entities.add_face([1, 1, 1], [3, 1, 1], [3, 3, 1], [1, 3, 1])
    @group.entities.add_line([0, 0, 0], [3, 4, 5])
    @group.entities.add_cpoint([7, 8, 9])
    t = @group.transformation
    calls = {
      edges: -> { G.get_edges(@group, true, t).map { |pair| coords(pair) } },
      vertices: -> { coords(G.get_vertices_from_faces(@group, true, t)) },
      loops: -> { G.get_polygons_from_faces(@group, true, t).map { |loop| coords(loop) } },
      bounds: -> { b = G.get_bounding_box_from_faces(@group, true, t); coords([b.min, b.max]) },
      construction: -> { coords(G.get_construction(@group, true, t)) },
      triangles: -> { G.get_triangular_meshes(@group, true, t).map { |mesh| coords(mesh.points) } },
      centre: -> { coords([G.calc_centre_of_mass(@group, true, t)]) },
    }
    expected = calls.transform_values(&:call)
    begin
      GC.stress = true
      stressed = calls.transform_values(&:call)
    ensure
      GC.stress = false
    end
    expected.each { |name, value| assert_equal value, stressed[name], name }
  end

  def test_block_filters_nested_containers_and_is_not_called_without_recursion
    kept = @group.entities.add_group
    kept.entities.add_line([0, 0, 0], [1, 0, 0])
    refused = @group.entities.add_group
    refused.entities.add_line([0, 0, 5], [1, 0, 5])
    seen = []
    points = G.get_vertices_from_edges(@group) { |nested| seen << nested; !nested.equal?(refused) }
    assert_equal [[0, 0, 0], [1, 0, 0]], coords(points)
    assert_equal [kept, refused], seen
    G.get_vertices_from_edges(@group, false) { flunk "block called without recursion" }
  end

  def test_block_error_propagates
    @group.entities.add_group.entities.add_line([0, 0, 0], [1, 0, 0])
    assert_raises(ZeroDivisionError) { G.get_edges(@group) { 1 / 0 } }
    assert_raises(NoMethodError) { G.get_edges(Object.new) }
  end

  def test_mirrored_and_doubly_mirrored_instances
    @group.entities.add_face([0, 0, 0], [1, 0, 0], [0, 1, 0])
    plain = G.get_polygons_from_faces(@group).map { |triangle| coords(triangle) }
    mirror = Geom::Transformation.scaling(-1, 1, 1)
    flip = ->(t) { G.get_polygons_from_faces(@group, true, t).map { |triangle| coords(triangle) } }
    expected = plain.map { |triangle| triangle.map { |x, y, z| [-x + 0.0, y, z] }.reverse }
    assert_equal expected, flip.call(mirror)

    outer = model.entities.add_group
    mirrored = outer.entities.add_instance(G.get_definition(@group), mirror)
    assert_equal expected, G.get_polygons_from_faces(outer).map { |triangle| coords(triangle) }
    twice = model.entities.add_group
    twice.entities.add_instance(G.get_definition(outer), mirror)
    assert_equal plain, G.get_polygons_from_faces(twice).map { |triangle| coords(triangle) }
    [G.get_triangular_mesh(outer), G.get_triangular_meshes(outer).first].each do |mesh|
      assert_equal expected, mesh.polygons.each_index.map { |i| coords(mesh.polygon_points_at(i + 1)) }
    end
    refute_nil mirrored
  end

  # Mirroring is decided by the map, not by the axes alone: a negative w factor mirrors like a negative
  # axis, and cancels one.
  def test_mirroring_counts_the_w_factor
    @group.entities.add_face([0, 0, 0], [1, 0, 0], [0, 1, 0])
    plain = G.get_polygons_from_faces(@group).map { |triangle| coords(triangle) }
    w_negative = ->(x) { Geom::Transformation.new([x, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1]) }
    {
      Geom::Transformation.scaling(-1.0) => true, # identity axes, w = -1: the map of scaling(-1, -1, -1)
      Geom::Transformation.scaling(-1, -1, -1) => true,
      w_negative.call(-1) => false,
      Geom::Transformation.scaling(2.0) => false,
    }.each do |t, mirrored|
      expected = plain.map { |triangle| coords(triangle.map { |point| t * Geom::Point3d.new(point) }) }
      expected = expected.map(&:reverse) if mirrored
      label = t.to_a.inspect
      assert_equal expected, G.get_polygons_from_faces(@group, true, t).map { |triangle| coords(triangle) }, label
      outer = model.entities.add_group
      outer.entities.add_instance(G.get_definition(@group), t)
      assert_equal expected, G.get_polygons_from_faces(outer).map { |triangle| coords(triangle) }, label
    end
  end

  def test_face_points_per_container_put_nested_containers_first
    @group.entities.add_face([0, 0, 0], [1, 0, 0], [0, 1, 0])
    first = @group.entities.add_group
    first.entities.add_face([0, 0, 5], [2, 0, 5], [0, 2, 5])
    @group.entities.add_group
    result = G.get_vertices_from_faces2(@group).map { |points| coords(points) }
    assert_equal [[[0, 0, 5], [2, 0, 5], [0, 2, 5]], [], [[0, 0, 0], [1, 0, 0], [0, 1, 0]]], result
    assert_equal result[2] + result[0], coords(G.get_vertices_from_faces(@group))
    assert_equal [result[2], result[0]], G.get_faces(@group).map { |loop| coords(loop) }
  end

  def test_two_boxes_give_two_connected_meshes
    add_box(@group.entities)
    add_box(@group.entities, [5, 0, 0])
    meshes = G.get_triangular_meshes(@group, true, @group.transformation)
    assert_equal [12, 12], meshes.map(&:count_polygons)
    assert_equal [100.0, 105.0], meshes.map { |mesh| mesh.points.map(&:x).min }.sort
    single = model.entities.add_group
    add_box(single.entities)
    assert_equal 1, G.get_triangular_meshes(single).length
  end

  def test_bounding_boxes
    add_box(@group.entities, [1, 2, 3], 2)
    @group.entities.add_line([-5, 0, 0], [0, 0, 0])
    faces = G.get_bounding_box_from_faces(@group, true, @group.transformation)
    assert_equal [[101, 2, 3], [103, 4, 5]], coords([faces.min, faces.max])
    edges = G.get_bounding_box_from_edges(@group)
    assert_equal [[-5, 0, 0], [3, 4, 5]], coords([edges.min, edges.max])
    empty = model.entities.add_group
    empty.entities.add_line([0, 0, 0], [1, 1, 1])
    assert G.get_bounding_box_from_faces(empty).empty?
  end

  def test_centre_of_mass
    add_box(@group.entities, [-0.5, -0.5, -0.5])
    assert_equal [[0, 0, 0]], coords([G.calc_centre_of_mass(@group)])
    assert_equal [[100, 0, 0]], coords([G.calc_centre_of_mass(@group, true, @group.transformation)])
    square = model.entities.add_group
    square.entities.add_face([0, 0, 2], [1, 0, 2], [1, 1, 2], [0, 1, 2])
    assert_equal [[0.5, 0.5, 2]], coords([G.calc_centre_of_mass(square)])
    assert_equal [[0, 0, 0]], coords([G.calc_centre_of_mass(model.entities.add_group)])
  end

  def test_definition_entities_and_argument_counts
    definition = model.definitions.add("Part")
    instance = model.entities.add_instance(definition, Geom::Transformation.new)
    assert_same definition, G.get_definition(instance)
    assert_same @group.entities.parent, G.get_definition(@group)
    assert_same definition.entities, G.get_entities(instance)
    assert_same @group.entities, G.get_entities(@group)
    %i[get_edges get_faces get_triangular_mesh calc_centre_of_mass].each do |name|
      error = assert_raises(ArgumentError) { G.public_send(name, @group, true, nil, 4) }
      assert_equal "Wrong number of arguments! Expected 1..3 arguments.", error.message
    end
  end
end
