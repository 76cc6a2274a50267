require_relative "test_helper"
OrvenTest.boot
require_relative "group_helper"

class GroupCopySplitTest < Minitest::Test
  include GroupFixtures

  def setup
    HostStandIn.reset_model
    @group = model.entities.add_group
    @group.transformation = translation(10, 0, 0)
    @group.name = "Crate"
    @group.material = "Red"
    @group.casts_shadows = false
  end

  def faces(instance)
    instance.entities.grep(Sketchup::Face)
  end

  def nested(instance)
    instance.entities.grep(Sketchup::Group)
  end

  def closed?(instance)
    instance.definition.entities.grep(Sketchup::Edge).all? { |edge| edge.faces.length == 2 }
  end

  def test_copy_without_block_places_the_same_definition
    add_box(@group.entities)
    copy = G.copy(@group, model.entities)
    assert_same @group.definition, copy.definition
    assert_equal @group.transformation.to_a, copy.transformation.to_a
    assert_equal ["Crate", @group.material, false], [copy.name, copy.material, copy.casts_shadows?]
    moved = G.copy(@group, model.entities, translation(0, 5, 0))
    assert_equal [0, 5, 0], moved.transformation.origin.to_a
  end

  def test_copy_with_block_prunes_the_copy_only
    2.times { |i| add_box(@group.entities.add_group.entities, [i * 3, 0, 0]) }
    assert_nil G.copy(@group, model.entities) { false }
    assert_equal 1, model.entities.count, "the emptied copy is erased"
    @group.entities.add_face([0, 0, 5], [1, 0, 5], [1, 1, 5])
    seen = []
    copy = G.copy(@group, model.entities) { |entity| seen << entity; seen.length == 2 }
    assert_equal 1, nested(copy).length
    assert_equal 1, faces(copy).length
    assert_equal 2, nested(@group).length, "the source keeps its nested groups"
    refute_same @group.definition, copy.definition
  end

  def test_split_a_unit_cube_at_its_centre
    add_box(@group.entities)
    lower, upper = G.split(@group, [10.5, 0.5, 0.5], Geom::Vector3d.new(0, 0, 1), model.entities)
    [[lower, [0, 0.5]], [upper, [0.5, 1]]].each do |half, (bottom, top)|
      assert_equal 6, faces(half).length
      assert closed?(half), "each half is closed"
      assert_equal [[0, 0, bottom], [1, 1, top]], coords([half.definition.bounds.min, half.definition.bounds.max])
      assert_equal ["Crate", false], [half.name, half.casts_shadows?]
    end
    assert_equal 6, faces(@group).length, "the source is unchanged"
    assert_equal 3, model.entities.count, "the cutting tool is gone"
  end

  def test_split_by_a_plane_that_misses
    add_box(@group.entities)
    kept, gone = G.split(@group, [0, 0, 5], Geom::Vector3d.new(0, 0, 1), model.entities)
    assert_equal 6, faces(kept).length
    assert_nil gone
  end

  def test_split_keeps_nested_groups_whole_without_recursion_or_when_the_block_spares_them
    add_box(@group.entities)
    spared = @group.entities.add_group
    add_box(spared.entities, [0, 0, 0])
    cut = @group.entities.add_group
    add_box(cut.entities, [0, 0, 0])
    halves = G.split(@group, [10, 0, 0.5], Geom::Vector3d.new(0, 0, 1), model.entities, nil, false)
    halves.each { |half| assert_equal [6, 6], nested(half).map { |group| faces(group).length } }

    halves = G.split(@group, [10, 0, 0.5], Geom::Vector3d.new(0, 0, 1), model.entities) { |g| g.definition != spared.definition }
    halves.each do |half|
      whole, halved = nested(half).partition { |group| group.definition == spared.definition }
      assert_equal [6], whole.map { |group| faces(group).length }
      assert_equal 6, faces(halved.first).length
      assert_in_delta 0.5, halved.first.definition.bounds.depth
    end
  end

  # Placements under which a plane's normal, carried into the instance's own coordinates, is no longer
  # the plane's axis carried like a direction.
  SKEWED = {
    "scaled along z" => Geom::Transformation.scaling(1, 1, 2),
    "scaled along x and moved" => Geom::Transformation.translation([5, 0, 0]) * Geom::Transformation.scaling(3, 1, 1),
    "sheared" => Geom::Transformation.new([1, 0, 0, 0, 0, 1, 0, 0, 0.5, 0, 1, 0, 0, 0, 0, 1]),
    "mirrored and scaled" => Geom::Transformation.scaling(1, 1, -2),
    "mirrored by its w factor" => Geom::Transformation.scaling(-1.0),
  }.freeze
  DIAGONAL = Geom::Vector3d.new(Math.sqrt(0.5), 0, Math.sqrt(0.5))

  # The signed distances of every edge end of the instance, nested ones included, in model coordinates
  # from the plane through `point` with the unit normal `normal`.
  def distances(instance, point, normal)
    G.get_vertices_from_edges(instance, true, instance.transformation).map { |p| (p - point) % normal }
  end

  # Each half keeps what lies on its side of the plane, up to the plane and no further.
  def assert_cut_at(halves, point, normal, label)
    below, above = halves.map { |half| distances(half, point, normal) }
    assert_in_delta 0, below.max, 1e-6, "#{label}: the first half ends at the plane"
    assert_in_delta 0, above.min, 1e-6, "#{label}: the second half starts at the plane"
    assert_operator below.min, :<, -0.1, label
    assert_operator above.max, :>, 0.1, label
  end

  def component(name)
    definition = model.definitions.add(name)
    yield definition.entities
    definition
  end

  def test_split_of_a_skewed_instance_cuts_at_the_plane
    square = component("Square") { |entities| entities.add_face([0, 0, 0], [1, 0, 0], [1, 0, 1], [0, 0, 1]) }
    cube = component("Cube") { |entities| add_box(entities) }
    SKEWED.each do |label, placement|
      [square, cube].each do |definition|
        instance = model.entities.add_instance(definition, placement)
        centre = instance.bounds.center
        halves = G.split(instance, centre, DIAGONAL, model.entities)
        assert_cut_at(halves, centre, DIAGONAL, "#{label}, #{definition.name}")
        halves.each { |half| assert closed?(half), "#{label}: each half of the cube is closed" } if definition == cube
      end
    end
  end

  def test_nested_cuts_of_skewed_instances_cut_at_the_plane
    cube = component("Cube") { |entities| add_box(entities) }
    holder = component("Holder") do |entities|
      entities.add_instance(cube, Geom::Transformation.new([1, 0, 0, 0, 0, 1, 0, 0, 0.5, 0, 1, 0, 0, 0, 0, 1]))
      inner = entities.add_group
      inner.transformation = Geom::Transformation.scaling(2, 1, 1)
      inner.entities.add_instance(cube, Geom::Transformation.scaling(1, 1, -1))
    end
    instance = model.entities.add_instance(holder, Geom::Transformation.scaling(1, 1, 2))
    centre = instance.bounds.center
    assert_cut_at(G.split(instance, centre, DIAGONAL, model.entities), centre, DIAGONAL, "nested")
  end

  def test_argument_counts
    error = assert_raises(ArgumentError) { G.copy(@group) }
    assert_equal "Wrong number of arguments! Expected 2..4 arguments.", error.message
    error = assert_raises(ArgumentError) { G.split(@group, [0, 0, 0], [0, 0, 1]) }
    assert_equal "Wrong number of arguments! Expected 4..6 arguments.", error.message
  end
end
