require_relative "test_helper"
require "other_host_instance"
OrvenTest.boot(version: 17)

# Messages between host instances: a value sent by send_user_message reaches the receiving instance's
# observers as swo_on_user_message; the receiver reads the buffer out of the sender's process and drops
# whatever is not a well-formed message, without harm and without keeping it from the host.
class SketchupUserMessagesTest < Minitest::Test
  S = ORVEN::Sketchup
  FIRST = 0x5000

  # Another instance of the host (a process of its own on Windows), closed after the test: tests of other
  # files may share this process and expect only one host.
  def other
    @other ||= TestHost::OtherInstance.start(visible: false)
  end

  def setup
    @main = TestHost.windows[:main]
    @received = []
    @observer = Object.new
    received = @received
    @observer.define_singleton_method(:swo_on_user_message) { |*args| received << args }
    S.add_observer(@observer)
    TestHost.clear_received
  end

  def teardown
    S.remove_observer(@observer)
    @other&.close
  end

  # A raw buffer as the wire format lays it out.
  def wire(type, payload = "".b, magic: 1463)
    [magic, type].pack("L<L<") + payload.b
  end

  def text(type, bytes)
    wire(type, [bytes.bytesize].pack("L<") + bytes.b + "\0")
  end

  # Sends a raw buffer from the other instance's main window to ours; what our observers got.
  def from_other(id, bytes)
    @received.clear
    other.send_user_message(@main, id, bytes)
    @received.dup
  end

  def host_got?(id, sender)
    TestHost.received(@main).any? { |m, w, _| m == FIRST + id && w == sender }
  end

  VALUES = [
    nil, true, false, 0, -7, 2**31 - 1, -2**31, 1.5, -0.0, Float::INFINITY, 2**70, -(2**70),
    "", "plain", "a\0b", "caf\u00e9", :sym, :"with space",
    [], [1, "s", :y, nil, 2.5, { "k" => [true] }], [Float::INFINITY, -Float::INFINITY], { a: 1, "b" => [nil] }
  ].freeze

  def test_every_kind_of_value_reaches_the_observers_of_our_own_main_window
    VALUES.each_with_index do |value, i|
      @received.clear
      assert_equal true, S.send_user_message(@main, i, value)
      assert_equal [[@main, i, value]], @received, "value #{value.inspect}"
      got = @received[0][2]
      assert_equal value.class, got.class
      assert_equal Encoding::UTF_8, got.encoding if got.is_a?(String) && !value.empty?
    end
    @received.clear
    S.send_user_message(@main, 3, [Float::NAN])
    assert @received[0][2][0].nan?
  end

  # A script may run for seconds between two turns of the host's loop; Windows (and Wine) then call the
  # host's thread hung to other threads, never to itself: its own windows still get the message, and close.
  def test_our_own_windows_take_messages_after_a_long_script
    window = TestHost.create_window("Closed after a long script", 0x80000000)
    TestHost.pump(10)
    sleep 5.5
    @received.clear
    assert_equal true, S.send_user_message(@main, 2, "after")
    assert_equal [[@main, 2, "after"]], @received
    assert_equal true, ORVEN::Window.close(window)
    refute ORVEN::Window.is_valid?(window)
  end

  # Every Integer arrives whole, on both sides of the 32-bit range and of the interpreter's immediate
  # range (2**62 where a C long has 64 bits, 2**30 on 64-bit Windows).
  def test_integers_of_any_size_and_the_id_range
    [[0, 2**40 + 5], [1, 2**31], [2, -2**31 - 1], [3, 2**30], [4, -2**30 - 1], [5, 2**62], [6, -2**63],
     [4095, 2**40 - 1], [17, 2**70]].each do |id, sent|
      @received.clear
      S.send_user_message(@main, id, sent)
      assert_equal [[@main, id, sent]], @received
      assert host_got?(id, @main), "the host gets message #{FIRST + id} as well"
    end
  end

  def test_argument_errors
    e = assert_raises(RangeError) { S.send_user_message(@main, 4096, 1) }
    assert_equal "ID must be a fixed value between 0 and 4095.", e.message
    assert_raises(RangeError) { S.send_user_message(@main, -1, 1) }
    object = Object.new
    e = assert_raises(TypeError) { S.send_user_message(@main, 0, object) }
    assert_equal "User data, '#{object}', of type 'Object' is not supported! Supported types are Nil, " \
                 "Boolean, Fixnum, Float, Bignum, String, Symbol, Array, and Hash.", e.message
    assert_raises(TypeError) { S.send_user_message(@main, 0, [1, Object.new]) }
    e = assert_raises(TypeError) { S.send_user_message(2**40, 0, 1) }
    assert_equal "Given handle does not reference a valid window!", e.message
    assert_equal true, S.send_user_message(nil, 1, 5)
    assert_empty @received
  end

  def test_messages_from_another_instance
    sender = other.main
    cases = [
      [wire(0), nil], [wire(1), true], [wire(2), false], [wire(3, [-5].pack("l<")), -5],
      [wire(4, [2.25].pack("E")), 2.25], [text(5, (2**70).to_s), 2**70], [text(6, "x\0y"), "x\0y"],
      [text(7, "name"), :name], [text(8, '[1, "two", :three, nil, 1.0/0.0]'), [1, "two", :three, nil, Float::INFINITY]],
      [text(9, '{:a => [true], "b" => -1.5e-07}'), { a: [true], "b" => -1.5e-07 }]
    ]
    cases.each_with_index do |(bytes, expected), id|
      assert_equal [[sender, id, expected]], from_other(id, bytes), "buffer #{bytes.inspect}"
    end
  end

  def test_hostile_buffers_are_dropped_and_the_host_still_gets_the_message
    sender = other.main
    hostile = {
      "wrong magic" => wire(0, magic: 1464),
      "unknown type" => wire(10, [1].pack("L<") + "x"),
      "a method call in an Array" => text(8, '[system("echo oops")]'),
      "an expression" => text(8, "[1].map { |x| x }"),
      "text left over" => text(9, "{} + {}"),
      "a literal cut short" => text(8, "[1, 2"),
      "an absurd length" => wire(6, [0xFFFF_FFF0].pack("L<") + "abc"),
      "a Symbol name that is not UTF-8" => text(7, "\xff\xfe".b)
    }
    hostile.each_with_index do |(what, bytes), id|
      TestHost.clear_received
      assert_empty from_other(id, bytes), what
      assert host_got?(id, sender), "the host still gets #{what}"
    end
    # An address that the sender's process cannot read at all.
    TestHost.clear_received
    TestHost.send_message(@main, FIRST + 7, sender, 16)
    assert_empty @received
    assert host_got?(7, sender)
    assert_equal [[sender, 8, :fine]], from_other(8, text(7, "fine")), "the receiver goes on as before"
  end

  def test_no_delivery_without_a_main_window_observer
    S.remove_observer(@observer)
    late = Object.new
    late.define_singleton_method(:swp_on_lbutton_down) { |*| nil }
    S.add_observer(late)
    got = []
    # Defined after registration: the library does not listen to the main window for it.
    late.define_singleton_method(:swo_on_user_message) { |*args| got << args }
    S.send_user_message(@main, 1, "hello")
    assert_empty got
    assert host_got?(1, @main)
    S.remove_observer(late)
    S.add_observer(late)
    S.send_user_message(@main, 1, "hello")
    assert_equal [[@main, 1, "hello"]], got
  ensure
    S.remove_observer(late)
  end
end
