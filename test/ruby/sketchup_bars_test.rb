require_relative "test_helper"
OrvenTest.boot(version: 17)

# The status bar, the scenes bar and its tabs, and the four toolbar containers: shown, hidden, fitted to
# their toolbars and queried. The host lays itself out again (WM_SIZE 0, 0) when asked to refresh.
class SketchupBarsTest < Minitest::Test
  include OrvenTest
  S = ORVEN::Sketchup
  W = ORVEN::Window
  GWL_STYLE = -16
  WS_VISIBLE = 0x10000000
  WM_SIZE = 0x0005
  TCM_GETCURSEL = 0x130B
  TOP, BOTTOM, LEFT, RIGHT = 0, 1, 2, 3

  def setup
    @w = TestHost.windows
    @main = @w[:main]
    @containers = @w[:containers]
    @rects = @containers.map { |c| W.get_rect(c) }
    TestHost.clear_received
  end

  def teardown
    @containers.each_index { |i| TestHost.close_toolbars(i) }
    S.show_toolbar_container(6, true, false)
    @containers.zip(@rects).each do |container, (left, top, right, bottom)|
      x, y = W.screen_to_client(@main, left, top)
      W.set_rect(container, x, y, x + right - left, y + bottom - top, false)
    end
    S.show_status_bar(true, false)
    TestHost.remove_scene_tab(0) while S.is_scenes_bar_filled?
    W.show(S.get_scenes_bar, 5) # SW_SHOW
    TestHost.pump(20)
  end

  def layouts
    TestHost.received(@main).count { |m, wparam, lparam| m == WM_SIZE && wparam.zero? && lparam.zero? }
  end

  def size(window)
    left, top, right, bottom = W.get_rect(window)
    [right - left, bottom - top]
  end

  def test_the_module_functions_and_their_arities
    { show_status_bar: -1, is_status_bar_visible?: 0, show_scenes_bar: -1, is_scenes_bar_visible?: 0,
      is_scenes_bar_filled?: 0, is_scenes_bar_empty?: 0, activate_scenes_bar_tab: 1, show_toolbar_container: -1,
      is_toolbar_container_visible?: 1, is_toolbar_container_filled?: 1,
      is_toolbar_container_empty?: 1 }.each do |name, arity|
      assert_equal arity, S.method(name).arity, name
    end
    [[:show_status_bar, [], "1..2"], [:show_status_bar, [1, 2, 3], "1..2"], [:show_scenes_bar, [], "1..2"],
     [:show_toolbar_container, [1], "2..3"], [:show_toolbar_container, [1, 2, 3, 4], "2..3"]].each do |name, args, range|
      error = assert_raises(ArgumentError) { S.send(name, *args) }
      assert_equal "Wrong number of arguments! Expected #{range} arguments.", error.message
    end
    assert_raises(TypeError) { S.show_toolbar_container("1", true) }
    assert_raises(TypeError) { S.activate_scenes_bar_tab(nil) }
  end

  def test_status_bar_changes_its_style_bit_and_refreshes_when_asked
    bar = S.get_status_bar
    assert S.is_status_bar_visible?
    refute S.show_status_bar(true), "already visible"
    assert_equal 0, layouts, "nothing changed, nothing laid out"
    assert S.show_status_bar(false)
    refute S.is_status_bar_visible?
    assert_equal 0, W.get_long(bar, GWL_STYLE) & WS_VISIBLE
    assert_equal 1, layouts
    assert S.show_status_bar(true, false)
    assert S.is_status_bar_visible?
    assert_equal 1, layouts, "no refresh asked"
  end

  def test_scenes_bar_is_shown_only_with_scenes
    assert S.is_scenes_bar_empty?
    refute S.is_scenes_bar_filled?
    assert S.show_scenes_bar(false), "an empty bar can be hidden"
    refute S.is_scenes_bar_visible?
    refute S.show_scenes_bar(true), "an empty bar is not shown"
    refute S.is_scenes_bar_visible?
    TestHost.add_scene_tab("Scene 1")
    assert S.is_scenes_bar_filled?
    assert S.show_scenes_bar(true, nil)
    assert S.is_scenes_bar_visible?
    refute S.show_scenes_bar(true)
    assert_equal 1, layouts, "refreshed once, when hidden"
  end

  def test_activating_a_scenes_tab
    refute S.activate_scenes_bar_tab(0), "no tabs"
    3.times { |i| TestHost.add_scene_tab("Scene #{i}") }
    tabs = @w[:tab_control]
    assert S.activate_scenes_bar_tab(2)
    assert_equal 2, TestHost.send_message(tabs, TCM_GETCURSEL, 0, 0)
    assert S.activate_scenes_bar_tab(3), "beyond the last tab"
    assert_equal 2, TestHost.send_message(tabs, TCM_GETCURSEL, 0, 0), "the selection stays"
  end

  def test_bar_values_of_the_queries
    [[:is_toolbar_container_visible?, 7], [:is_toolbar_container_filled?, 6],
     [:is_toolbar_container_empty?, 6]].each do |name, highest|
      [0, highest + 1, -1].each do |bar|
        error = assert_raises(TypeError) { S.send(name, bar) }
        assert_equal "Given bar value is invalid! Expected a Fixnum value between 1 and #{highest}.", error.message
      end
    end
    assert S.is_toolbar_container_visible?(7), "no container is filled"
    assert S.is_toolbar_container_empty?(6)
    refute S.is_toolbar_container_filled?(5)

    TestHost.dock_toolbar(LEFT)
    assert S.is_toolbar_container_filled?(3)
    assert S.is_toolbar_container_filled?(5)
    refute S.is_toolbar_container_filled?(6)
    assert S.is_toolbar_container_empty?(5)
    refute S.is_toolbar_container_empty?(6)
    assert S.show_toolbar_container(3, false)
    refute S.is_toolbar_container_visible?(7), "a filled container is hidden"
    assert S.is_toolbar_container_visible?(5)
    refute S.is_toolbar_container_visible?(6)
    assert S.is_toolbar_container_filled?(3), "a hidden container can be filled"
  end

  def test_hiding_and_showing_fit_the_left_container_to_its_toolbars
    left, top, = @rects[LEFT]
    toolbar = TestHost.dock_toolbar(LEFT)
    assert S.show_toolbar_container(3, false)
    refute W.is_visible?(@containers[LEFT])
    assert_equal [left, top, left, @rects[LEFT][3]], W.get_rect(@containers[LEFT]), "zero width at its left edge"
    assert S.show_toolbar_container(3, true)
    assert_equal W.get_rect(toolbar)[2], W.get_rect(@containers[LEFT])[2], "as wide as its toolbar reaches"
    assert_equal left, W.get_rect(@containers[LEFT])[0]
  end

  def test_showing_the_bottom_container_keeps_its_bottom_edge
    bottom = @rects[BOTTOM][3]
    assert S.show_toolbar_container(2, true), "a visible container is fitted again"
    assert_equal [size(@containers[BOTTOM])[0], 0], size(@containers[BOTTOM]), "no toolbar: no height"
    toolbar = TestHost.dock_toolbar(BOTTOM)
    assert S.show_toolbar_container(2, true)
    assert_equal size(toolbar)[1], size(@containers[BOTTOM])[1]
    assert_equal bottom, W.get_rect(@containers[BOTTOM])[3]
    refute S.show_toolbar_container(2, true), "already fitted"
  end

  def test_bar_values_of_show_are_clamped
    TestHost.dock_toolbar(TOP)
    assert S.show_toolbar_container(0, false, false), "0 is the top container"
    refute W.is_visible?(@containers[TOP])
    assert W.is_visible?(@containers[BOTTOM])
    assert S.show_toolbar_container(9, false, false), "9 is all four"
    assert(@containers.none? { |c| W.is_visible?(c) })
    assert_equal 0, layouts
  end

  def test_the_filled_containers_are_hidden_with_one_refresh
    TestHost.dock_toolbar(TOP)
    TestHost.dock_toolbar(RIGHT)
    assert S.show_toolbar_container(5, false)
    assert_equal [false, true, true, false], @containers.map { |c| W.is_visible?(c) }
    assert_equal 1, layouts
    refute S.show_toolbar_container(5, false), "nothing changes"
    assert_equal 2, layouts, "the refresh comes even so"
  end

  def test_older_hosts_only_show_and_hide_their_containers
    output, ok = OrvenTest.run_ruby(<<~RUBY)
      require "test_host"
      w = TestHost.boot(version: 8)
      require "#{OrvenTest::LIBRARY}"
      S = ORVEN::Sketchup
      left = w[:containers][2]
      TestHost.dock_toolbar(2)
      before = TestHost.window_rect(left)
      p [S.show_toolbar_container(3, false), ORVEN::Window.is_visible?(left), TestHost.window_rect(left) == before]
      p [S.show_toolbar_container(3, true), ORVEN::Window.is_visible?(left), TestHost.window_rect(left) == before]
      p S.show_toolbar_container(3, true)
    RUBY
    assert ok, output
    assert_equal "[true, false, true]\n[true, true, true]\nfalse\n", output
  end
end
