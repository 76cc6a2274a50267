require_relative "test_helper"
OrvenTest.boot(version: 5)

# The settings location of the first host version, and closing the host: a file of its own, as the host
# goes away with its main window.
class SketchupHost5Test < Minitest::Test
  S = ORVEN::Sketchup

  def test_registry_path_then_close
    assert_equal "HKEY_CURRENT_USER/Software/Google/Google SketchUp5/", S.get_registry_path
    main = TestHost.windows[:main]
    assert_equal true, S.close
    refute ORVEN::Window.is_valid?(main), "the host accepted the close command and closed"
  end
end
