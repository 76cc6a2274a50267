require_relative "test_helper"
OrvenTest.boot(version: 17)

# Observers of ORVEN::Sketchup: registration, delivery in order on a snapshot of the list, the consume
# rule of previews, errors handed to swo_error or printed, and the host windows subclassed exactly while
# someone listens to them. Commands and captions reach the main window as the host's own would.
class SketchupObserversTest < Minitest::Test
  S = ORVEN::Sketchup
  WM_COMMAND = 0x0111
  COMMAND = 21_000

  def setup
    @windows = TestHost.windows
    @added = []
    TestHost.clear_received
  end

  def teardown
    GC.stress = false
    @added.each { |o| S.remove_observer(o) }
  end

  # A new observer object with the given callbacks (name => body), removed again after the test.
  def observer(**callbacks)
    o = Object.new
    callbacks.each { |name, body| o.define_singleton_method(name, &body) }
    @added << o
    o
  end

  def add(**callbacks)
    o = observer(**callbacks)
    assert S.add_observer(o)
    o
  end

  # Sends a menu command to the main window; whether the host's own procedure received it.
  def command_reaches_host?
    TestHost.clear_received
    TestHost.send_message(@windows[:main], WM_COMMAND, COMMAND, 0)
    TestHost.received(@windows[:main]).any? { |message, wparam, _| message == WM_COMMAND && wparam == COMMAND }
  end

  def test_add_and_remove
    calls = []
    o = observer(swo_activate: -> { calls << :activate }, swo_deactivate: -> { calls << :deactivate })
    assert_equal true, S.add_observer(o)
    assert_equal false, S.add_observer(o)
    assert_equal true, S.remove_observer(o)
    assert_equal false, S.remove_observer(o)
    assert_equal %i[activate deactivate], calls
    assert_equal [1, 1], [S.method(:add_observer).arity, S.method(:remove_observer).arity]
  end

  def test_classes_modules_and_instances_are_observers
    klass = Class.new do
      def self.swp_on_command(_id)
        1
      end
    end
    mod = Module.new
    [klass, mod].each do |o|
      @added << o
      assert S.add_observer(o)
    end
    refute command_reaches_host?, "the class's command preview consumed it"
    ["x", 1, nil, [], :sym, 1.5].each do |value|
      error = assert_raises(TypeError, value.inspect) { S.add_observer(value) }
      assert_equal "Expected a class, a module, or a class instance!", error.message
    end
  end

  def test_only_the_integer_one_consumes
    [[1, false], [true, true], [1.0, true], ["1", true], [2, true], [0, true], [nil, true]].each do |result, passed|
      o = add(swp_on_command: ->(_id) { result })
      assert_equal passed, command_reaches_host?, "swp_on_command returning #{result.inspect}"
      S.remove_observer(o)
    end
  end

  def test_every_observer_is_called_even_after_one_consumed
    calls = []
    add(swp_on_command: ->(id) { calls << [:first, id] && 1 })
    add(swp_on_command: ->(id) { calls << [:second, id] && nil })
    refute command_reaches_host?
    assert_equal [[:first, COMMAND], [:second, COMMAND]], calls
  end

  def test_the_list_changing_during_a_pass
    calls = []
    late = observer(swp_on_command: ->(_id) { calls << :late })
    first = second = nil
    first = add(swp_on_command: lambda { |_id|
      calls << :first
      S.remove_observer(second)
      S.remove_observer(first)
      S.add_observer(late)
    })
    second = add(swp_on_command: ->(_id) { calls << :second })
    command_reaches_host?
    # The removed observers are not called after their removal, the added one waits for the next pass.
    assert_equal %i[first], calls
    calls.clear
    command_reaches_host?
    assert_equal %i[late], calls
  end

  def test_errors_go_to_swo_error_or_are_printed
    received = []
    add(swp_on_command: ->(_id) { raise ArgumentError, "handled" }, swo_error: ->(e) { received << e })
    add(swp_on_command: ->(_id) { raise "printed" })
    add(swp_on_command: ->(_id) { raise "first" }, swo_error: ->(e) { raise "second: #{e.message}" })
    after = add(swp_on_command: ->(_id) { 1 })
    out, = capture_io { refute command_reaches_host?, "the last observer still ran and consumed" }
    assert_equal 1, received.size
    assert_kind_of ArgumentError, received.first
    assert_equal "handled", received.first.message
    lines = out.lines.map(&:chomp)
    assert_equal "printed", lines[0]
    assert_match(/#{Regexp.escape(File.basename(__FILE__))}:\d+/, lines[1])
    assert_equal "second: first", lines[2]
    assert_match(/#{Regexp.escape(File.basename(__FILE__))}:\d+/, lines[3])
    assert_equal 4, lines.size
    S.remove_observer(after)
  end

  def test_a_respond_to_that_raises_is_reported_once_to_that_observer_and_the_pass_goes_on
    received = []
    calls = []
    picky = add(swp_on_command: ->(_id) { 1 }, swo_error: ->(e) { received << e.message })
    picky.define_singleton_method(:respond_to?) do |name, include_all = false|
      raise "asked about #{name}" if name == :swp_on_command && @armed

      super(name, include_all)
    end
    add(swp_on_command: ->(_id) { calls << :next })
    picky.instance_variable_set(:@armed, true)
    assert command_reaches_host?, "the observer that could not be asked did not consume"
    assert_equal ["asked about swp_on_command"], received
    assert_equal [:next], calls
  end

  # The observer is asked at each event: methods defined, made private or removed after add_observer
  # count, and so do respond_to? and respond_to_missing? of its own.
  def test_whether_an_observer_responds_is_asked_at_each_event
    calls = []
    klass = Class.new { def swo_on_focus; end } # keeps the main window's events reported
    o = klass.new
    @added << o
    assert S.add_observer(o)
    assert command_reaches_host?
    klass.define_method(:swp_on_command) { |id| calls << id && 1 }
    refute command_reaches_host?, "a method defined after add_observer"
    klass.send(:private, :swp_on_command)
    assert command_reaches_host?, "a private method"
    klass.send(:public, :swp_on_command)
    o.define_singleton_method(:respond_to?) { |name, all = false| name != :swp_on_command && super(name, all) }
    assert command_reaches_host?, "an observer whose respond_to? says no"
    o.singleton_class.send(:remove_method, :respond_to?)
    klass.send(:remove_method, :swp_on_command)
    assert command_reaches_host?, "a removed method"
    o.define_singleton_method(:respond_to_missing?) { |name, all| name == :swp_on_command || super(name, all) }
    o.define_singleton_method(:method_missing) do |name, *args|
      name == :swp_on_command ? calls << name && 1 : super(name, *args)
    end
    refute command_reaches_host?, "an observer whose respond_to_missing? says yes"
    assert_equal [COMMAND, :swp_on_command], calls
  end

  def test_an_error_of_swo_activate_goes_the_same_way
    received = []
    o = observer(swo_activate: -> { raise "activate" }, swo_error: ->(e) { received << e.message })
    assert S.add_observer(o)
    assert_equal ["activate"], received
  end

  def test_each_observer_gets_its_own_strings
    seen = []
    main = @windows[:main]
    add(swo_on_caption_changed: ->(caption) { seen << caption.dup && caption.replace("changed") })
    add(swo_on_caption_changed: ->(caption) { seen << caption })
    TestHost.set_window_text(main, "Model - SketchUp")
    assert_equal ["Model - SketchUp", "Model - SketchUp"], seen
    assert_equal Encoding::UTF_8, seen.last.encoding
  ensure
    TestHost.set_window_text(main, "Untitled - SketchUp")
  end

  # Callback => the windows it makes the library subclass.
  LISTENED = {
    swp_on_lbutton_down: %i[viewport], swo_on_viewport_size: %i[viewport],
    swo_on_page_selected: %i[tab_control], swo_on_status_bar_visibility_changed: %i[status_bar],
    swo_on_scenes_bar_visibility_changed: %i[scenes_bar], swo_on_toolbar_container_emptied: %i[containers],
    swp_on_command: [], swp_on_key_up: [], swo_on_quit: []
  }.freeze

  def procedures
    w = TestHost.windows
    parts = { main: [w[:main]], viewport: [w[:viewport]], tab_control: [w[:tab_control]],
              status_bar: [w[:status_bar]], scenes_bar: [w[:scenes_bar]], containers: w[:containers] }
    parts.transform_values { |handles| handles.map { |h| TestHost.window_procedure(h) } }
  end

  def test_windows_are_subclassed_exactly_while_someone_listens
    own = procedures
    LISTENED.each do |callback, parts|
      o = add(callback => ->(*) {})
      changed = procedures.select { |part, procs| procs.zip(own[part]).all? { |now, was| now != was } }.keys
      unchanged = procedures.select { |part, procs| procs == own[part] }.keys
      assert_equal parts, changed, callback
      assert_equal own.keys - parts, unchanged, callback
      S.remove_observer(o)
      assert_equal own, procedures, "#{callback}: given back with the last listener"
    end
  end

  def test_the_viewport_keeps_its_subclass_until_its_last_listener_goes
    own = TestHost.window_procedure(@windows[:viewport])
    one = add(swp_on_mouse_move: ->(*) {})
    two = add(swp_on_mouse_leave: ->(*) {})
    S.remove_observer(one)
    refute_equal own, TestHost.window_procedure(@windows[:viewport])
    S.remove_observer(two)
    assert_equal own, TestHost.window_procedure(@windows[:viewport])
  end

  def test_dispatch_under_gc_stress
    seen = []
    GC.stress = true
    add(swo_on_caption_changed: ->(caption) { seen << caption.upcase! })
    add(swo_on_caption_changed: ->(caption) { seen << caption }, swp_on_command: ->(id) { seen << id && 1 })
    TestHost.set_window_text(@windows[:main], "stressed")
    consumed = !command_reaches_host?
    GC.stress = false
    assert consumed
    assert_equal %w[STRESSED stressed] + [COMMAND], seen
  ensure
    GC.stress = false
    TestHost.set_window_text(@windows[:main], "Untitled - SketchUp")
  end
end
