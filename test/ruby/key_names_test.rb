require_relative "test_helper"
OrvenTest.boot

# Key names: a key as a code, a code's name and the three tables of ORVEN::Keyboard.
class KeyNamesTest < Minitest::Test
  K = ORVEN::Keyboard

  # An object that converts to a String only through to_str.
  class KeyName
    def to_str
      "Esc"
    end
  end

  # [key, expected code]
  CODES = [
    ["ctrl", 17], ["CTRL", 17], ["Control", 17],        # case folds; primary names and aliases
    ["f5", 116], ["F5", 116], ["numpad+", 107], ["keypad+", 107], ["KeyPad+", 107],
    [" ", 32], ["\u2190", 37], ["\\", 220], ["`", 192], ["@", 50], # one-character names
    ["kana", 21], ["hanja", 25], ["backslash", 220],
    ["nosuchkey", 0], ["", 0], ["ctrl ", 0], ["\u00C0", 0],
    [300, 300], [65.9, 65], [-3.9, -3], [-1, -1],      # numbers are codes, unchecked
    [2**32 + 65, 65], [0x8000_0000, -0x8000_0000],     # the low 32 bits, read as signed
    [KeyName.new, 27],
  ].freeze

  # [key, error]
  REFUSED = [
    [:ctrl, TypeError], [nil, TypeError], [true, TypeError], [[65], TypeError],
    [2**64, RangeError], [1e30, RangeError], [Float::NAN, RangeError],
    ["\xFF".dup.force_encoding(Encoding::UTF_8), ArgumentError],
  ].freeze

  def test_key_codes
    CODES.each { |key, code| assert_equal code, K.get_key_code(key), "get_key_code(#{key.inspect})" }
    REFUSED.each { |key, error| assert_raises(error, key.inspect) { K.get_key_code(key) } }
  end

  def test_key_names
    [[21, "hangul"], [25, "hanji"], [7, nil], [0, nil], [0x41, "a"], [65.7, "a"], [2**32 + 65, "a"],
     [220, "backslash"], [254, "oemclear"]].each do |code, name|
      actual = K.get_key_name(code)
      name ? assert_equal(name, actual, code.inspect) : assert_nil(actual, code.inspect)
    end
    assert_equal Encoding::UTF_8, K.get_key_name(32).encoding
    [nil, "65", :a].each { |code| assert_raises(TypeError, code.inspect) { K.get_key_name(code) } }
  end

  def test_tables
    names = K.get_virtual_key_names
    codes = K.get_virtual_key_codes
    aliases = K.get_virtual_key_codes2
    assert_equal [166, 169, 130], [names.size, codes.size, aliases.size]
    assert_equal names.keys.sort, names.keys, "names in ascending code order"
    assert_equal %w[0 1 2 3 4 5 6 7 8 9 a accept], codes.keys.first(12)
    assert_equal "hangul", names[21]
    assert_equal [21, 21, 21], codes.values_at("kana", "handuel", "hangul")
    assert_equal 220, codes["backslash"]
    assert_equal 220, aliases["backslash"]
    assert_equal ["\u2193", 40], aliases.to_a.last, "units compare unsigned: the arrows come last"
    names.each { |code, name| assert_equal code, codes[name], name }
  end

  def test_every_name_in_capitals_gives_its_code
    K.get_virtual_key_codes.merge(K.get_virtual_key_codes2).each do |name, code|
      assert_equal code, K.get_key_code(name.upcase), name
    end
  end

  def test_every_call_returns_new_objects
    names = K.get_virtual_key_names
    names[21] << "!"
    names.clear
    assert_equal "hangul", K.get_virtual_key_names[21]
    refute_same K.get_key_name(9), K.get_key_name(9)
  end
end
