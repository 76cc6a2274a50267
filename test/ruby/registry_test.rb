require_relative "test_helper"
OrvenTest.boot

# ORVEN::Registry against the registry of the system it runs on (the simulation's, or Wine's own): every
# test works below a key of its own under the host's settings key and removes it afterwards.
class RegistryTest < Minitest::Test
  R = ORVEN::Registry
  HOST_KEY = "Software\\SketchUp\\SketchUp 2017".freeze  # below HKEY_CURRENT_USER, for host version 17
  TEST_KEY = "OrvenRegistryTest".freeze                  # below the host's key
  ABSOLUTE = "HKEY_CURRENT_USER\\#{HOST_KEY}\\#{TEST_KEY}".freeze
  RAW_KEY = "#{HOST_KEY}\\#{TEST_KEY}".freeze           # the same, as TestHost's raw calls name it

  REG_NONE = 0
  REG_SZ = 1
  REG_EXPAND_SZ = 2
  REG_BINARY = 3
  REG_DWORD = 4
  REG_MULTI_SZ = 7
  REG_RESOURCE_LIST = 8
  REG_QWORD = 11

  def teardown
    remove_tree(ABSOLUTE)
    ENV.delete("ORVEN_TEST_HOME")
    ENV.delete("ORVEN_TEST_LONG")
  end

  # Deletes a key and its subkeys, deepest first (only a key without subkeys can be deleted).
  def remove_tree(path)
    R.get_keys(path, false).each { |name| remove_tree("#{path}\\#{name}") }
    R.delete(path, false)
  end

  def utf16(text)
    text.encode("UTF-16LE").b
  end

  # assert_equal, and assert_nil where nil is expected.
  def assert_value(expected, actual, message)
    expected.nil? ? assert_nil(actual, message) : assert_equal(expected, actual, message)
  end

  # A listing by get_values holds `expected` under `name`, or no entry for :none.
  def assert_listed(expected, listing, name, message)
    if expected == :none
      refute listing.key?(name), message
    else
      assert listing.key?(name), message
      assert_value expected, listing[name], message
    end
  end

  def test_the_module_functions_and_their_argument_counts
    names = %i[read get write set delete remove get_keys get_values]
    assert_equal names.sort, R.singleton_methods.sort
    names.each { |name| assert_equal(-1, R.method(name).arity, name.to_s) }
    %i[read get delete remove get_keys get_values].each do |name|
      [[], %w[a b c]].each do |args|
        error = assert_raises(ArgumentError) { R.send(name, *args) }
        assert_equal "Wrong number of arguments! Expected 1..2 arguments.", error.message
      end
    end
    %i[write set].each do |name|
      [%w[a], %w[a b c d]].each do |args|
        error = assert_raises(ArgumentError) { R.send(name, *args) }
        assert_equal "Wrong number of arguments! Expected 2..3 arguments.", error.message
      end
    end
    assert_raises(TypeError) { R.read(5) }
  end

  # [value written, type and bytes stored, read back by read, listed by get_values (:none: no entry)]
  def written_values
    [
      [5, [REG_DWORD, [5].pack("V")], 5, 5],
      [-1, [REG_DWORD, "\xFF\xFF\xFF\xFF".b], 4_294_967_295, -1],
      [2**31, [REG_DWORD, [2**31].pack("V")], 2**31, -2**31],
      [2**32 - 1, [REG_DWORD, [2**32 - 1].pack("V")], 2**32 - 1, -1],
      [-2**31, [REG_DWORD, [-2**31].pack("l<")], 2**31, -2**31],
      # Beyond what a REG_DWORD holds, on both sides of the interpreter's immediate range (2**62 where a
      # C long has 64 bits, 2**30 on 64-bit Windows): no bits are lost.
      [2**32, [REG_QWORD, [2**32].pack("q<")], 2**32, 2**32],
      [-2**31 - 1, [REG_QWORD, [-2**31 - 1].pack("q<")], -2**31 - 1, -2**31 - 1],
      [2**40 + 7, [REG_QWORD, [2**40 + 7].pack("q<")], 2**40 + 7, 2**40 + 7],
      [-2**62, [REG_QWORD, [-2**62].pack("q<")], -2**62, -2**62],
      [2**62, [REG_QWORD, [2**62].pack("q<")], 2**62, 2**62],
      [2**63 - 1, [REG_QWORD, [2**63 - 1].pack("q<")], 2**63 - 1, 2**63 - 1],
      [-2**63, [REG_QWORD, [-2**63].pack("q<")], -2**63, -2**63],
      [nil, [REG_NONE, "".b], nil, :none],
      ["abc", [REG_SZ, utf16("abc\0")], "abc", "abc"],
      ["h\u00e9llo \u20ac\u{1F600}", [REG_SZ, utf16("h\u00e9llo \u20ac\u{1F600}\0")], "h\u00e9llo \u20ac\u{1F600}",
       "h\u00e9llo \u20ac\u{1F600}"],
      ["a\0b", [REG_SZ, utf16("a\0b\0")], "a\0b", "a\0b"],
      ["", [REG_SZ, utf16("\0")], nil, nil],
      [Struct.new(:to_str).new("implicit"), [REG_SZ, utf16("implicit\0")], "implicit", "implicit"],
    ]
  end

  def test_each_value_is_stored_with_its_type_and_read_back
    written_values.each_with_index do |(value, stored, read, listed), i|
      name = "v#{i}"
      assert_equal true, R.write("#{TEST_KEY}\\#{name}", value), value.inspect
      assert_equal stored, TestHost.get_registry_value(RAW_KEY, name), value.inspect
      assert_value read, R.read("#{TEST_KEY}\\#{name}"), value.inspect
      assert_value read, R.get("#{ABSOLUTE}\\#{name}", false), value.inspect
      assert_listed listed, R.get_values(TEST_KEY), name, value.inspect
    end
    texts = R.get_values(TEST_KEY).values.grep(String)
    assert texts.all? { |text| text.encoding == Encoding::UTF_8 }
  end

  def test_values_that_cannot_be_written_raise_and_create_nothing
    [[2**70, RangeError], [-2**64, RangeError], [2**63, RangeError], [1.5, TypeError], [true, TypeError], [:symbol, TypeError],
     [Object.new, TypeError]].each do |value, error|
      assert_raises(error, value.inspect) { R.write("#{TEST_KEY}\\Unwritten\\v", value) }
    end
    assert_equal [], R.get_keys(TEST_KEY)
  end

  # [type, bytes as another program stored them, read by read, listed by get_values]
  def stored_values
    [
      [REG_SZ, utf16("abc"), "abc", "abc"],  # without a terminator
      [REG_SZ, utf16("abc\0"), "abc", "abc"],
      [REG_BINARY, utf16("hi"), "hi", "hi"],
      [REG_MULTI_SZ, utf16("a\0b\0\0"), "a\0b\0", "a\0b\0"],
      [REG_EXPAND_SZ, utf16("%ORVEN_TEST_HOME%\\x;%ORVEN_UNDEFINED_NAME%\0"), "C:\\home\\x;%ORVEN_UNDEFINED_NAME%",
       "C:\\home\\x;%ORVEN_UNDEFINED_NAME%"],
      [REG_DWORD, "\x01\x02".b, 513, 513],  # short data: the missing bytes are zero
      [REG_QWORD, [-2].pack("q<"), -2, -2],
      [REG_RESOURCE_LIST, "\x01\x02\x03\x04".b, nil, :none],
      [REG_NONE, "\x01".b, nil, :none],
    ]
  end

  def test_values_stored_by_another_program
    ENV["ORVEN_TEST_HOME"] = "C:\\home"
    stored_values.each_with_index do |(type, bytes, read, listed), i|
      name = "s#{i}"
      assert TestHost.set_registry_value(RAW_KEY, name, type, bytes)
      assert_value read, R.read("#{TEST_KEY}\\#{name}"), [type, bytes].inspect
      assert_listed listed, R.get_values(TEST_KEY), name, [type, bytes].inspect
    end
  end

  def test_expanded_and_long_values_are_read_in_full
    ENV["ORVEN_TEST_LONG"] = "x" * 3000
    assert TestHost.set_registry_value(RAW_KEY, "expanded", REG_EXPAND_SZ, utf16("%ORVEN_TEST_LONG%-%ORVEN_TEST_LONG%\0"))
    expected = "#{'x' * 3000}-#{'x' * 3000}"
    assert_equal expected, R.read("#{TEST_KEY}\\expanded")
    assert_equal true, R.write("#{TEST_KEY}\\long", "y" * 5000)
    assert_equal "y" * 5000, R.read("#{TEST_KEY}\\long")
    listing = R.get_values(TEST_KEY)
    assert_equal expected, listing["expanded"]
    assert_equal "y" * 5000, listing["long"]
  end

  def test_relative_and_absolute_paths
    assert_equal true, R.write("#{TEST_KEY}\\Foo\\Bar", "relative")
    assert_equal "relative", R.read("#{ABSOLUTE}\\Foo\\Bar", false)
    assert_equal "relative", R.read("#{ABSOLUTE.tr('\\', '/')}/Foo/Bar", nil)
    assert_equal "relative", R.read("hkey_current_user/#{HOST_KEY}/#{TEST_KEY}/foo/BAR", false)
    assert_equal "relative", R.read("#{TEST_KEY}/Foo/Bar", true)
    assert_equal "relative", R.read("#{TEST_KEY}\\Foo\\Bar", 0)
    assert_nil R.read("#{ABSOLUTE}\\Foo\\Bar"), "an absolute path read relative"
    assert_equal ["Foo"], R.get_keys(TEST_KEY)
    assert_includes R.get_keys("HKEY_CURRENT_USER", false).map(&:downcase), "software"
    assert_includes R.get_keys(""), TEST_KEY
  end

  def test_paths_that_are_no_paths_give_nil
    [["\\Foo"], ["/Foo"], ["#{TEST_KEY}\\\\Bar"], ["#{TEST_KEY}\\Bar\\\\"], ["hkey_nowhere\\X", false],
     ["", false], ["HKEY_CURRENT_USER\\#{HOST_KEY}\\a\0b", false]].each do |args|
      assert_nil R.read(*args), args.inspect
      assert_nil R.write(args[0], 1, *args[1..]), args.inspect
      assert_nil R.delete(*args), args.inspect
      assert_nil R.get_keys(*args), args.inspect
      assert_nil R.get_values(*args), args.inspect
    end
    assert_equal [], R.get_keys(TEST_KEY)
  end

  def test_missing_keys_and_values
    assert_nil R.read("#{TEST_KEY}\\Missing\\v")
    assert_nil R.delete("#{TEST_KEY}\\Missing\\v")
    assert_equal [], R.get_keys("#{TEST_KEY}\\Missing")
    assert_equal({}, R.get_values("#{TEST_KEY}\\Missing"))
    R.write("#{TEST_KEY}\\v", 1)
    assert_nil R.read("#{TEST_KEY}\\w")
    assert_equal false, R.delete("#{TEST_KEY}\\w")
  end

  def test_the_roots_default_value
    assert_equal true, R.write("hkey_current_user\\", "root default", false)
    assert_equal "root default", R.read("HKEY_CURRENT_USER\\", false)
    assert_equal "root default", R.get_values("HKEY_CURRENT_USER", false)[nil]
    assert_equal true, R.delete("hkey_current_user\\", false)
    assert_nil R.read("HKEY_CURRENT_USER\\", false)
    assert_equal false, R.delete("hkey_current_user\\", false), "nothing left to delete, and no key is deleted"
  end

  def test_a_name_that_is_a_subkey
    assert TestHost.set_registry_value("#{RAW_KEY}\\Sub", "", REG_SZ, utf16("sub default\0"))
    assert TestHost.set_registry_value("#{RAW_KEY}\\Empty", "v", REG_SZ, utf16("x\0"))
    R.write("#{TEST_KEY}\\Parent\\Child\\v", 1)
    assert_equal "sub default", R.read("#{TEST_KEY}\\Sub"), "the subkey's default value"
    assert_nil R.read("#{TEST_KEY}\\Empty"), "a subkey without a default value"
    assert_equal true, R.delete("#{TEST_KEY}\\Sub"), "a subkey without subkeys is deleted"
    assert_equal true, R.delete("#{TEST_KEY}\\Empty"), "values do not keep a key"
    assert_equal false, R.delete("#{TEST_KEY}\\Parent"), "a key with subkeys stays"
    assert_equal %w[Parent], R.get_keys(TEST_KEY)
    assert_nil TestHost.get_registry_value("#{RAW_KEY}\\Empty", "v")
  end

  def test_every_key_is_closed_on_the_simulation
    skip "counting open keys needs the simulation" unless TestHost.simulated?
    R.write("#{TEST_KEY}\\Sub\\v", 1)
    before = TestHost.open_registry_keys
    calls = [
      -> { R.read("#{TEST_KEY}\\Sub\\v") }, -> { R.read("#{TEST_KEY}\\Sub") }, -> { R.read("#{TEST_KEY}\\none") },
      -> { R.write("#{TEST_KEY}\\Sub\\w", "x") }, -> { R.write("#{TEST_KEY}\\Sub\\w", 2**70) },
      -> { R.write("#{TEST_KEY}\\Sub\\w", 1.5) }, -> { R.delete("#{TEST_KEY}\\Sub\\w") },
      -> { R.delete("#{TEST_KEY}\\Sub\\none") }, -> { R.get_keys(TEST_KEY) }, -> { R.get_values("#{TEST_KEY}\\Sub") },
      -> { R.get_keys("#{TEST_KEY}\\none") }, -> { R.delete("#{TEST_KEY}\\Sub") },
    ]
    calls.each do |call|
      begin
        call.call
      rescue RangeError, TypeError
        nil
      end
      assert_equal before, TestHost.open_registry_keys
    end
  end
end
