require_relative "test_helper"
require "tmpdir"
OrvenTest.boot

# ORVEN::Window on windows of the test host's own: handle checks, searches, long values, input, placement,
# messages, point mapping, layered attributes, icons and background colours.
class WindowTest < Minitest::Test
  W = ORVEN::Window
  WS_POPUP = 0x80000000
  WS_CHILD = 0x40000000
  WS_VISIBLE = 0x10000000
  WS_BORDER = 0x800000
  WS_THICKFRAME = 0x40000
  WS_OVERLAPPEDWINDOW = 0xCF0000
  WS_EX_CLIENTEDGE = 0x200
  WS_EX_LAYERED = 0x80000
  GWLP_USERDATA = -21
  GCLP_HBRBACKGROUND = -10
  WM_USER = 0x400
  WM_GETICON = 0x7F
  WM_SETICON = 0x80
  ICON_SMALL = 0
  ICON_BIG = 1
  PM_REMOVE = 1
  INVALID = "Given handle does not reference a valid window!".freeze

  def setup
    @windows = []
    TestHost.pump
    TestHost.clear_received
  end

  def teardown
    @windows.reverse_each { |h| TestHost.destroy_window(h) if W.is_valid?(h) }
    TestHost.pump
  end

  def window(caption = "", style = WS_POPUP, ex_style = 0, parent = nil, rect = [100, 100, 200, 100])
    h = TestHost.create_window(caption, style, ex_style, parent, rect)
    refute_nil h, "the test window could not be created"
    @windows << h
    h
  end

  def dead_window
    h = TestHost.create_window("", WS_POPUP)
    TestHost.destroy_window(h)
    h
  end

  def test_handle_checks
    assert_raises(TypeError) { W.is_valid?(nil) }
    refute W.is_valid?(dead_window)
    assert W.is_valid?(window)
    refute W.is_visible?(nil)
    dead = dead_window
    calls = {
      is_visible?: [dead], get_caption: [dead], get_rect: [dead], set_long: [dead, GWLP_USERDATA, 1],
      send_message: [dead, WM_USER, 0, 0], is_child?: [window, dead], map_point: [nil, dead, 0, 0],
      set_layered_attributes: [dead, [1, 2, 3], 4, 2], set_parent: [window, dead]
    }
    calls.each do |name, args|
      error = assert_raises(TypeError, name) { W.public_send(name, *args) }
      assert_equal INVALID, error.message, name
    end
    # The new parent is checked before the window, whose conversion would fail differently.
    assert_equal INVALID, assert_raises(TypeError) { W.set_parent("no handle", dead) }.message
  end

  def test_child_windows
    parent = window("parent", WS_POPUP)
    child = window("", WS_CHILD, 0, parent)
    grandchild = window("", WS_CHILD, 0, child)
    assert_equal [child], W.get_child_windows(parent)
    assert_equal [child, grandchild], W.get_child_windows(parent, true)
    assert_equal [], W.get_child_windows(nil), "no top-level window has a null parent"
    assert_equal W.get_windows, W.get_windows(false)
    assert_includes W.get_windows, parent
    assert_includes W.get_thread_windows(W.get_thread_id(parent)), parent
    assert_includes W.get_process_windows(W.get_process_id(parent)), parent
    assert_raises(ArgumentError) { W.get_child_windows }
  end

  # For a null parent Windows documents the walk of EnumWindows and the simulation walks every window below
  # the desktop; Wine walks none.
  def test_child_windows_of_no_parent_on_the_simulation
    skip "Wine enumerates no window for a null parent" unless TestHost.simulated?
    parent = window("parent", WS_POPUP)
    grandchild = window("", WS_CHILD, 0, window("", WS_CHILD, 0, parent))
    all = W.get_child_windows(nil, true)
    assert_includes all, parent
    assert_includes all, grandchild
  end

  def test_searches
    target = window("Orven Quokka")
    window("", WS_POPUP)  # an empty caption lies in every text, but matches no partial search
    assert_equal target, W.find_window_by_caption("Orven Quokka")
    assert_nil W.find_window_by_caption("orven quokka")
    assert_equal target, W.find_window_by_caption("orven quokka", true, false)
    assert_equal target, W.find_window_by_caption("the Orven Quokka sleeps", false)
    assert_equal target, W.find_window_by_caption("THE ORVEN QUOKKA", false, false)
    assert_nil W.find_window_by_caption("the Orven Quokk", false)
    assert_nil W.find_window_by_caption("zzqx nothing here", false)

    parent = window("", WS_POPUP)
    child = window("Inner", WS_CHILD, 0, parent)
    grandchild = window("Deep", WS_CHILD, 0, child)
    assert_equal child, W.find_child_window_by_class_name(parent, "testhostwindow", false, true, false)
    assert_nil W.find_child_window_by_class_name(parent, "testhostwindow", false, true, true)
    assert_nil W.find_child_window_by_caption(parent, "Deep")
    assert_equal grandchild, W.find_child_window_by_caption(parent, "Deep", true)
    assert_equal grandchild, W.find_child_window_by_caption(parent, "go Deep", true, false)
    assert_equal "TestHostWindow", W.get_class_name(child)
    error = assert_raises(ArgumentError) { W.find_child_window_by_caption(parent) }
    assert_equal "Wrong number of arguments! Expected 2..5 arguments.", error.message
  end

  def test_captions
    h = window("first")
    assert_equal "first", W.get_caption(h)
    assert W.set_caption(h, "zweite Überschrift")
    assert_equal "zweite Überschrift", W.get_caption(h)
    assert W.set_caption(h, "")
    assert_equal "", W.get_caption(h)
  end

  def test_long_values_keep_their_signedness
    h = window
    W.set_long(h, GWLP_USERDATA, 0)
    assert_equal 0, W.set_long(h, GWLP_USERDATA, 2**40 + 5)
    assert_equal 2**40 + 5, W.get_long(h, GWLP_USERDATA)
    W.set_long(h, GWLP_USERDATA, -2**40)
    assert_equal(-2**40, W.get_long(h, GWLP_USERDATA))
    assert_equal WS_POPUP, W.get_long(h, -16) & WS_POPUP

    # Class longs are unsigned: the class has 16 extra bytes.
    W.set_class_long(h, 8, -1)
    assert_equal 2**64 - 1, W.get_class_long(h, 8)
    assert_equal 2**64 - 1, W.set_class_long(h, 8, 7)
    assert_nil W.get_menu(h)
    refute_nil W.get_module_handle(h)
  end

  def test_enable_input_reports_the_previous_disabled_state
    h = window
    assert W.is_input_enabled(h)
    refute W.enable_input(h, true), "enabling an enabled window"
    refute W.enable_input(h, false), "disabling an enabled window"
    refute W.is_input_enabled(h)
    assert W.enable_input(h, nil), "disabling a disabled window"
    assert W.enable_input(h, 1), "enabling a disabled window"
    assert W.is_input_enabled(h)
  end

  def test_placement
    parent = window("", WS_POPUP, 0, nil, [0, 0, 600, 600])
    h = window("", WS_CHILD | WS_VISIBLE, 0, parent, [0, 0, 10, 10])
    assert W.set_placement(h, 1, 1, [10, 20], [30, 40], [50, 60, 250, 160])
    assert_equal [44, 0, 1, [10, 20], [30, 40], [50, 60, 250, 160]], W.get_placement(h)
    assert_equal [50, 60], W.get_origin(h)
    assert_equal [200, 100], W.get_size(h)
    assert W.is_restored?(h)

    dead = dead_window
    cases = [[{}, [0, 0], [0, 0, 1, 1], "min_pt"], [[0, 0], { a: 1 }, [0, 0, 1, 1], "max_pt"],
             [[0, 0], [0, 0], "0 0 1 1", "rect"]]
    cases.each do |min_pt, max_pt, rect, name|
      error = assert_raises(TypeError) { W.set_placement(dead, 0, 1, min_pt, max_pt, rect) }
      assert_equal "Expected an array for the '#{name}' parameter!", error.message
    end
    assert_equal INVALID, assert_raises(TypeError) { W.set_placement(dead, 0, 1, [0, 0], [0, 0], [0, 0, 1, 1]) }.message
    assert_raises(TypeError) { W.set_placement(h, 0, 1, [0], [0, 0], [0, 0, 1, 1]) }
  end

  def test_geometry
    h = window("", WS_POPUP | WS_VISIBLE, 0, nil, [100, 100, 300, 200])
    assert_equal [100, 100, 400, 300], W.get_rect(h)
    assert_equal [0, 0, 300, 200], W.get_client_rect(h)
    assert W.set_rect(h, 10, 20, 110, 70, false)
    assert_equal [10, 20, 110, 70], W.get_rect(h)
    assert W.set_origin(h, 5, 6)
    assert W.set_size(h, 40, 30, false)
    assert_equal [5, 6, 45, 36], W.get_rect(h)
    assert W.move(h, 1, 2, 3, 4)
    assert_equal [1, 2, 4, 6], W.get_rect(h)
    refute W.set_origin(nil, 1, 2), "Windows has no window to move"
    # Border and edge widths are the same on every system; caption and menu heights are not.
    assert_equal [-1, -1, 11, 11], W.adjust_rect([0, 0, 10, 10], WS_POPUP | WS_BORDER, 0, false)
    assert_equal [-2, -2, 12, 12], W.adjust_rect([0, 0, 10, 10], WS_CHILD, WS_EX_CLIENTEDGE, nil)
    left, top, right, bottom = W.adjust_rect([0, 0, 0, 0], WS_POPUP, 0, true)
    assert_equal [0, 0, 0], [left, right, bottom]
    assert_operator top, :<, 0, "a menu bar takes a row above the client area"
    error = assert_raises(TypeError) { W.adjust_rect(nil, 0, 0, false) }
    assert_equal "Expected an array for the 'rect' parameter!", error.message
    assert_raises(TypeError) { W.adjust_rect([0, 0, 0], 0, 0, false) }
    error = assert_raises(ArgumentError) { W.set_rect(h, 1, 2, 3) }
    assert_equal "Wrong number of arguments! Expected 5..6 arguments.", error.message
  end

  def test_set_rect_activates_only_when_asked
    a = window("", WS_POPUP | WS_VISIBLE)
    b = window("", WS_POPUP | WS_VISIBLE)
    W.set_active(a)
    assert W.is_active?(a)
    assert W.set_rect(b, 0, 0, 50, 50, false)
    assert W.is_active?(a), "a sixth argument false leaves activation alone"
    assert W.set_rect(b, 0, 0, 60, 60)
    assert W.is_active?(b), "five arguments activate"
    assert_equal b, W.get_active
  end

  def test_resizeable_and_show
    h = window("", WS_OVERLAPPEDWINDOW)
    assert_equal 0, W.show(h, 1), "the window was hidden"
    assert W.is_visible?(h)
    assert W.is_resizeable(h)
    refute W.set_resizeable(h, true), "already resizeable"
    assert W.set_resizeable(h, false, false)
    refute W.is_resizeable(h)
    refute_equal 0, W.show(h, 6)
    assert W.is_minimized?(h)
    W.show(h, 3)
    assert W.is_maximized?(h)
    refute W.is_restored?(h)
    W.show(h, 9)
    assert W.is_restored?(h)
  end

  def test_messages
    h = window
    TestHost.pump
    assert_nil W.peek_message(h, 0, 0, PM_REMOVE), "an empty queue"
    refute W.peek_message2(h, 0, 0, PM_REMOVE)
    assert W.post_message(h, WM_USER + 1, 2, -3)
    message = W.peek_message(h, WM_USER, WM_USER + 5, PM_REMOVE)
    assert_equal [h, WM_USER + 1, 2, -3], message[0, 4]
    assert_kind_of Integer, message[4]
    assert_equal 2, message[5].size
    assert_nil W.peek_message(h, 0, 0, PM_REMOVE)

    TestHost.clear_received
    W.send_message(h, WM_USER + 7, -1, -1)
    assert_equal [[WM_USER + 7, 2**64 - 1, -1]], TestHost.received(h).select { |m| m[0] == WM_USER + 7 }
    assert_equal 0, W.send_message(h, WM_GETICON, ICON_BIG, 0)
  end

  def test_map_point
    h = window("", WS_POPUP, 0, nil, [100, 50, 200, 200])
    assert_equal [90, 30], W.map_point(nil, h, 190, 80), "from the screen"
    assert_equal [90, 30], W.screen_to_client(h, 190, 80)
    assert_equal [190, 80], W.map_point(h, nil, 90, 30)
    assert_equal [190, 80], W.client_to_screen(h, 90, 30)
    assert_equal [1, 2], W.map_point(nil, nil, 1, 2)
  end

  def test_layered_attributes
    plain = window
    refute W.set_layered_attributes(plain, [1, 2, 3], 4, 3), "the window must already be layered"
    assert_equal [[0, 0, 0], 0, 0], W.get_layered_attributes(plain)

    h = window("", WS_POPUP, WS_EX_LAYERED)
    cases = [
      [[255, 0, 0], 128, [[255, 0, 0], 128, 3]],            # red in the low byte: colour reference 0x0000FF
      [0x0000FF, 128, [[255, 0, 0], 128, 3]],
      [["\xFF".b, 0, "A"], "\x80".b, [[255, 0, 65], 128, 3]],   # a String gives its first byte
      [[256 + 7, -1, 0], 511, [[7, 255, 0], 255, 3]],       # the low 8 bits of an int32
    ]
    cases.each do |key, alpha, expected|
      assert W.set_layered_attributes(h, key, alpha, 3), key.inspect
      assert_equal expected, W.get_layered_attributes(h), key.inspect
    end
    # Flags 1, the colour key alone: the alpha given is not taken and the window keeps the one it had.
    assert W.set_layered_attributes(h, [0, 0, 0], 128, 3)
    assert W.set_layered_attributes(h, 0x00FF00, 0x1FF, 1)
    assert_equal [[0, 255, 0], 128, 1], W.get_layered_attributes(h)
  end

  def test_icon
    h = window
    with_icon_file do |good, dir|
      File.binwrite(File.join(dir, "bad.ico"), "no icon here")
      assert W.set_icon(h, good)
      refute_equal 0, W.send_message(h, WM_GETICON, ICON_BIG, 0)
      refute W.set_icon(h, File.join(dir, "bad.ico"))
      refute W.set_icon(h, File.join(dir, "missing.ico"))
    end
  end

  def test_background_color
    h = window("", WS_POPUP | WS_VISIBLE)
    assert_nil W.set_background_color(h, "red", :ignored)
    assert_equal [255, 0, 0], TestHost.brush_color(W.get_class_long(h, GCLP_HBRBACKGROUND))
    assert_nil W.set_background_color(h, Sketchup::Color.new(1, 2, 3))
    assert_equal [1, 2, 3], TestHost.brush_color(W.get_class_long(h, GCLP_HBRBACKGROUND))
    assert_nil W.set_background_color(nil, [1, 2, 3]), "no class takes the brush of the null window"
    error = assert_raises(ArgumentError) { W.set_background_color(h) }
    assert_equal "Wrong number of arguments! Expected 2..3 arguments.", error.message
  end

  # A script that animates a window's colour and icon: each brush and icon the library replaces goes, the
  # one in use stays.
  def test_replaced_brushes_and_icons_are_freed
    h = window("", WS_POPUP | WS_VISIBLE)
    with_icon_file do |icon|
      W.set_background_color(h, [0, 0, 0])
      W.set_icon(h, icon)
      before = [live(:brushes), live(:icons)]
      50.times do |i|
        W.set_background_color(h, [i, 2 * i, 3 * i])
        assert W.set_icon(h, icon)
      end
      assert_equal before, [live(:brushes), live(:icons)], "brushes and icons after 50 changes"
      assert_equal [49, 98, 147], TestHost.brush_color(W.get_class_long(h, GCLP_HBRBACKGROUND))
      refute_equal 0, W.send_message(h, WM_GETICON, ICON_BIG, 0)
    end
  end

  # The library frees only what it put in place itself and still finds there.
  def test_brushes_taken_over_by_others_are_left_alone
    h = window("", WS_POPUP | WS_VISIBLE)
    W.set_background_color(h, "red")
    taken = W.set_class_long(h, GCLP_HBRBACKGROUND, 0) # another program takes the brush out
    W.set_background_color(h, "lime")
    assert_equal [255, 0, 0], TestHost.brush_color(taken), "replaced after somebody took it out"
    W.set_class_long(h, GCLP_HBRBACKGROUND, taken) # and puts it back
    W.set_background_color(h, "blue")
    assert_equal [255, 0, 0], TestHost.brush_color(taken), "put back by somebody else"
  end

  def test_icons_shared_by_others_are_left_alone
    first = window
    second = window
    with_icon_file do |icon|
      W.set_icon(first, icon)
      shared = W.send_message(first, WM_GETICON, ICON_BIG, 0)
      # Another program gives it to a window of its own, as both icons (with the big one alone, Wine makes
      # a small icon of its own from it and frees that when a small icon comes).
      [ICON_SMALL, ICON_BIG].each { |slot| W.send_message(second, WM_SETICON, slot, shared) }
      start = live(:icons)
      W.set_icon(second, icon)
      assert_operator live(:icons), :>, start, "the first window's icon is not the second's to free"
      held = live(:icons)
      W.set_icon(first, icon)
      assert_equal held, live(:icons), "no window holds the shared icon any more"
    end
  end

  def test_the_null_window_is_not_closed_and_takes_no_icon
    with_icon_file do |icon|
      before = live(:icons)
      [nil, 0].each do |null|
        assert_equal false, W.close(null), null.inspect
        assert_equal false, W.set_icon(null, icon), null.inspect
        # The null window is not the whole desktop: nothing is refreshed.
        assert_equal false, W.refresh(null), null.inspect
      end
      assert_equal before, live(:icons), "no icon loaded"
    end
  end

  def test_relations_and_identity
    parent = window("", WS_POPUP | WS_VISIBLE)
    child = window("", WS_CHILD | WS_VISIBLE, 0, parent)
    assert W.is_child?(child, parent)
    refute W.is_child?(parent, child)
    assert_equal parent, W.get_parent(child)
    assert_equal parent, W.get_ancestor(child, 1)
    assert_equal child, W.get_related(parent, 5)
    other = window("", WS_POPUP | WS_VISIBLE)
    assert_equal parent, W.set_parent(child, other)
    assert_equal other, W.get_parent(child)
    assert_equal other, W.set_active(parent)
    assert_equal parent, W.get_keyboard_focus
    inner = window("", WS_CHILD | WS_VISIBLE, 0, parent)
    assert_equal parent, W.set_keyboard_focus(inner)
    assert_equal inner, W.get_keyboard_focus
    assert W.is_unicode?(parent)
    assert_equal Process.pid, W.get_process_id(parent)
    main = TestHost.windows[:main]
    # Other tests of the same process may have changed the host's caption.
    assert_equal main, W.find_window_by_caption(W.get_caption(main))
    path = W.get_executable_path(parent)
    refute_includes path, "\\"
    assert path.end_with?(W.get_executable_name(parent))
  end

  def test_close_and_refresh
    h = window("", WS_POPUP | WS_VISIBLE)
    assert W.refresh(h)
    assert W.is_input_enabled(h), "refresh gives back the enabled state"
    assert W.bring_to_top(h)
    assert W.close(h)
    refute W.is_valid?(h), "SC_CLOSE reaches DefWindowProc, which destroys the window"
  end

  private

  # Brushes or icons alive in the process, as the system counts them: the simulation counts each kind;
  # Windows counts brushes among its GDI objects and icons among its USER objects (Wine, which reports no
  # USER objects, among its GDI objects, as the bitmaps each icon holds).
  def live(kind)
    counts = TestHost.object_counts
    count =
      if TestHost.simulated? then counts.fetch(kind)
      elsif kind == :icons then counts[:user_objects] || counts[:gdi_objects]
      else counts[:gdi_objects]
      end
    skip "this system reports no count of its #{kind}" if count.nil?
    count
  end

  def with_icon_file
    Dir.mktmpdir do |dir|
      file = File.join(dir, "icon.ico")
      File.binwrite(file, icon_bytes)
      yield file, dir
    end
  end

  # A 16 x 16 icon of 32 bits per pixel.
  def icon_bytes
    image = [40, 16, 32, 1, 32, 0, 16 * 16 * 4 + 64, 0, 0, 0, 0].pack("VVVvvVVVVVV") + ("\0" * (16 * 16 * 4 + 64))
    [0, 1, 1].pack("vvv") + [16, 16, 0, 0, 1, 32, image.bytesize, 22].pack("CCCCvvVV") + image
  end
end
