require_relative "test_helper"
OrvenTest.boot

# ORVEN.inspect_element (the literal text writer) and ORVEN.validate_type.
class InspectionTest < Minitest::Test
  LIST = Class.new(Array)
  MAP = Class.new(Hash)
  SUPPORTED = "Supported types are Nil, Boolean, Fixnum, Float, Bignum, String, Symbol, Array, and Hash.".freeze

  def nested(depth)
    (1...depth).reduce([]) { |inner, _| [inner] }
  end

  # [value, text written]
  WRITTEN = [
    [nil, "nil"], [true, "true"], [false, "false"],
    [5, "5"], [-12, "-12"], [2**70, "1180591620717411303424"], [-(2**64), "-18446744073709551616"],
    [2.5, "2.5"], [1e20, "1.0e+20"], [1e-5, "1.0e-05"], [-0.0, "-0.0"],
    [Float::INFINITY, "1.0/0.0"], [-Float::INFINITY, "-1.0/0.0"], [Float::NAN, "0.0/0.0"],
    ["", '""'], ['say "hi"', '"say \"hi\""'], ["a\\b\n\t\#{x}", '"a\\\\b\\n\\t\\#{x}"'],
    # Strings are written as the interpreter's inspect writes them, which escapes é too when the default
    # external encoding is not a Unicode one (Ruby 2.7 on Windows).
    ["é\u0000\e", "é\u0000\e".inspect], ["\xFF".b, '"\xFF"'],
    [:a, ":a"], [:"a b", ":a b"], [:"", ":"], [:[]=, ":[]="], [:"a, b", ":a, b"],
    [[], "[]"], [{}, "{}"], [[[], {}], "[[], {}]"],
    [{ 1 => 2, 3 => 4 }, "{1 => 2, 3 => 4}"], [{ "a" => 1 }, '{"a" => 1}'],
    [[1, 2.5, "a", :b, nil, { 1 => [true] }], '[1, 2.5, "a", :b, nil, {1 => [true]}]'],
    [LIST[1, LIST[2]], "[1, [2]]"], [MAP[:k, LIST[]], "{:k => []}"],
  ].freeze

  def test_written_text
    WRITTEN.each do |value, text|
      written = ORVEN.inspect_element(value)
      assert_equal text, written, value.inspect
      assert_equal Encoding::UTF_8, written.encoding
    end
    shared = [1]
    assert_equal "[[1], [1]]", ORVEN.inspect_element([shared, shared]), "a value met twice is no cycle"
    assert_equal 1e300.to_s, ORVEN.inspect_element(1e300)
  end

  # The writer formats numbers, symbols and ASCII Strings itself: its text must stay exactly what the
  # interpreter's to_s and inspect give, at every boundary of their formats.
  def test_scalars_written_as_the_interpreter_writes_them
    random = Random.new(7)
    floats = [1e14, 1e15, 1e16, 123456789012345.6, 1234567890123456.8, 9007199254740992.0, 0.001, 1e-4,
              1.5e-7, 5e-324, Float::MAX, -Float::MIN, 0.1 + 0.2, 100.0, 2.0**62, -1.0]
    floats += Array.new(20_000) { [random.bytes(8)].pack("a8").unpack1("D") }.reject { |f| f.nan? || f.infinite? }
    floats += Array.new(20_000) { random.rand * 10**random.rand(-20..20) }
    floats.each { |f| assert_equal f.to_s, ORVEN.inspect_element(f), f.to_s }
    [0, -1, 2**30 - 1, 2**30, -(2**30), 2**62 - 1, -(2**62), 2**62, 2**64].each do |n|
      assert_equal n.to_s, ORVEN.inspect_element(n)
    end
    ascii = (0..127).map(&:chr) + ["\#{", "\#$", "\#@", "#", "a#", "#a", '\"', "\e"]
    [Encoding::UTF_8, Encoding::US_ASCII, Encoding::ASCII_8BIT, Encoding::Windows_1252].each do |encoding|
      ascii.each do |text|
        text = text.dup.force_encoding(encoding)
        assert_equal text.inspect, ORVEN.inspect_element(text), "#{text.inspect} in #{encoding}"
      end
    end
  end

  # A String or Hash class that writes itself its own way is asked, as the interpreter would ask it.
  def test_own_inspect_and_keys_are_called
    quoted = Class.new(String) do
      def inspect
        "<#{self}>"
      end
    end
    assert_equal "[<a>]", ORVEN.inspect_element([quoted.new("a")])
    text = +"b"
    def text.inspect
      "<b>"
    end
    assert_equal "<b>", ORVEN.inspect_element(text)
    reversed = Class.new(Hash) do
      def keys
        super.reverse
      end
    end
    assert_equal "{2 => :b, 1 => :a}", ORVEN.inspect_element(reversed[1, :a, 2, :b])
  end

  def test_unsupported_elements_at_any_depth
    plain = Object.new
    singleton = Object.new
    def singleton.extra; end
    [
      [plain, plain, "Object"],
      [[1, [2, plain]], plain, "Object"],
      [{ 1 => { plain => 2 } }, plain, "Object"],
      [{ "k" => [1..2] }, 1..2, "Range"],
      [[3r], 3r, "Rational"],
      [singleton, singleton, singleton.singleton_class.to_s],
    ].each do |value, element, type|
      error = assert_raises(TypeError) { ORVEN.inspect_element(value) }
      assert_equal "An element, #{element}, of type '#{type}' is not supported! #{SUPPORTED}", error.message
    end
  end

  def test_cycles_and_excessive_depth_raise_type_error
    array = [1]
    array << [array]
    hash = { a: 1 }
    hash[:b] = [hash]
    list = LIST[]
    list << { k: list }
    [[array, "Array"], [hash, "Hash"], [list, list.class.to_s]].each do |value, type|
      error = assert_raises(TypeError) { ORVEN.inspect_element(value) }
      assert_equal "An element of type '#{type}' contains itself, which is not supported!", error.message
    end

    assert_equal "#{'[' * 128}#{']' * 128}", ORVEN.inspect_element(nested(128))
    [nested(129), nested(100_000)].each do |value|
      error = assert_raises(TypeError) { ORVEN.inspect_element(value) }
      assert_equal "An element of type 'Array' is nested more than 128 levels deep, which is not supported!",
                   error.message
    end
  end

  def test_errors_of_element_methods_propagate
    failing = Class.new(String) do
      def inspect
        raise IOError, "no inspect"
      end
    end.new("x")
    error = assert_raises(IOError) { ORVEN.inspect_element([1, failing]) }
    assert_equal "no inspect", error.message
  end

  def test_validate_type_passes
    assert_nil ORVEN.validate_type(5, Integer)
    assert_nil ORVEN.validate_type(5, String, Comparable)
    assert_nil ORVEN.validate_type("x", [Symbol, String])
    assert_nil ORVEN.validate_type(5, Integer, 3), "the types are tried in order, up to the first match"
    assert_nil ORVEN.validate_type(LIST[], Array)
  end

  def test_validate_type_messages
    singleton = Object.new
    def singleton.extra; end
    [
      [[5, [String]], "Expected String but got Integer."],
      [[5, String, Float], "Expected String or Float but got Integer."],
      [[5, String, Array, Hash], "Expected String, Array, or Hash but got Integer."],
      [[5, [String], Integer], "Expected String but got Integer."],
      [[nil, [Symbol, Enumerable]], "Expected Symbol or Enumerable but got NilClass."],
      [[LIST[], Hash], "Expected Hash but got #{LIST}."],
      [[singleton, [String, Array, Hash, Numeric]], "Expected String, Array, Hash, or Numeric but got Object."],
    ].each do |args, message|
      error = assert_raises(TypeError) { ORVEN.validate_type(*args) }
      assert_equal "Invalid parameter! #{message}", error.message
    end
  end

  def test_validate_type_argument_errors
    error = assert_raises(TypeError) { ORVEN.validate_type(5, []) }
    assert_equal "Expected at least one type to check against.", error.message
    [[], [5]].each do |args|
      error = assert_raises(ArgumentError) { ORVEN.validate_type(*args) }
      assert_equal "Wrong number of arguments! Expected at least 2 arguments.", error.message
    end
    error = assert_raises(TypeError) { ORVEN.validate_type(5, String, 3) }
    assert_equal "class or module required", error.message
  end

  def test_arities
    assert_equal 1, ORVEN.method(:inspect_element).arity
    assert_equal(-1, ORVEN.method(:validate_type).arity)
  end
end
