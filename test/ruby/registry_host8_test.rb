require_relative "test_helper"
OrvenTest.boot(version: 8)

# ORVEN::Registry under host version 8, whose settings key is HKEY_CURRENT_USER\Software\Google\SketchUp8.
class RegistryHost8Test < Minitest::Test
  R = ORVEN::Registry
  ABSOLUTE = "HKEY_CURRENT_USER\\Software\\Google\\SketchUp8\\OrvenRegistryTest".freeze

  def teardown
    R.delete(ABSOLUTE, false)
  end

  def test_relative_paths_are_below_the_versions_settings_key
    assert_equal true, R.write("OrvenRegistryTest\\Bar", "eight")
    assert_equal "eight", R.read("#{ABSOLUTE}\\Bar", false)
    assert_equal({ "Bar" => "eight" }, R.get_values("OrvenRegistryTest"))
  end
end
