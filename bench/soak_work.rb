# The work of the soak run (bench/soak.rb): for each subsystem, the hot path that a plug-in drives all day,
# as a method that does `n` units of it. Each checks that the work was really done (events delivered,
# values read back, blocks run), so that a run which quietly stopped working cannot look clean.
require "fileutils"
require "tmpdir"

module SoakWork
  S = ORVEN::Sketchup
  W = ORVEN::Window
  R = ORVEN::Registry
  T = ORVEN::Timer
  G = ORVEN::Geometry

  WM_SIZE = 0x0005
  WM_MOUSEMOVE = 0x0200
  WM_LBUTTONDOWN = 0x0201
  WM_LBUTTONUP = 0x0202
  WM_MOUSEWHEEL = 0x020A
  MK_LBUTTON = 0x0001
  WS_POPUP = 0x80000000
  WS_VISIBLE = 0x10000000
  IDOK = 1
  BATCH = 1_000 # viewport events per batch: moves sent from C, then a click, a wheel turn and a resize

  # An observer that counts the moves it sees (the first move after the pointer came into the viewport
  # arrives as an enter).
  class MoveCounter
    attr_reader :moves

    def initialize
      @moves = 0
    end

    def swp_on_mouse_enter(_x, _y)
      @moves += 1
      nil
    end
  end

  # A tool that follows the cursor: it sees every move and click and takes the wheel for itself.
  class CursorTool < MoveCounter
    attr_reader :clicks

    def initialize
      super
      @clicks = 0
    end

    def swp_on_mouse_move(_x, _y)
      @moves += 1
      nil
    end

    def swp_on_lbutton_down(_x, _y)
      @clicks += 1
      nil
    end

    def swp_on_lbutton_up(_x, _y)
      nil
    end

    def swp_on_mouse_wheel_rotate(_x, _y, _direction)
      1
    end
  end

  # An overlay that swallows every other move and follows the viewport's size, after the host has seen it
  # too (a post event, delivered from a one-shot timer).
  class Overlay < MoveCounter
    attr_reader :sizes

    def initialize
      super
      @sizes = 0
    end

    def swp_on_mouse_move(x, _y)
      @moves += 1
      x.even? ? 1 : nil
    end

    def swo_on_viewport_size(_width, _height)
      nil
    end

    def swo_on_post_viewport_size(_width, _height)
      @sizes += 1
    end
  end

  module_function

  def check(condition, what)
    raise "the soak's work went wrong: #{what}" unless condition
  end

  def lparam(x, y)
    (y << 16) | x
  end

  # Runs the host's loop until the block answers true, for at most `seconds` of real time (message-box
  # threads and the Ruby threads of their blocks are real threads, on the simulation too).
  def pump_until(what, seconds = 10)
    deadline = Process.clock_gettime(Process::CLOCK_MONOTONIC) + seconds
    until yield
      check(Process.clock_gettime(Process::CLOCK_MONOTONIC) < deadline, "#{what} within #{seconds} s")
      TestHost.pump(1)
      Thread.pass
    end
  end

  # Viewport events through two observers: moves, clicks, wheel turns and resizes. n events.
  def viewport_events(n)
    viewport = TestHost.windows[:viewport]
    tool = CursorTool.new
    overlay = Overlay.new
    [tool, overlay].each { |o| check(S.add_observer(o), "observer added") }
    sent = 0
    moved = 0
    resized = 0
    while sent < n
      batch = [BATCH, n - sent].min
      moves = [batch - 4, 1].max
      TestHost.send_repeatedly(viewport, WM_MOUSEMOVE, 0, lparam(10 + sent % 300, 20 + sent % 200), moves)
      moved += moves
      if batch > moves
        TestHost.send_message(viewport, WM_LBUTTONDOWN, MK_LBUTTON, lparam(30, 40))
        TestHost.send_message(viewport, WM_LBUTTONUP, 0, lparam(30, 40))
        TestHost.send_message(viewport, WM_MOUSEWHEEL, 120 << 16, lparam(300, 300))
        TestHost.send_message(viewport, WM_SIZE, 0, lparam(640 + sent % 7, 480))
        resized += 1
      end
      sent += batch
      TestHost.pump(20) # the post events' timers
      forget_test_records
    end
    pump_until("the post events") { overlay.sizes == resized }
    check(tool.moves == moved && overlay.moves == moved, "both observers saw every move")
    check(tool.clicks == resized, "every click delivered")
  ensure
    [tool, overlay].each { |o| S.remove_observer(o) if o }
  end

  REGISTRY_KEY = "OrvenSoak".freeze
  REGISTRY_VALUES = [7, 4_000_000_000, "a setting", "\u00e9t\u00e9 \u263a", nil].freeze

  # Settings written and read back below the host's key. n writes and n reads.
  def registry(n)
    n.times do |i|
      path = "#{REGISTRY_KEY}\\value#{i % 50}"
      value = REGISTRY_VALUES[i % REGISTRY_VALUES.size]
      check(R.write(path, value), "registry write")
      check(R.read(path) == value, "registry value read back")
      check(R.get_values(REGISTRY_KEY)["value2"] == "a setting", "the key's values") if i % 1_000 == 999
    end
  end

  # Timers started and stopped, a few dozen running at any time, some firing between the stops: one-shot
  # timers end themselves, repeating ones run until stopped. n starts and n stops.
  def timers(n)
    running = []
    fired = 0
    n.times do |i|
      running << T.start(10, i.odd?) { |_count, _time| fired += 1 }
      T.stop(running.shift) if running.size > 40
      TestHost.pump(20) if i % 1_000 == 999
    end
    running.each { |id| T.stop(id) }
    check(fired.positive? || n < 1_000, "timers fired")
  end

  # A window whose colour and icon a script animates: the window and the icon file are made once and
  # outlive the warm-up, as a plug-in's window does. n colour changes and n icon changes.
  def window_appearance(n)
    @window ||= TestHost.create_window("Soak", WS_POPUP | WS_VISIBLE, 0, nil, [50, 50, 200, 100])
    @icon_dir ||= Dir.mktmpdir
    icon = File.join(@icon_dir, "soak.ico")
    File.binwrite(icon, icon_bytes) unless File.exist?(icon)
    n.times do |i|
      W.set_background_color(@window, [i & 0xFF, (i >> 8) & 0xFF, 128])
      check(W.set_icon(@window, icon), "icon set")
      forget_test_records if i % BATCH == 0
    end
  end

  # What the host stand-in and the simulation record for tests (the messages each window received, what
  # was painted) grows with every message: the soak lets it go as it goes.
  def forget_test_records
    TestHost.clear_received
    TestHost.clear_fills if TestHost.simulated?
  end

  # Everything the work left in place for the next run: the window, the icon file, the registry key.
  def clean_up
    TestHost.destroy_window(@window) if @window
    FileUtils.remove_entry(@icon_dir) if @icon_dir
    R.get_values(REGISTRY_KEY)&.each_key { |name| R.delete("#{REGISTRY_KEY}\\#{name}") }
    R.delete(REGISTRY_KEY)
  end

  # A 16 x 16 icon of 32 bits per pixel.
  def icon_bytes
    image = [40, 16, 32, 1, 32, 0, 16 * 16 * 4 + 64, 0, 0, 0, 0].pack("VVVvvVVVVVV") + ("\0" * (16 * 16 * 4 + 64))
    [0, 1, 1].pack("vvv") + [16, 16, 0, 0, 1, 32, image.bytesize, 22].pack("CCCCvvVV") + image
  end

  # Message boxes on their own threads, each answered as a user answers it; the script closes the thread
  # handle that it was given. n boxes.
  def message_boxes(n)
    n.times do |i|
      answer = nil
      handle = S.threaded_messagebox("Orven soak", "Box #{i}") { |id| answer = id }
      check(handle, "a box's thread")
      box = nil
      pump_until("the box on the screen") { box = TestHost.find_message_box("Orven soak") }
      check(TestHost.press_button(box, IDOK), "the box's OK button")
      pump_until("the box's block") { answer }
      check(answer == IDOK, "the button reaches the block")
      check(TestHost.close_handle(handle), "the thread handle closed")
    end
  end

  # A log of 50 lines in a note of the model, written line by line. n lines.
  def multi_line_text(n)
    log = ORVEN::MultiLineText.new(20, 20)
    log.set_limit(50)
    log.set_intro("Soak")
    n.times do |i|
      log.puts("line #{i}")
      log.print(" and more") if i % 10 == 0
    end
    check(log.count == n, "every line counted")
    check(log.get_entity.text.include?("line #{n - 1}"), "the note shows the last line")
  ensure
    log&.remove
  end

  # Geometry on the host's values: vectors, points, rays, transformations and circles. n calls.
  def geometry(n)
    a = Geom::Vector3d.new(1, 0.2, 0.1)
    b = Geom::Vector3d.new(-0.3, 1, 0.4)
    normal = Geom::Vector3d.new(0.1, 0.2, 1)
    origin = Geom::Point3d.new(0.2, 0.3, 5)
    down = Geom::Vector3d.new(0.01, -0.02, -2)
    triangle = [Geom::Point3d.new(-1, -1, 0), Geom::Point3d.new(1, -1, 0), Geom::Point3d.new(0, 1, 0)]
    ta = Geom::Transformation.rotation(Geom::Point3d.new(1, 2, 3), Geom::Vector3d.new(0, 0, 1), 0.3)
    tb = Geom::Transformation.scaling(2)
    square = [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]].map { |p| Geom::Point3d.new(p) }
    (n / 5).times do
      G.angle_between_vectors(a, b, normal)
      check(G.intersect_ray_triangle(origin, down, *triangle), "the ray meets the triangle")
      G.transition_transformation(ta, tb, 0.4)
      G.get_points_on_circle3d(origin, normal, 2.0, 8)
      G.points_coplanar?(square)
    end
  end
end
