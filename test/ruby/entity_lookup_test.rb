require_relative "test_helper"
OrvenTest.boot

class EntityLookupTest < Minitest::Test
  def setup
    HostStandIn.reset_model
    @model = Sketchup.active_model
    @top_face = @model.entities.add_face([0, 0, 0], [1, 0, 0], [1, 1, 0])
    @group = @model.entities.add_group
    @nested_face = @group.entities.add_face([0, 0, 5], [2, 0, 5], [2, 2, 5], [0, 2, 5])
    @material = @model.materials.add("Brick")
    @layer = @model.layers.add("Walls")
    @page = @model.pages.add("Front")
  end

  def test_finds_every_kind_of_model_object
    [@top_face, @group, @group.definition, @nested_face, @material, @layer, @model.styles[0], @page].each do |entity|
      assert_same entity, ORVEN.get_entity_by_id(entity.entityID), entity.class.name
    end
  end

  def test_top_level_lookup_sees_only_the_model_entities
    assert_same @top_face, ORVEN.get_top_entity_by_id(@top_face.entityID)
    assert_same @group, ORVEN.get_top_entity_by_id(@group.entityID)
    assert_nil ORVEN.get_top_entity_by_id(@nested_face.entityID)
    assert_nil ORVEN.get_top_entity_by_id(@material.entityID)
  end

  def test_unknown_id_gives_nil
    assert_nil ORVEN.get_entity_by_id(999_999)
    assert_nil ORVEN.get_top_entity_by_id(-1)
  end

  def test_host_errors_propagate
    assert_raises(TypeError) { ORVEN.get_entity_by_id("1") }
    assert_raises(RangeError) { ORVEN.get_entity_by_id(2**40) }
  end
end
