require_relative "test_helper"
OrvenTest.boot

# ORVEN::Cursor: the cursor's display state, position and clip rectangle, on the screen or relative to
# the host's viewport. The cursor belongs to the whole desktop, so every test leaves it shown, free and
# where it found it.
class CursorTest < Minitest::Test
  C = ORVEN::Cursor
  INT_MIN = -2**31
  INT_MAX = 2**31 - 1

  def setup
    @start = C.get_pos
    @windows = TestHost.windows
  end

  def teardown
    C.clear_clip
    C.show(true)
    C.set_pos(*@start)
  end

  # The viewport's client area on the screen, as Windows reports it.
  def viewport
    left, top = TestHost.client_to_screen(@windows[:viewport], 0, 0)
    _, _, width, height = TestHost.client_rect(@windows[:viewport])
    [left, top, left + width, top + height]
  end

  def screen
    [0, 0, *ORVEN::Screen.virtual_resolution]
  end

  # Windows cuts a clip rectangle to the screen. Wine's screen (1024 x 768 pixels) is smaller than the
  # host's window (1280 x 960), so there the viewport runs past the screen's right and bottom edges;
  # on the simulation's screen (1920 x 1080) it lies whole.
  def on_screen(rect)
    [[rect[0], 0].max, [rect[1], 0].max, [rect[2], screen[2]].min, [rect[3], screen[3]].min]
  end

  def reachable?(point)
    point.zip(screen[2, 2]).all? { |c, size| c >= 0 && c < size }
  end

  # A conversion that records that it ran.
  class Coordinate
    attr_reader :converted

    def to_int
      @converted = true
      10
    end
  end

  def test_the_module_functions_and_their_arities
    arities = { show: 1, is_visible?: 0, get_pos: -1, set_pos: -1, get_clip_rect: -1, set_clip_rect: -1,
                clip_to_main_window: 0, clip_to_viewport: 0, clear_clip: 0, is_main_window_target?: 0,
                is_viewport_target?: 0 }
    assert_equal arities.keys.sort, C.singleton_methods.sort
    arities.each { |name, arity| assert_equal arity, C.method(name).arity, name.to_s }
    [[:get_pos, [1, 2], "0..1"], [:get_clip_rect, [1, 2], "0..1"], [:set_pos, [1], "2..3"],
     [:set_pos, [1, 2, 3, 4], "2..3"], [:set_clip_rect, [1, 2, 3], "4..5"],
     [:set_clip_rect, [1, 2, 3, 4, 5, 6], "4..5"]].each do |name, args, range|
      error = assert_raises(ArgumentError, "#{name}#{args}") { C.public_send(name, *args) }
      assert_equal "Wrong number of arguments! Expected #{range} arguments.", error.message
    end
  end

  def test_the_mode_is_read_before_the_coordinates
    x = Coordinate.new
    assert_raises(TypeError) { C.set_pos(x, 0, "2") }
    refute x.converted
    assert_raises(TypeError) { C.set_clip_rect(x, 0, 0, 0, nil) }
    refute x.converted
    assert_raises(TypeError) { C.set_pos(0, "0") }
    assert_raises(RangeError) { C.set_pos(2**40, 0) }
    assert C.set_pos(x, 20)
    assert_equal [10, 20], C.get_pos
  end

  def test_hiding_and_showing_change_the_state_once
    assert C.is_visible?
    assert_equal [false, true], [C.show(true), C.is_visible?]
    assert_equal [true, false], [C.show(false), C.is_visible?]
    assert_equal [false, false], [C.show(nil), C.is_visible?]
    assert_equal [true, true], [C.show(0), C.is_visible?]
  end

  def test_position_on_the_screen_and_relative_to_the_viewport
    left, top, = viewport
    assert C.set_pos(100, 200)
    # Any mode but 2 is the screen.
    [[], [1], [3], [-1]].each { |mode| assert_equal [100, 200], C.get_pos(*mode), "mode #{mode}" }
    assert_equal [100 - left, 200 - top], C.get_pos(2)
    assert C.set_pos(0, 0, 2)
    assert_equal [[left, top], [0, 0]], [C.get_pos, C.get_pos(2)]
    assert C.set_pos(30, 40, 2.9)
    assert_equal [left + 30, top + 40], C.get_pos
    assert C.set_pos(5, 6, 3)
    assert_equal [5, 6], C.get_pos
  end

  def test_viewport_offsets_beyond_the_coordinate_range_stay_off_the_screen
    width, height = ORVEN::Screen.virtual_resolution
    assert C.set_pos(INT_MAX, INT_MAX, 2)
    assert_equal [width - 1, height - 1], C.get_pos
    assert C.set_pos(INT_MIN, INT_MIN, 2)
    assert_equal [0, 0], C.get_pos
    assert C.set_clip_rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 2)
    assert_equal screen, C.get_clip_rect
  end

  def test_clip_rectangle_on_the_screen_and_relative_to_the_viewport
    vp = viewport
    assert C.clear_clip
    assert_equal screen, C.get_clip_rect
    assert_equal vp, on_screen(vp) if TestHost.simulated?
    assert C.set_clip_rect(0, 0, 0, 0, 2)
    clip = on_screen(vp)
    assert_equal [clip, clip.zip(vp).map { |c, v| c - v }], [C.get_clip_rect, C.get_clip_rect(2)]
    assert C.set_clip_rect(10, 20, -300, -400, 2)
    clip = on_screen([vp[0] + 10, vp[1] + 20, vp[2] - 300, vp[3] - 400])
    assert_equal [clip, clip.zip(vp).map { |c, v| c - v }], [C.get_clip_rect(3), C.get_clip_rect(2)]
    assert_equal [10, 20, -300, -400], C.get_clip_rect(2) if TestHost.simulated?
    # The cursor is brought inside and kept there; the right and bottom edges lie outside.
    assert C.set_pos(1000, 1000)
    assert C.set_clip_rect(100, 150, 300, 200)
    assert_equal [[100, 150, 300, 200], [299, 199]], [C.get_clip_rect, C.get_pos]
    assert C.set_pos(0, 0)
    assert_equal [100, 150], C.get_pos
    # Windows refuses an inverted rectangle and keeps the one it has.
    refute C.set_clip_rect(300, 150, 100, 200)
    assert_equal [100, 150, 300, 200], C.get_clip_rect
    assert C.clip_to_viewport
    assert_equal on_screen(vp), C.get_clip_rect
    assert C.clip_to_main_window
    assert_equal on_screen(TestHost.window_rect(@windows[:main])), C.get_clip_rect
    assert C.clear_clip
    assert_equal screen, C.get_clip_rect
  end

  def test_viewport_target_includes_both_edges
    left, top, right, bottom = viewport
    points = [[[left, top], true], [[right, bottom], true], [[right, top], true], [[left - 1, top], false],
              [[right + 1, top], false], [[left, top - 1], false], [[left, bottom + 1], false]]
    # Under Wine the right and bottom edges lie off the screen, where the cursor cannot go.
    assert points.all? { |point, _| reachable?(point) } if TestHost.simulated?
    points.select { |point, _| reachable?(point) }.each do |point, inside|
      TestHost.set_cursor_pos(*point)
      assert_equal inside, C.is_viewport_target?, "cursor at #{point}"
    end
  end

  def test_main_window_target_is_the_window_itself
    main_left, main_top, main_right, = TestHost.window_rect(@windows[:main])
    left, top, right, bottom = viewport
    bar_left, bar_top, = TestHost.window_rect(@windows[:containers][0])
    # Over the main window's caption, over the viewport, over a bar of the main window.
    [[[(main_left + main_right) / 2, main_top + 5], true, false],
     [[(left + [right, screen[2]].min) / 2, (top + [bottom, screen[3]].min) / 2], false, true],
     [[bar_left + 5, bar_top + 5], false, false]].each do |point, main, view|
      TestHost.set_cursor_pos(*point)
      assert_equal [main, view], [C.is_main_window_target?, C.is_viewport_target?], "cursor at #{point}"
    end
  end

  def test_without_main_window_and_viewport_nothing_is_relative_to_them
    # The host's windows are gone before the library loads: there is nothing to clip to or to be
    # relative to, and no window under the cursor is the main window.
    output, ok = OrvenTest.run_ruby(<<~RUBY)
      require "test_host"
      TestHost.destroy_window(TestHost.boot(version: 17)[:main])
      require "#{OrvenTest::LIBRARY}"
      C = ORVEN::Cursor
      C.set_pos(0, 0)
      p [C.get_pos(2), C.get_clip_rect(2), C.set_pos(1, 1, 2), C.set_clip_rect(0, 0, 0, 0, 2)]
      p [C.clip_to_viewport, C.clip_to_main_window, C.is_viewport_target?, C.is_main_window_target?]
      p [C.get_pos, C.get_clip_rect == [0, 0, *ORVEN::Screen.virtual_resolution]]
    RUBY
    assert ok, output
    assert_equal "[nil, nil, false, false]\n[false, false, false, false]\n[[0, 0], true]\n", output
  end
end
