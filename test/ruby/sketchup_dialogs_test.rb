require_relative "test_helper"
OrvenTest.boot(version: 17)
require_relative "dialogs_helper"

# ORVEN::Sketchup's dialogs, trays and floating toolbars on a host whose trays are docking panes of its
# frame (16 and later): listing them, hiding and showing exactly what was hidden, closing them, and the
# windows that scripts exclude. Each test closes what it opened; the hidden sets are emptied by showing.
class SketchupDialogsTest < Minitest::Test
  include OrvenTest
  include DialogsHelper
  WM_SYSCOMMAND = 0x0112
  SC_CLOSE = 0xF060
  GA_PARENT = 1
  TOP_PANE = 0
  RIGHT_PANE = 3

  def dialog(title = "Plug-in", class_name = "#32770", visible = true)
    opened(TestHost.open_dialog(title, class_name, visible))
  end

  def floating_tray(visible = true, dialog_content = false)
    opened(*TestHost.float_tray(visible, dialog_content))
  end

  def docked_tray(pane, visible = true)
    opened(TestHost.dock_tray(pane, visible))
  end

  def toolbar(visible = true)
    opened(TestHost.float_toolbar(visible))
  end

  def pane_rect(index)
    TestHost.window_rect(@windows[:tray_panes][index])
  end

  def test_arities
    { show_dialogs: 1, close_dialogs: 0, include_dialog: 1, ignore_dialog: 1, show_trays: 1, close_trays: 0,
      show_toolbars: 1, close_toolbars: 0, include_toolbar: 1, ignore_toolbar: 1, get_dialogs: 0,
      get_active_dialogs: 0, get_visible_dialogs: 0, get_toolbars: 0, get_active_toolbars: 0,
      get_visible_toolbars: 0 }.each { |name, arity| assert_equal arity, S.method(name).arity, name }
  end

  def test_lists_by_kind_and_visibility
    shown = dialog
    hidden = dialog("Hidden", "QWidget", false)
    qt_tool = dialog("Tool", "QTool")
    floating_frame, = floating_tray
    hidden_frame, = floating_tray(false, true)
    docked = docked_tray(RIGHT_PANE)
    stacked = docked_tray(RIGHT_PANE, false)
    # A hidden docked tray that no longer lines up with its pane is not stacked.
    moved = docked_tray(TOP_PANE, false)
    pane = TestHost.window_rect(@windows[:tray_panes][TOP_PANE])
    W.move(moved, 0, 0, pane[2] - pane[0], 10)
    bar, = toolbar
    hidden_bar = toolbar(false)
    # Not a dialog: a window of another class, however it is titled.
    opened(TestHost.create_window("#32770", 0))

    assert_equal [shown, hidden, qt_tool, floating_frame, hidden_frame, docked, stacked, moved].sort, S.get_dialogs
    visible = [shown, qt_tool, floating_frame, docked, stacked].sort
    assert_equal visible, S.get_visible_dialogs
    assert_equal visible, S.get_active_dialogs
    # A mini frame holding a tray is a tray, not a toolbar.
    assert_equal [bar, hidden_bar].sort, S.get_toolbars
    assert_equal [bar], S.get_visible_toolbars
    assert_equal [bar], S.get_active_toolbars
  end

  def test_hiding_and_showing_brings_back_exactly_the_hidden_ones
    kept, closed, ignored = dialog("Kept"), dialog("Closed"), dialog("Ignored")
    never_shown = dialog("Never shown", "#32770", false)
    floating_frame, floating = floating_tray
    docked = docked_tray(RIGHT_PANE)
    slider = opened(TestHost.add_slider)
    extent = pane_rect(RIGHT_PANE)
    assert_operator extent[2], :>, extent[0], "the pane is open"

    # Three dialogs and two trays; the pane and the slider are hidden too but not counted.
    assert_equal 5, S.show_dialogs(false)
    assert_equal [false] * 6, visible?(kept, closed, ignored, floating_frame, docked, slider)
    assert_equal [extent[2], extent[1], extent[2], extent[3]], pane_rect(RIGHT_PANE)
    assert_empty S.get_visible_dialogs
    assert_equal [kept, closed, ignored, floating_frame, docked].sort, S.get_active_dialogs

    TestHost.destroy_window(closed)
    assert S.ignore_dialog(ignored)
    assert_equal 3, S.show_dialogs(true)
    assert_equal [true, false, false, true, true, true, true],
                 visible?(kept, ignored, never_shown, floating_frame, floating, docked, slider)
    assert_equal extent, pane_rect(RIGHT_PANE)
    assert_equal 0, S.show_dialogs(true)
  ensure
    S.include_dialog(ignored)
  end

  def test_hiding_twice_remembers_both
    first = dialog("First")
    assert_equal 1, S.show_dialogs(false)
    second = dialog("Second")
    assert_equal 1, S.show_dialogs(false)
    assert_equal 2, S.show_dialogs(true)
    assert_equal [true, true], visible?(first, second)
  end

  def test_trays_alone
    floating_frame, = floating_tray
    docked = docked_tray(TOP_PANE)
    plain = dialog
    assert_equal 2, S.show_trays(false)
    assert_equal [false, false, true], visible?(floating_frame, docked, plain)
    assert_equal 0, S.show_trays(false)
    assert_equal 2, S.show_trays(true)
    assert_equal [true, true], visible?(floating_frame, docked)
  end

  def test_closing_forgets_hidden_trays_and_sliders_but_not_the_pane_extents
    hidden_first = dialog("Hidden first")
    floating_frame, = floating_tray
    docked = docked_tray(RIGHT_PANE)
    slider = opened(TestHost.add_slider)
    extent = pane_rect(RIGHT_PANE)
    assert_operator extent[2], :>, extent[0], "the pane is open"
    S.show_dialogs(false)
    shown_later = dialog("Shown later")
    TestHost.clear_received

    # The hidden dialog and the visible one, then the two trays of the hidden set.
    assert_equal 4, S.close_dialogs
    # The floating tray is closed at once, the docked one hidden; dialogs close when their requests arrive.
    refute W.is_valid?(floating_frame)
    assert W.is_valid?(docked)
    pump_until { !W.is_valid?(hidden_first) && !W.is_valid?(shown_later) }
    assert_includes TestHost.received(shown_later), [WM_SYSCOMMAND, SC_CLOSE, 0]

    assert_equal 0, S.show_trays(true)
    assert_equal [false, false], visible?(docked, slider)
    assert_equal extent, pane_rect(RIGHT_PANE)
  end

  def test_close_trays_hides_docked_and_closes_floating
    floating_frame, = floating_tray
    docked = docked_tray(TOP_PANE)
    assert_equal 2, S.close_trays
    refute W.is_valid?(floating_frame)
    refute W.is_visible?(docked)
    assert_equal 0, S.close_trays
  end

  def test_ignored_dialogs_and_toolbars
    desktop = W.get_ancestor(@windows[:main], GA_PARENT)
    [[:dialog, dialog], [:toolbar, toolbar]].each do |kind, window|
      ignore, include = S.method("ignore_#{kind}"), S.method("include_#{kind}")
      assert ignore.call(window), kind
      assert ignore.call(window), "#{kind} again"
      refute_includes S.send("get_#{kind}s"), window
      refute ignore.call(nil), kind
      refute ignore.call(desktop), "#{kind} of another process"
      dead = TestHost.create_window("dead", 0)
      TestHost.destroy_window(dead)
      error = assert_raises(TypeError) { ignore.call(dead) }
      assert_equal "Given handle does not reference a valid window!", error.message
      assert_raises(TypeError) { ignore.call("window") }
      refute include.call(dead), "never ignored"
      refute include.call(nil)
      assert include.call(window), kind
      refute include.call(window), "#{kind} again"
    end
  end

  def test_ignored_dialogs_are_left_alone_but_trays_are_not
    ignored = dialog("Ignored")
    floating_frame, = floating_tray
    assert S.ignore_dialog(ignored)
    assert S.ignore_dialog(floating_frame)
    assert_equal [floating_frame], S.get_dialogs
    assert_equal 1, S.show_dialogs(false)
    assert_equal [true, false], visible?(ignored, floating_frame)
    assert_equal 1, S.show_dialogs(true)
    assert_equal 1, S.close_dialogs
    TestHost.pump(10)
    assert W.is_valid?(ignored)
  ensure
    S.include_dialog(ignored)
    S.include_dialog(floating_frame)
  end

  def test_hidden_toolbars_come_after_the_visible_ones
    first, second, third = toolbar, toolbar, toolbar
    assert_equal 3, S.show_toolbars(false)
    later = toolbar
    assert_equal [later] + [first, second, third].sort, S.get_active_toolbars
    TestHost.destroy_window(second)
    assert_equal [later] + [first, third].sort, S.get_active_toolbars
    assert_equal [later], S.get_visible_toolbars

    assert_equal 2, S.show_toolbars(true)
    assert_equal [later, first, third].sort, S.get_active_toolbars
    assert_equal 0, S.show_toolbars(true)
  end

  def test_close_toolbars
    hidden, shown = toolbar, toolbar
    assert S.ignore_toolbar(shown)
    S.show_toolbars(false)
    assert S.include_toolbar(shown)
    visible = toolbar
    TestHost.clear_received
    assert_equal 3, S.close_toolbars
    pump_until { [hidden, shown, visible].none? { |h| W.is_valid?(h) } }
    assert_equal [[WM_SYSCOMMAND, SC_CLOSE, 0]], TestHost.received(visible).select { |m| m[0] == WM_SYSCOMMAND }
  end
end
