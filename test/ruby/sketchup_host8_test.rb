require_relative "test_helper"
OrvenTest.boot(version: 8)

# The host's settings location for the versions that Google published.
class SketchupHost8Test < Minitest::Test
  def test_registry_path
    assert_equal "HKEY_CURRENT_USER/Software/Google/SketchUp8/", ORVEN::Sketchup.get_registry_path
  end
end
