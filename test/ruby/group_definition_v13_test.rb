require_relative "test_helper"
OrvenTest.boot(version: 13)
require_relative "group_helper"

# Hosts before version 15 have no Group#definition, and the library does not rely on Entities#parent
# before version 14: a group's definition is found among the model's group definitions.
class GroupDefinitionV13Test < Minitest::Test
  include GroupFixtures

  def test_group_definition_found_among_the_definitions
    refute Sketchup::Group.method_defined?(:definition)
    model.definitions.add("Unrelated")
    group = model.entities.add_group
    other = model.entities.add_group
    assert_same group.entities.parent, G.get_definition(group)
    assert_same other.entities.parent, G.get_definition(other)
    refute_same G.get_definition(group), G.get_definition(other)
    copy = G.copy(group, model.entities)
    assert_same group.entities.parent, copy.entities.parent
    assert_nil G.get_definition(Struct.new(:model).new(model))
  end
end
