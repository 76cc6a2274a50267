require_relative "test_helper"
require "other_host_instance"
OrvenTest.boot(version: 17)

# ORVEN::Sketchup's questions about the host process and its searches, which see only the host's own
# windows, and the main windows of other running instances of the host.
class SketchupProcessTest < Minitest::Test
  S = ORVEN::Sketchup
  W = ORVEN::Window

  def setup
    @windows = TestHost.windows
    @main = @windows[:main]
    @started = []
  end

  def teardown
    @started.each(&:close)
  end

  def start_other(visible: true)
    TestHost::OtherInstance.start(visible: visible).tap { |o| @started << o }
  end

  def test_the_host_process
    path = S.get_executable_path
    assert_match %r{\A[A-Za-z]:/}, path
    refute_includes path, "\\"
    assert_equal Encoding::UTF_8, path.encoding
    assert path.end_with?("/#{S.get_executable_name}")
    assert_equal "SketchUp.exe", S.get_executable_name if TestHost.simulated?
    assert_equal "HKEY_CURRENT_USER/Software/SketchUp/SketchUp 2017/", S.get_registry_path
    assert_equal Process.pid, S.get_process_id
    assert_equal W.get_thread_id(@main), S.get_thread_id
    assert_kind_of Integer, S.get_module_handle
    assert S.is_active? if S.is_main_window_active?
  end

  def test_caption_refresh
    caption = S.get_caption
    assert_equal W.get_caption(@main), caption
    assert_equal true, S.set_caption("Caf\u00e9 - SketchUp")
    assert_equal "Caf\u00e9 - SketchUp", S.get_caption
    assert_raises(TypeError) { S.set_caption(5) }
    assert_equal true, S.refresh
  ensure
    S.set_caption(caption)
  end

  def test_searches_see_only_the_host_process
    other = start_other
    saved = S.get_caption
    caption = W.get_caption(other.main)
    S.set_caption(caption) # both instances show the same caption
    class_name = W.get_class_name(@main)
    [
      [[caption], @main],
      [[caption.upcase], nil],
      [[caption.upcase, true, false], @main],
      [["#{caption} and more", false], @main],
      [["no such caption", false], nil]
    ].each do |args, expected|
      found = S.find_window_by_caption(*args)
      expected.nil? ? assert_nil(found, args.inspect) : assert_equal(expected, found, args.inspect)
    end
    assert_equal @main, S.find_window_by_class_name(class_name)
    e = assert_raises(ArgumentError) { S.find_window_by_caption }
    assert_equal "Wrong number of arguments! Expected 1..3 arguments.", e.message
    assert_raises(TypeError) { S.find_window_by_class_name(5) }
  ensure
    S.set_caption(saved) if saved
  end

  def test_child_searches
    other = start_other
    view = "AfxFrameOrView140u"
    assert_equal @windows[:viewport], S.find_child_window_by_class_name(@main, view)
    assert_nil S.find_child_window_by_class_name(@main, "SysTabControl32"), "not a direct child"
    assert_equal @windows[:tab_control], S.find_child_window_by_class_name(@main, "systabcontrol32", true, true, false)
    assert_equal @windows[:tab_control], S.find_child_window_by_class_name(@main, "a SysTabControl32", 1, false)
    assert_nil S.find_child_window_by_class_name(other.main, view, true), "a parent of another process"
    assert_nil S.find_child_window_by_caption(nil, "")
    assert_nil S.find_child_window_by_caption(@main, "anything", true, false), "empty captions match no partial search"
    e = assert_raises(TypeError) { S.find_child_window_by_caption(2**40, "x") }
    assert_equal "Given handle does not reference a valid window!", e.message
    e = assert_raises(ArgumentError) { S.find_child_window_by_class_name(@main) }
    assert_equal "Wrong number of arguments! Expected 2..5 arguments.", e.message
  end

  def test_other_main_windows
    assert_equal [], S.get_other_main_windows
    shown = [start_other, start_other]
    start_other(visible: false)
    assert_equal shown.map(&:main).sort, S.get_other_main_windows
    refute_includes S.get_other_main_windows, @main
  end
end
