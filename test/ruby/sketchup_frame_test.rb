require_relative "test_helper"
OrvenTest.boot(version: 17)

# The host's main window in and out of full screen, maximized, minimized and restored, its menu bar and
# the viewport's border and client rectangle. Every state is read back from the windows through Win32
# (ORVEN::Window), as a script would see it.
class SketchupFrameTest < Minitest::Test
  include OrvenTest
  S = ORVEN::Sketchup
  W = ORVEN::Window
  GWL_STYLE = -16
  GWL_EXSTYLE = -20
  WS_MAXIMIZE = 0x01000000
  WS_DLGFRAME = 0x00400000
  WS_CAPTION = 0x00C00000
  WINDOWED_STYLE = 0x14CFC000
  FULL_SCREEN_STYLE = 0x1503C000 # as entered, and shown again
  WS_EX_WINDOWEDGE = 0x100
  WS_EX_CLIENTEDGE = 0x200
  WS_EX_TRANSPARENT = 0x20
  WM_SIZE = 0x0005

  def setup
    @w = TestHost.windows
    @main = @w[:main]
    @frame = W.get_rect(@main)
  end

  # Whatever a test did, the next one starts from the framed, restored window of the same size.
  def teardown
    S.switch_full_screen(false, 0)
    W.show(@main, 9) if S.is_minimized? # SW_RESTORE
    W.show(@main, 9) if S.is_maximized?
    W.set_rect(@main, *@frame)
    S.set_menu_bar(true)
    S.set_viewport_border(false)
    TestHost.pump(20)
  end

  def style
    W.get_long(@main, GWL_STYLE)
  end

  def screen
    [0, 0, *ORVEN::Screen.resolution]
  end

  def test_the_module_functions_and_their_arities
    { switch_full_screen: -1, is_full_screen?: 0, maximize: 0, is_maximized?: 0, minimize: 0,
      is_minimized?: 0, restore: 0, is_restored?: 0, activate: 0, bring_to_top: 0, set_menu_bar: 1,
      is_menu_bar_set?: 0, set_viewport_border: 1, is_viewport_border_set?: 0, get_viewport_rect: 0,
      get_viewport_origin: 0, get_viewport_size: 0, get_viewport_center: 0 }.each do |name, arity|
      assert_equal arity, S.method(name).arity, name
    end
    error = assert_raises(ArgumentError) { S.switch_full_screen }
    assert_equal "Wrong number of arguments! Expected 1..3 arguments.", error.message
    assert_raises(ArgumentError) { S.switch_full_screen(true, 2, 1, 0) }
    assert_raises(TypeError) { S.switch_full_screen(true, "2") }
    assert_raises(TypeError) { S.switch_full_screen(true, 2, nil) }
    refute S.is_full_screen?, "a failed call changes nothing"
  end

  def test_entering_and_leaving_full_screen
    assert S.is_restored?
    assert_equal WINDOWED_STYLE, style, "the host's own frame, which leaving full screen gives back"
    assert S.switch_full_screen(true)
    assert S.is_full_screen?
    refute S.is_restored?
    refute S.is_maximized?
    assert_equal FULL_SCREEN_STYLE, style
    # Windows keeps WS_EX_WINDOWEDGE on a window that still had its frame when the extended style came.
    assert_equal 0, W.get_long(@main, GWL_EXSTYLE) & ~WS_EX_WINDOWEDGE
    assert_equal screen, W.get_rect(@main), "the nearest monitor is the only one"
    refute S.switch_full_screen(true), "already in full screen"

    assert S.switch_full_screen(false)
    refute S.is_full_screen?
    assert S.is_restored?
    assert_equal WINDOWED_STYLE, style
    # Written while the window has no frame yet, the saved WS_EX_WINDOWEDGE is dropped by Windows.
    assert_equal 0, W.get_long(@main, GWL_EXSTYLE) & ~WS_EX_WINDOWEDGE
    assert_equal @frame, W.get_rect(@main), "the saved placement is given back"
    refute S.switch_full_screen(false), "already framed"
  end

  def test_a_maximized_window_comes_back_as_the_restore_mode_says
    [[2, true], [0, false], [1, true], [7, true]].each do |restore_mode, maximized|
      assert S.maximize
      assert S.is_maximized?
      assert S.switch_full_screen(true, restore_mode)
      assert S.switch_full_screen(false, restore_mode), "restore mode #{restore_mode}"
      assert_equal maximized, S.is_maximized?, "restore mode #{restore_mode}"
      assert_equal !maximized, S.is_restored?, "restore mode #{restore_mode}"
      assert_equal WINDOWED_STYLE, style & ~WS_MAXIMIZE
      assert S.restore
    end
    assert_equal @frame, W.get_rect(@main)
  end

  def test_leaving_with_another_restore_mode_gives_back_the_saved_placement
    W.set_rect(@main, 40, 30, 840, 630)
    placement = W.get_placement(@main)
    assert S.switch_full_screen(true, 2, 0)
    assert S.switch_full_screen(false, 7)
    assert_equal WINDOWED_STYLE, style
    assert_equal placement, W.get_placement(@main)
    assert_equal [40, 30, 840, 630], W.get_rect(@main)

    assert S.switch_full_screen(true)
    assert S.switch_full_screen(false, 1), "restore mode 1 maximizes a window that was not"
    assert S.is_maximized?
  end

  def test_maximize_minimize_and_restore
    assert S.maximize
    refute S.maximize, "already maximized"
    assert S.restore
    assert S.is_restored?
    assert S.minimize
    assert S.is_minimized?
    refute S.minimize, "already minimized"
    refute S.restore, "a minimized window stays minimized"
    assert S.is_minimized?
    W.show(@main, 9) # SW_RESTORE

    assert S.switch_full_screen(true)
    assert S.maximize, "maximize leaves full screen"
    assert S.is_maximized?
    assert S.switch_full_screen(true)
    assert S.restore, "restore leaves full screen"
    assert S.is_restored?
    assert_equal @frame, W.get_rect(@main)
  end

  # SW_SHOWNA shows a minimized window without restoring it: Windows keeps it minimized, with the frame
  # of full screen, until the user restores it.
  def test_full_screen_from_a_minimized_window
    assert S.minimize
    assert S.switch_full_screen(true)
    assert S.is_full_screen?
    assert W.is_visible?(@main)
    assert S.switch_full_screen(false, 0)
    refute S.is_full_screen?
  end

  def test_one_caption_bit_is_enough_for_full_screen
    W.set_long(@main, GWL_STYLE, style & ~WS_DLGFRAME)
    assert S.is_full_screen?
    refute S.is_restored?
    refute S.is_maximized?
    refute S.switch_full_screen(true), "already in full screen"
    # Leaving a full screen the library did not enter writes the windowed frame.
    assert S.switch_full_screen(false, 0)
    assert_equal WINDOWED_STYLE, style
    assert_equal WS_CAPTION, style & WS_CAPTION
  end

  def test_activate_brings_the_main_window_to_the_top
    other = TestHost.create_window("other", 0x10C00000, 0, nil, [10, 10, 100, 100])
    W.set_active(other)
    assert S.activate
    assert_equal @main, W.get_active
    W.set_active(other)
    assert S.bring_to_top
    assert_equal @main, W.get_active
  ensure
    TestHost.destroy_window(other) if other
  end

  def test_menu_bar_off_and_on
    assert S.is_menu_bar_set?
    assert S.set_menu_bar(false)
    refute S.set_menu_bar(nil), "already off"
    refute S.is_menu_bar_set?
    assert_nil W.get_menu(@main)
    assert S.set_menu_bar(1)
    assert S.is_menu_bar_set?
    assert_equal @w[:menu_bar], W.get_menu(@main), "the same menu comes back"
    refute S.set_menu_bar(true)
  end

  def test_viewport_border_replaces_the_whole_extended_style
    viewport = S.get_viewport
    W.set_long(viewport, GWL_EXSTYLE, WS_EX_TRANSPARENT)
    refute S.is_viewport_border_set?
    refute S.set_viewport_border(false), "no border yet"
    assert S.set_viewport_border(true)
    assert_equal WS_EX_CLIENTEDGE, W.get_long(viewport, GWL_EXSTYLE)
    assert S.is_viewport_border_set?
    refute S.set_viewport_border(true)
    assert S.set_viewport_border(false)
    assert_equal 0, W.get_long(viewport, GWL_EXSTYLE)
  end

  def test_viewport_rectangle_origin_size_and_centre
    viewport = S.get_viewport
    left, top = W.screen_to_client(@main, *W.get_origin(viewport))
    W.set_rect(viewport, left, top, left + 801, top + 600)
    origin = W.client_to_screen(viewport, 0, 0)
    assert_equal origin, S.get_viewport_origin
    assert_equal [801, 600], S.get_viewport_size
    assert_equal origin + [origin[0] + 801, origin[1] + 600], S.get_viewport_rect
    assert_equal [400, 300], S.get_viewport_center

    # A sunken border takes two pixels on each side from the client area.
    assert S.set_viewport_border(true)
    assert_equal [origin[0] + 2, origin[1] + 2], S.get_viewport_origin
    assert_equal [797, 596], S.get_viewport_size
    assert_equal [398, 298], S.get_viewport_center
  end

  def test_observers_hear_of_the_changes_from_the_windows_themselves
    seen = []
    observer = Object.new
    %i[swo_on_switch_full_screen swo_on_maximize swo_on_restore swo_on_menu_bar_changed
       swo_on_viewport_border_changed].each do |name|
      observer.define_singleton_method(name) { |*args| seen << [name, *args] }
    end
    S.add_observer(observer)
    S.switch_full_screen(true)
    S.maximize
    S.restore
    S.set_menu_bar(false)
    S.set_menu_bar(true)
    S.set_viewport_border(true)
    assert_equal [[:swo_on_switch_full_screen, true], [:swo_on_switch_full_screen, false], [:swo_on_maximize],
                  [:swo_on_restore], [:swo_on_menu_bar_changed, false], [:swo_on_menu_bar_changed, true],
                  [:swo_on_viewport_border_changed, true]], seen
  ensure
    S.remove_observer(observer)
  end

  def test_the_host_sees_the_new_size
    # Full screen changes the frame through Win32 alone; the host's own procedure sees the new size.
    TestHost.clear_received
    assert S.switch_full_screen(true)
    assert TestHost.received(@main).any? { |m, _, _| m == WM_SIZE }
  end

  def test_the_old_picture_is_covered_while_the_frame_changes_on_the_simulation
    skip "needs the simulation" unless TestHost.simulated?
    TestHost.clear_fills
    client = [0, 0, *TestHost.client_rect(@main)[2, 2]]
    assert S.switch_full_screen(true)
    assert_equal [[@main, client, [16, 16, 16]]], TestHost.fills
    refute S.switch_full_screen(true)
    assert_equal 1, TestHost.fills.size, "nothing is painted when nothing changes"
  end

  def test_screen_modes_on_the_simulation
    skip "needs the simulation" unless TestHost.simulated?
    TestHost.set_monitors([[0, 0, 1920, 1080], [1920, -100, 3200, 924]])
    { 2 => [0, -100, 3200, 1080], 0 => [0, 0, 1920, 1080], 1 => [0, 0, 1920, 1080],
      5 => [0, 0, 1920, 1080] }.each do |screen_mode, rect|
      assert S.switch_full_screen(true, 2, screen_mode)
      assert_equal rect, W.get_rect(@main), "screen mode #{screen_mode}"
      assert S.switch_full_screen(false)
    end
    # The monitor nearest the window: the second one once the window is on it.
    W.set_rect(@main, 2000, 0, 2600, 500)
    assert S.switch_full_screen(true)
    assert_equal [1920, -100, 3200, 924], W.get_rect(@main)
  ensure
    TestHost.set_monitors([[0, 0, 1920, 1080]]) if TestHost.simulated?
  end
end
