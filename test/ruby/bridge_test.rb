require_relative "test_helper"
OrvenTest.boot

# The library's own conversions, through the test host's window on them.
class BridgeTest < Minitest::Test
  B = TestHost::Bridge

  def test_to_wide_string
    assert_equal [0], B.to_wide("")
    assert_equal [0x41, 0xE9, 0x20AC, 0], B.to_wide("Aé€")
    assert_equal [0xD83D, 0xDE00, 0], B.to_wide("\u{1F600}")
    # A single-byte encoding converts byte by byte: each byte's code point becomes one unit.
    assert_equal [0xE9, 0x41, 0], B.to_wide("\xE9A".dup.force_encoding("ISO-8859-1"))
    assert_equal [0xFF, 0], B.to_wide("\xFF".b)
    stringish = Object.new
    def stringish.to_str
      "ok"
    end
    assert_equal [0x6F, 0x6B, 0], B.to_wide(stringish)
  end

  def test_to_wide_string_errors
    assert_raises(TypeError) { B.to_wide(nil) }
    assert_raises(TypeError) { B.to_wide(5) }
    error = assert_raises(ArgumentError) { B.to_wide("ok\xFF") }
    assert_match(/invalid byte sequence in UTF-8/, error.message)
  end

  def test_from_wide_string
    assert_equal "", B.from_wide([])
    text = B.from_wide([0x48, 0xE9, 0x20AC])
    assert_equal "Hé€", text
    assert_equal Encoding::UTF_8, text.encoding
    assert_equal "\u{1F600}", B.from_wide([0xD83D, 0xDE00])
    assert_equal "a\u{FFFD}", B.from_wide([0x61, 0xD800])
  end

  def test_from_wide_chars
    assert_nil B.from_wide_chars([])
    text = B.from_wide_chars([0x48, 0xE9, 0xD83D, 0xDE00])
    assert_equal "Hé\u{1F600}", text
    assert_equal Encoding::UTF_8, text.encoding
    assert_equal "\u{FFFD}", B.from_wide_chars([0xDC00])
  end

  def test_remove_from_array
    element = "x"
    list = [1, element, 2, element]
    assert_equal 1, B.remove_from_array(list, element)
    assert_equal [1, 2, element], list
    assert_equal 2, B.remove_from_array(list, element)
    assert_equal [1, 2], list
    assert_nil B.remove_from_array(list, element)
    assert_nil B.remove_from_array(["x"], element), "identity, not equality"
    error = assert_raises(TypeError) { B.remove_from_array({}, element) }
    assert_equal "Expected an Array object!", error.message
  end

  def test_argument_count_message
    assert B.check_argc(2, 1, 3)
    error = assert_raises(ArgumentError) { B.check_argc(4, 2, 3) }
    assert_equal "Wrong number of arguments! Expected 2..3 arguments.", error.message
  end

  def test_report_callback_error_prints_message_and_first_backtrace_line
    error = RuntimeError.new("it broke")
    error.set_backtrace(["script.rb:3:in `call'", "script.rb:9"])
    out, = capture_io { assert_nil B.report_callback_error(error) }
    assert_equal "it broke\nscript.rb:3:in `call'\n", out

    out, = capture_io { B.report_callback_error(RuntimeError.new("no backtrace")) }
    assert_equal "no backtrace\n", out

    empty = RuntimeError.new("empty")
    empty.set_backtrace([])
    out, = capture_io { B.report_callback_error(empty) }
    assert_equal "empty\n\n", out
  end

  def test_raising_conversions_leave_nothing_behind
    # Repeated failing conversions: the sanitizer build would report any buffer left allocated.
    200.times do
      assert_raises(ArgumentError) { B.to_wide("#{'x' * 100}\xFF") }
      assert_raises(TypeError) { ORVEN.clamp_int(nil, 0, 1) }
    end
  end
end
