require_relative "test_helper"
OrvenTest.boot

# Errors of library methods called on a fiber's stack (Fiber, Enumerator#next): argument and conversion
# errors, errors raised by the Ruby code the library calls back, throw through the library and fibers
# switched inside those callbacks. Each comes out as the same Ruby exception as on the thread's own stack,
# and the fiber goes on working.
class FiberErrorsTest < Minitest::Test
  class Failing < StandardError; end

  class Cafe
    def to_s
      "café"
    end
  end

  SUPPORTED = "Supported types are Nil, Boolean, Fixnum, Float, Bignum, String, Symbol, Array, and Hash.".freeze

  # An object whose to_f (or to_str) runs `body`.
  def self.real(&body)
    Object.new.tap { |value| value.define_singleton_method(:to_f, &body) }
  end

  def self.text(&body)
    Object.new.tap { |value| value.define_singleton_method(:to_str, &body) }
  end

  def self.edge_with_failing_bounds
    edge = Sketchup.active_model.entities.add_line([0, 0, 0], [1, 0, 0])
    edge.define_singleton_method(:bounds) { raise Failing, "bounds" }
    edge
  end

  def self.group_with_nested_group
    group = Sketchup.active_model.entities.add_group
    group.entities.add_group.entities.add_line([0, 0, 0], [1, 0, 0])
    group
  end

  # [label, exception class, its message when the library makes it (nil: the interpreter's or the
  # callback's own), call]
  CASES = [
    ["argument count", ArgumentError, "Wrong number of arguments! Expected 1..2 arguments.",
     -> { ORVEN.round(1, 2, 3) }],
    ["fixed arity", ArgumentError, nil, -> { ORVEN.clamp_int(1) }],
    ["no implicit Integer", TypeError, nil, -> { ORVEN.clamp_int(Object.new, 0, 1) }],
    ["Integer out of range", RangeError, nil, -> { ORVEN.clamp_int(2**70, 0, 1) }],
    ["32-bit precision out of range", RangeError, nil, -> { ORVEN.round(1.5, 2**40) }],
    ["unsupported element", TypeError, "An element, café, of type '#{Cafe}' is not supported! #{SUPPORTED}",
     -> { ORVEN.inspect_element([Cafe.new]) }],
    ["validate_type", TypeError, "Invalid parameter! Expected String but got Integer.",
     -> { ORVEN.validate_type(1, String) }],
    ["to_f raises", Failing, nil, -> { ORVEN.clamp_real(real { raise Failing, "to_f" }, 0, 1) }],
    ["to_str raises", Failing, nil, -> { ORVEN::Keyboard.get_key_state(text { raise Failing, "to_str" }) }],
    ["library error inside a callback", TypeError, nil,
     -> { ORVEN.clamp_real(real { ORVEN.clamp_int(Object.new, 0, 1) }, 0, 1) }],
    ["host method raises in a geometry call", Failing, nil,
     -> { ORVEN::Geometry.calc_edge_centre(edge_with_failing_bounds) }],
    ["block raises in a group walk", Failing, nil,
     -> { ORVEN::Group.get_edges(group_with_nested_group) { raise Failing, "block" } }],
    ["callback resumes a fiber whose library call fails, then raises", Failing, nil,
     lambda do
       ORVEN.clamp_real(real do
         inner = Enumerator.new { |y| y << (ORVEN.clamp_int(Object.new, 0, 1) rescue $!.class) }
         raise Failing, "after #{inner.next}"
       end, 0, 1)
     end],
  ].freeze

  # The error that `call` raises, rescued where it is raised.
  def self.error_of(call)
    call.call
    nil
  rescue Exception => e # rubocop:disable Lint/RescueException
    e
  end

  # Runs `call` on the thread's stack, in a Fiber and in an Enumerator; yields each error with the name of
  # where it was raised, after the same fiber has made a successful library call.
  def each_error(call)
    yield :thread, FiberErrorsTest.error_of(call)

    fiber = Fiber.new do
      Fiber.yield FiberErrorsTest.error_of(call)
      ORVEN.clamp_int(5, 0, 3)
    end
    error = fiber.resume
    assert_equal 3, fiber.resume, "the fiber goes on after the error"
    yield :fiber, error

    values = Enumerator.new do |y|
      y << FiberErrorsTest.error_of(call)
      y << ORVEN.clamp_int(5, 0, 3)
    end
    error = values.next
    assert_equal 3, values.next, "the enumerator goes on after the error"
    yield :enumerator, error
  end

  def test_errors_come_out_as_the_right_exception_on_every_stack
    HostStandIn.reset_model
    CASES.each do |label, klass, message, call|
      each_error(call) do |where, error|
        assert_instance_of klass, error, "#{label} (#{where})"
        next unless message

        assert_equal message, error.message, "#{label} (#{where})"
        assert_equal Encoding::UTF_8, error.message.encoding, "#{label} (#{where})"
      end
    end
  end

  def test_a_message_with_non_ascii_text_joins_with_utf8_text
    error = assert_raises(TypeError) { ORVEN.inspect_element([Cafe.new]) }
    assert error.message.valid_encoding?
    assert_equal "↯ An element, café,", "↯ #{error.message}"[0, 19]
  end

  def test_throw_through_the_library
    thrower = FiberErrorsTest.real { throw :done, 42 }
    assert_equal 42, catch(:done) { ORVEN.clamp_real(thrower, 0, 1) }
    assert_equal 42, Fiber.new { catch(:done) { ORVEN.clamp_real(thrower, 0, 1) } }.resume
    assert_equal 42, Enumerator.new { |y| y << catch(:done) { ORVEN.clamp_real(thrower, 0, 1) } }.next
    # A throw without its catch in the fiber becomes the interpreter's UncaughtThrowError there.
    fiber = Fiber.new { FiberErrorsTest.error_of(-> { ORVEN.clamp_real(thrower, 0, 1) }) }
    assert_kind_of ArgumentError, fiber.resume
  end

  # Before Ruby 3.0 the interpreter refuses to switch fibers inside rb_protect, through which the library
  # makes every call back into Ruby: there Fiber.yield inside a callback raises FiberError, which comes out
  # of the library call like any error of the callback.
  CALLBACKS_SWITCH_FIBERS = (RUBY_VERSION.split(".").map(&:to_i) <=> [3, 0]) >= 0

  # The callback leaves the fiber in the middle of a library call; the thread's stack meanwhile has library
  # errors of its own; back in the fiber, the callback's error and then a library error come out there.
  def test_fiber_switched_inside_the_callback
    suspending = FiberErrorsTest.real do
      Fiber.yield :suspended
      raise Failing, "resumed"
    end
    fiber = Fiber.new do
      first = FiberErrorsTest.error_of(-> { ORVEN.clamp_real(suspending, 0, 1) })
      second = FiberErrorsTest.error_of(-> { ORVEN.round(1, 2, 3) })
      [first, second, ORVEN.clamp_int(5, 0, 3)]
    end
    if CALLBACKS_SWITCH_FIBERS
      assert_equal :suspended, fiber.resume
      assert_raises(TypeError) { ORVEN.clamp_int(Object.new, 0, 1) }
      assert_raises(Failing) { ORVEN.clamp_real(FiberErrorsTest.real { raise Failing }, 0, 1) }
    end
    first, second, value = fiber.resume
    if CALLBACKS_SWITCH_FIBERS
      assert_instance_of Failing, first
      assert_equal "resumed", first.message
    else
      assert_instance_of FiberError, first
    end
    assert_instance_of ArgumentError, second
    assert_equal 3, value

    # The same with the fiber ended by the library call, and resumed across an enumerator.
    passing = FiberErrorsTest.real do
      Fiber.yield :suspended
      2.5
    end
    fiber = Fiber.new { ORVEN.clamp_real(passing, 0, 3) }
    if CALLBACKS_SWITCH_FIBERS
      assert_equal :suspended, fiber.resume
      assert_equal :ok, Enumerator.new { |y| y << (ORVEN.round(1, 2, 3) rescue :ok) }.next
      assert_equal 2.5, fiber.resume
    else
      assert_raises(FiberError) { fiber.resume }
    end
  end

  def test_many_fibers_each_with_an_error
    fibers = Array.new(50) do |i|
      Fiber.new do
        error = FiberErrorsTest.error_of(-> { ORVEN.clamp_int(i.odd? ? Object.new : 2**70, 0, 1) })
        Fiber.yield error.class
        ORVEN.clamp_int(i, 0, 10)
      end
    end
    assert_equal Array.new(50) { |i| i.odd? ? TypeError : RangeError }, fibers.map(&:resume)
    assert_equal Array.new(50) { |i| [i, 10].min }, fibers.map(&:resume)
  end
end
