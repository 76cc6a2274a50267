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
    instance.entities.grep(Sketchup::Edge).all? { |edge| edge.faces.length == 2 }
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

  def test_argument_counts
    error = assert_raises(ArgumentError) { G.copy(@group) }
    assert_equal "Wrong number of arguments! Expected 2..4 arguments.", error.message
    error = assert_raises(ArgumentError) { G.split(@group, [0, 0, 0], [0, 0, 1]) }
    assert_equal "Wrong number of arguments! Expected 4..6 arguments.", error.message
  end
end
