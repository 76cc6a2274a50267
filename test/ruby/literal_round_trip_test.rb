require_relative "test_helper"
OrvenTest.boot

# The literal reader against the writer: every value the writer accepts reads back as an equal value,
# and text that is not a literal is rejected without being evaluated.
class LiteralRoundTripTest < Minitest::Test
  def read(text)
    TestHost::Bridge.read_literal(text)
  end

  def nested(depth)
    (1...depth).reduce([1]) { |inner, _| [inner] }
  end

  VALUES = [
    nil, true, false,
    0, -1, 2**62 - 1, 2**64, -(2**200), 10**400,
    1.5, -0.0, 1e20, 1e-5, 5e-324, 1e-310, Float::MAX, 0.1 + 0.2, Float::INFINITY, -Float::INFINITY,
    "", "plain", 'q"uote', "back\\slash", "\n\t\r\e\a\b\f\v\u0000\u007F", "\#{x} \#$y \#@z #q #",
    "é ü 😀 \u200B \u{10FFFF}", "invalid \xFF bytes", "nul\0inside",
    :a, :"a b", :"", :[], :[]=, :<=>, :"a=b", :é, :" lead and trail ", :"x => y", "\xFF".b.to_sym,
    [], {}, [[[]]], [1, [2, [3, { 4 => [5] }]]], { 1 => 2, 3 => 4 },
    { "k" => :v, :"s p" => [nil, true], 1.5 => { 2 => "3" }, [1] => { "a" => [] } },
    [:"a b", :c, :[], { :"d e" => :"f g", :[]= => :<=> }, [:"h i"]],
  ].freeze

  def test_every_written_value_reads_back_equal
    (VALUES + [[Float::NAN, { Float::NAN => [-Float::INFINITY] }], nested(128)]).each do |value|
      text = ORVEN.inspect_element(value)
      back = read(text)
      assert_equal text, ORVEN.inspect_element(back), "#{value.inspect} read from #{text}"
      assert_equal value, back, text unless text.include?("0.0/0.0")
    end
  end

  def test_read_values_are_utf8_strings_and_exact_floats
    assert_equal Encoding::UTF_8, read('"abc"').encoding
    binary = read(ORVEN.inspect_element("\xFF\xFE".b))
    assert_equal [0xFF, 0xFE], binary.bytes
    assert_equal Encoding::UTF_8, binary.encoding
    assert read("0.0/0.0").nan?
    assert_equal(-Float::INFINITY, read("-1.0/0.0"))
    assert_equal 1 / -0.0, 1 / read("-0.0")
    assert_equal 1.0, read("1.0")
    assert_kind_of Float, read("1.0")
    assert_equal({ 1 => 3 }, read("{1 => 2, 1 => 3}"), "a repeated key keeps its last value")
    assert_equal [:"a ", 1], read("[:a , 1]"), "whitespace before a separator belongs to a symbol's name"
    assert_equal [1, { 2 => [3] }], read(" [ 1 ,\n{2=>[3]} ] ")
  end

  # A symbol's name ends at the separator of its position, so a name that holds it reads back only at the
  # top level.
  def test_symbol_names_holding_a_separator
    [:"a, b", :"k => v"].each { |symbol| assert_equal symbol, read(ORVEN.inspect_element(symbol)) }
    assert_equal %i[a b], read(ORVEN.inspect_element([:"a, :b"]))
    assert_raises(ArgumentError) { read(ORVEN.inspect_element([:"a, b"])) }
    assert_raises(ArgumentError) { read(ORVEN.inspect_element({ :"k => v" => 1 })) }
  end

  def test_nothing_is_evaluated
    $orven_evaluated = nil
    assert_equal :"\#{$orven_evaluated = 1}", read(":\#{$orven_evaluated = 1}")
    assert_raises(ArgumentError) { read("[\"\#{$orven_evaluated = 2}\"]") }
    assert_nil $orven_evaluated
  end

  def test_rejected_texts
    [
      ["", "a value is missing at byte 0."],
      ["exit", "not a literal at byte 0."],
      ["[1, system(\"ls\")]", "not a literal at byte 4."],
      ["`ls`", "not a literal at byte 0."],
      ["[File]", "not a literal at byte 1."],
      ["\"a\#{1}\"", "an interpolation in a string at byte 2."],
      ["1..2", "text after the value at byte 1."],
      ["[1, 2] [3]", "text after the value at byte 7."],
      ["[1, [2]", "expected ',' or ']' at byte 7."],
      ["{1 => 2]", "expected ',' or '}' at byte 7."],
      ["#{'[' * 129}#{']' * 129}", "containers nested too deeply at byte 128."],
      ["{" * 1_000_000, "containers nested too deeply at byte 128."],
    ].each do |text, message|
      error = assert_raises(ArgumentError, text[0, 40]) { read(text) }
      assert_equal "Invalid data literal: #{message}", error.message
    end
  end

  def test_reading_under_gc_stress
    text = ORVEN.inspect_element(VALUES)
    GC.stress = true
    back = read(text)
    again = ORVEN.inspect_element(back)
    GC.stress = false
    assert_equal VALUES, back
    assert_equal text, again
  ensure
    GC.stress = false
  end
end
