require_relative "test_helper"
OrvenTest.boot(version: 13)
require_relative "group_helper"

# Before host version 14 the host has no Entities#parent: a group's definition is found among the
# model's group definitions.
class GroupDefinitionV13Test < Minitest::Test
  include GroupFixtures

  def test_group_definition_found_among_the_definitions
    refute Sketchup::Entities.method_defined?(:parent)
    model.definitions.add("Unrelated")
    group = model.entities.add_group
    other = model.entities.add_group
    assert_same group.definition, G.get_definition(group)
    assert_same other.definition, G.get_definition(other)
    copy = G.copy(group, model.entities)
    assert_same group.definition, copy.definition
    assert_nil G.get_definition(Struct.new(:model).new(model))
  end
end
