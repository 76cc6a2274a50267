require_relative "test_helper"
OrvenTest.boot(version: 17)

# What the library's procedures and hooks tell observers, driven through the host's windows by real
# input (SendInput, SetCursorPos) and messages: previews that keep clicks, tab presses and keys from the
# host, events posted 10 ms after the host has handled a message, mouse enter, move and leave, the wheel,
# toolbar containers filling and emptying, the key arguments, and the menu shortcuts the library carries out
# while the menu bar is off.
class SketchupProceduresTest < Minitest::Test
  include OrvenTest
  S = ORVEN::Sketchup
  K = ORVEN::Keyboard
  WM_SIZE = 0x0005
  WM_ACTIVATE = 0x0006
  WM_LBUTTONDOWN = 0x0201
  WM_LBUTTONUP = 0x0202
  WM_KEYDOWN = 0x0100
  WM_CHAR = 0x0102
  WM_DEADCHAR = 0x0103
  WM_COMMAND = 0x0111
  LEFTDOWN = 0x0002
  LEFTUP = 0x0004
  WHEEL = 0x0800
  KEYUP = 0x0002
  VK_SHIFT = 0x10
  VK_CONTROL = 0x11
  VK_F1 = 0x70
  DOUBLE_CLICK_MS = 600

  def setup
    @windows = TestHost.windows
    @observers = []
    @events = []
    TestHost.pump(20)
    TestHost.clear_received
  end

  def teardown
    GC.stress = false
    @observers.each { |o| S.remove_observer(o) }
    TestHost.pump(20)
  end

  # An observer recording [callback, *arguments] of the given callbacks into @events; each answers what
  # `answers` gives for it (nil otherwise).
  def listen(*names, **answers)
    o = Object.new
    events = @events
    (names + answers.keys).each do |name|
      o.define_singleton_method(name) do |*args|
        events << [name, *args]
        answers[name]
      end
    end
    @observers << o
    S.add_observer(o)
    o
  end

  def screen_point(window, x, y)
    TestHost.client_to_screen(window, x, y)
  end

  def move_to(window, x, y)
    TestHost.set_cursor_pos(*screen_point(window, x, y))
    TestHost.pump(20)
  end

  # A press and a release, after the double-click time, so that the press is no double-click.
  def click
    TestHost.pump(DOUBLE_CLICK_MS)
    K.send_mouse_input(0, 0, 0, LEFTDOWN, 0)
    K.send_mouse_input(0, 0, 0, LEFTUP, 0)
    TestHost.pump(20)
  end

  def key(vk, scan, flags = 0)
    K.send_keyboard_input(vk, scan, flags, 0)
    TestHost.pump(20)
  end

  def host_got?(window, message)
    TestHost.received(window).any? { |m, _, _| m == message }
  end

  def names
    @events.map(&:first)
  end

  def test_a_consumed_click_never_reaches_the_host
    viewport = @windows[:viewport]
    [[1, false], [true, true], [nil, true]].each do |answer, reaches|
      o = listen(swp_on_lbutton_down: answer, swp_on_lbutton_up: answer)
      move_to(viewport, 30, 40)
      @events.clear
      TestHost.clear_received
      click
      assert_equal [[:swp_on_lbutton_down, 30, 40], [:swp_on_lbutton_up, 30, 40]], @events, "answer #{answer.inspect}"
      assert_equal reaches, host_got?(viewport, WM_LBUTTONDOWN), "answer #{answer.inspect}"
      S.remove_observer(o)
    end
  end

  def test_post_events_come_after_10_ms_with_arguments_the_collector_kept
    listen(:swo_on_caption_changed, :swo_on_post_caption_changed)
    caption = "Model \u00fc #{rand(1000)}"
    TestHost.set_window_text(@windows[:main], caption)
    assert_equal [[:swo_on_caption_changed, caption]], @events
    GC.start
    GC.compact if GC.respond_to?(:compact)
    pump_until { @events.size > 1 }
    assert_equal [[:swo_on_caption_changed, caption], [:swo_on_post_caption_changed, caption]], @events
  end

  # WM_ACTIVATE's low word says whether the main window was activated; the high word is set while the
  # window is minimized, also when it loses the activation.
  def test_focus_and_blur_follow_the_low_word_of_activation
    listen(:swo_on_focus, :swo_on_blur)
    { 1 => :swo_on_focus, 2 => :swo_on_focus, 0x10001 => :swo_on_focus, 0 => :swo_on_blur,
      0x10000 => :swo_on_blur }.each do |wparam, event|
      @events.clear
      TestHost.send_message(@windows[:main], WM_ACTIVATE, wparam, 0)
      assert_equal [[event]], @events, format("wParam 0x%X", wparam)
    end
  end

  def test_mouse_enter_move_and_leave
    viewport = @windows[:viewport]
    listen(:swp_on_mouse_enter, :swp_on_mouse_move, :swp_on_mouse_leave)
    # In and out first, whatever the mouse did before.
    move_to(viewport, 1, 1)
    move_to(@windows[:status_bar], 5, 5)
    TestHost.pump(600) # Windows notices the leave on a timer of its own
    @events.clear
    move_to(viewport, 10, 10)
    move_to(viewport, 12, 11)
    move_to(@windows[:status_bar], 5, 5)
    TestHost.pump(600)
    move_to(viewport, 20, 20)
    assert_equal [[:swp_on_mouse_enter, 10, 10], [:swp_on_mouse_move, 12, 11], [:swp_on_mouse_leave, 12, 11],
                  [:swp_on_mouse_enter, 20, 20]], @events.uniq
  end

  def test_wheel_direction
    viewport = @windows[:viewport]
    listen(:swp_on_mouse_wheel_rotate)
    move_to(viewport, 50, 60)
    [120, -120, 240].each { |delta| K.send_mouse_input(0, 0, delta & 0xFFFFFFFF, WHEEL, 0) }
    TestHost.pump(20)
    assert_equal [1, -1, 1].map { |d| [:swp_on_mouse_wheel_rotate, 50, 60, d] }, @events
  end

  def test_a_consumed_tab_press_swallows_its_release
    tabs = @windows[:tab_control]
    pages = Sketchup.active_model.pages
    %w[One Two].each do |name|
      pages.add(name)
      TestHost.add_scene_tab(name)
    end
    TestHost.pump(20)
    [[1, false], [0, true]].each do |answer, reaches|
      listen(swp_on_page_selected: answer)
      TestHost.set_cursor_pos(*TestHost.scene_tab_centre(1))
      TestHost.pump(20)
      @events.clear
      TestHost.clear_received
      click
      assert_equal [[:swp_on_page_selected, pages[0], pages[1], 0, 1]], @events
      assert_equal reaches, host_got?(tabs, WM_LBUTTONDOWN)
      assert_equal reaches, host_got?(tabs, WM_LBUTTONUP)
      S.remove_observer(@observers.pop)
      TestHost.send_message(tabs, 0x130C, 0, 0) # TCM_SETCURSEL back to the first tab
    end
  ensure
    2.times { TestHost.remove_scene_tab(0) }
  end

  def test_containers_filled_and_emptied
    container = @windows[:containers][2]
    listen(:swo_on_toolbar_container_filled, :swo_on_post_toolbar_container_filled,
           :swo_on_toolbar_container_emptied, :swo_on_post_toolbar_container_emptied)
    TestHost.dock_toolbar(2)
    TestHost.send_message(container, WM_SIZE, 0, (200 << 16) | 40) # the host makes room for it
    assert_empty @events
    pump_until { @events.size > 1 }
    assert_equal [[:swo_on_toolbar_container_filled, 3], [:swo_on_post_toolbar_container_filled, 3]], @events
    @events.clear
    TestHost.close_toolbars(2)
    TestHost.send_message(container, WM_SIZE, 0, 40)
    assert_empty @events
    pump_until { @events.size > 1 }
    assert_equal [[:swo_on_toolbar_container_emptied, 3], [:swo_on_post_toolbar_container_emptied, 3]], @events
  end

  def test_f1_held_down
    listen(:swp_on_key_down, :swp_on_key_extended, :swp_on_key_up)
    3.times { key(VK_F1, 0x3B) }
    key(VK_F1, 0x3B, KEYUP)
    assert_equal %i[swp_on_key_down swp_on_key_extended swp_on_key_extended swp_on_key_up], names
    assert_equal [["f1", 112, nil]], @events.map { |e| e[1..] }.uniq
  end

  def test_key_arguments
    listen(:swp_on_key_down)
    [[0x07, 0], [0x41, 0x1E]].each do |vk, scan|
      key(vk, scan)
      key(vk, scan, KEYUP)
    end
    key(VK_SHIFT, 0x2A)
    key(0x41, 0x1E)
    key(0x41, 0x1E, KEYUP)
    key(VK_SHIFT, 0x2A, KEYUP)
    assert_equal [[7, 7, nil], ["a", 0x41, "a"], ["shift", VK_SHIFT, nil], ["a", 0x41, "A"]], @events.map { |e| e[1..] }
  end

  # With a layout that has dead keys, ^ (Shift+6 on US-International) and then e give the host "ê" while a
  # key observer listens: the observer's texts leave the accent waiting for the host's own translation
  # (the text of e is already the accented letter the host will get).
  def test_dead_keys_reach_the_host_while_keys_are_observed
    skip "the keyboard layout is chosen on the simulation" unless TestHost.simulated?
    TestHost.set_keyboard_layout(:us_international)
    viewport = @windows[:viewport]
    ORVEN::Window.set_keyboard_focus(viewport)
    listen(:swp_on_key_down, :swp_on_key_up)
    TestHost.clear_received
    [[VK_SHIFT, 0x2A, 0], [0x36, 0x07, 0], [0x36, 0x07, KEYUP], [VK_SHIFT, 0x2A, KEYUP], [0x45, 0x12, 0],
     [0x45, 0x12, KEYUP]].each { |vk, scan, flags| key(vk, scan, flags) }
    typed = TestHost.received(viewport).select { |m, *| [WM_CHAR, WM_DEADCHAR].include?(m) }
    assert_equal [[WM_DEADCHAR, "^".ord], [WM_CHAR, "\u00ea".ord]], typed.map { |m, w, _| [m, w] }
    assert_equal [[:swp_on_key_down, "shift", VK_SHIFT, nil], [:swp_on_key_down, "6", 0x36, nil],
                  [:swp_on_key_down, "e", 0x45, "\u00ea"]], @events.select { |e| e[0] == :swp_on_key_down }
  ensure
    TestHost.set_keyboard_layout(:us) if TestHost.simulated?
  end

  def test_a_consumed_key_never_reaches_the_host
    # The key goes to whichever host window has the focus (a click on a tab takes it); other tests of the
    # same process may have given it to windows of their own.
    ORVEN::Window.set_keyboard_focus(@windows[:viewport])
    focusable = @windows.values_at(:viewport, :tab_control, :scenes_bar, :status_bar, :main)
    [[1, false], [true, true]].each do |answer, reaches|
      o = listen(swp_on_key_down: answer)
      TestHost.clear_received
      key(0x2E, 0x53, 1) # Delete, an extended key
      key(0x2E, 0x53, 1 | KEYUP)
      assert_equal reaches, focusable.any? { |w| host_got?(w, WM_KEYDOWN) }, "answer #{answer.inspect}"
      S.remove_observer(o)
    end
  end

  # While the menu bar is off the main window, the library carries out once, 10 ms after the key, a menu
  # shortcut that the host leaves undone (Ctrl+Z), and does not repeat one that the host's view carries out
  # itself (P); with the bar in place it carries out none.
  def test_shortcuts_carried_out_while_the_menu_bar_is_off
    main = @windows[:main]
    commands = ORVEN::Menu.get_commands(@windows[:menu_bar])
    undo = commands.fetch("Edit/Undo")
    push_pull = commands.fetch("Tools/Push/Pull")
    ORVEN::Window.set_keyboard_focus(@windows[:viewport])
    commands_after_keys = lambda do
      TestHost.clear_received
      key(VK_CONTROL, 0x1D)
      key(0x5A, 0x2C)
      key(0x5A, 0x2C, KEYUP)
      key(VK_CONTROL, 0x1D, KEYUP)
      key(0x50, 0x19)
      key(0x50, 0x19, KEYUP)
      TestHost.received(main).select { |message, *| message == WM_COMMAND }.map { |_, wparam, _| wparam }
    end
    assert_equal [push_pull], commands_after_keys.call, "menu bar in place"
    ORVEN::Window.set_menu(main, nil)
    assert_equal [undo, push_pull], commands_after_keys.call, "menu bar off"
  ensure
    ORVEN::Window.set_menu(main, @windows[:menu_bar])
  end

  def test_callbacks_under_gc_stress
    viewport = @windows[:viewport]
    listen(:swp_on_lbutton_down, :swp_on_key_down, :swo_on_caption_changed, :swo_on_post_caption_changed)
    move_to(viewport, 5, 6)
    GC.stress = true
    click
    key(0x42, 0x30)
    TestHost.set_window_text(@windows[:main], "stressed")
    pump_until { @events.size > 3 }
    GC.stress = false
    key(0x42, 0x30, KEYUP)
    assert_equal [[:swp_on_lbutton_down, 5, 6], [:swp_on_key_down, "b", 0x42, "b"],
                  [:swo_on_caption_changed, "stressed"], [:swo_on_post_caption_changed, "stressed"]], @events
  end
end
