require_relative "test_helper"
OrvenTest.boot

# ORVEN::Keyboard: key states as the host's thread reads them, and synthetic input. The tests that set key
# states or read what SendInput received need the simulation.
class KeyboardTest < Minitest::Test
  K = ORVEN::Keyboard
  VK_SHIFT = 0x10
  VK_A = 0x41
  KEYEVENTF_KEYUP = 0x2
  MOUSEEVENTF_MOVE = 0x1
  MOUSEEVENTF_WHEEL = 0x800
  WM_KEYDOWN = 0x100
  WM_KEYUP = 0x101

  # [names, virtual key] of the fixed-key predicates
  FIXED_KEYS = [
    [%w[alt menu], 0x12], [%w[control ctrl], 0x11], [%w[shift], 0x10],
    [%w[lbutton], 0x01], [%w[rbutton], 0x02], [%w[mbutton], 0x04], [%w[xbutton1], 0x05], [%w[xbutton2], 0x06],
    [%w[lshift], 0xA0], [%w[rshift], 0xA1], [%w[lcontrol lctrl], 0xA2], [%w[rcontrol rctrl], 0xA3],
    [%w[lalt lmenu], 0xA4], [%w[ralt rmenu], 0xA5],
  ].freeze

  # A key argument that records whether anything tried to convert it.
  class Untouchable
    attr_reader :converted

    def to_str
      @converted = true
      "a"
    end
  end

  def setup
    return unless TestHost.simulated?

    TestHost.pump
    TestHost.clear_sent_input
  end

  def teardown
    return unless TestHost.simulated?

    TestHost.pump
    256.times { |vk| TestHost.set_key_state(vk, false) }
  end

  def needs_simulation
    skip "needs the simulation" unless TestHost.simulated?
  end

  def test_the_module_functions_and_their_arities
    arities = { get_key_state: 1, key: 1, get_keyboard_state: 0, get_key_code: 1, get_key_name: 1,
                get_virtual_key_names: 0, get_virtual_key_codes: 0, get_virtual_key_codes2: 0,
                key_toggled?: 1, key_down?: 1, key_up?: 1, keys_down?: -1, keys_up?: -1,
                send_mouse_input: 5, send_keyboard_input: 4, send_hardware_input: 3 }
    FIXED_KEYS.each { |names, _| names.each { |n| arities[:"#{n}_down?"] = arities[:"#{n}_up?"] = 0 } }
    assert_equal 56, arities.size
    assert_equal arities.keys.sort, K.singleton_methods.sort
    arities.each { |name, arity| assert_equal arity, K.method(name).arity, name.to_s }
    assert_raises(ArgumentError) { K.key_down? }
    assert_raises(ArgumentError) { K.send_keyboard_input(1, 2, 3) }
  end

  def test_fixed_key_predicates_on_the_simulation
    needs_simulation
    FIXED_KEYS.each do |names, vk|
      [true, false].each do |down|
        TestHost.set_key_state(vk, down)
        names.each do |name|
          assert_equal down, K.public_send(:"#{name}_down?"), "#{name}_down? with #{vk} #{down ? 'down' : 'up'}"
          assert_equal !down, K.public_send(:"#{name}_up?"), "#{name}_up? with #{vk} #{down ? 'down' : 'up'}"
        end
      end
    end
  end

  def test_key_states_on_the_simulation
    needs_simulation
    TestHost.set_key_state(VK_SHIFT, true)
    TestHost.set_key_state(0x14, false, true) # Caps Lock up, toggled on
    ["shift", 16, "Shift", 16.5].each do |key|
      assert K.key_down?(key), key.inspect
      refute K.key_up?(key), key.inspect
      assert_equal 1, K.get_key_state(key), key.inspect
      assert_equal 1, K.key(key), key.inspect
    end
    assert_equal 0, K.get_key_state("a")
    assert K.key_toggled?("capslock")
    refute K.key_down?("capital")
    refute K.key_toggled?("shift")
    states = K.get_keyboard_state
    assert_equal 256, states.size
    assert_equal [16], states.each_index.select { |vk| states[vk] == 1 }
    TestHost.set_key_state(0, true)
    assert K.key_down?("nosuchkey"), "an unlisted name reads code 0"
  end

  def test_keys_down_and_up_stop_at_the_first_key_in_the_other_state_on_the_simulation
    needs_simulation
    TestHost.set_key_state(VK_A, true)
    assert K.keys_down?
    assert K.keys_up?
    untouched = Untouchable.new
    [
      [:keys_down?, ["a", "b", untouched], false],
      [:keys_down?, ["b", :not_a_key], false],
      [:keys_up?, ["b", "a", untouched], false],
      [:keys_up?, ["a", nil], false],
      [:keys_down?, ["a", 65, "A"], true],
      [:keys_up?, ["b", 66, "nosuchkey"], true],
    ].each do |name, keys, expected|
      assert_equal expected, K.public_send(name, *keys), "#{name}(#{keys.inspect})"
    end
    refute untouched.converted, "the keys after the first one in the other state are never converted"
    assert_raises(TypeError) { K.keys_down?("a", :not_a_key) }
    assert_raises(TypeError) { K.keys_up?("b", :not_a_key) }
  end

  def test_send_keyboard_input_cuts_the_key_to_16_bits_on_the_simulation
    needs_simulation
    viewport = TestHost.windows[:viewport]
    TestHost.clear_received
    assert_equal 1, K.send_keyboard_input(0x1_0041, 0x2_001E, 0, 0)
    assert_equal [{ type: :keyboard, vk: 0x41, scan: 0x1E, flags: 0, time: 0, extra_info: 0 }], TestHost.sent_input
    refute K.key_down?("a"), "the thread has not read the key message yet"
    TestHost.pump
    assert K.key_down?("a")
    assert_equal 1, K.send_keyboard_input(VK_A, 0x1E, KEYEVENTF_KEYUP, 7)
    TestHost.pump
    refute K.key_down?("a")
    keys = TestHost.received(viewport).select { |m, _| [WM_KEYDOWN, WM_KEYUP].include?(m) }
    assert_equal [[WM_KEYDOWN, VK_A, 0x001E0001], [WM_KEYUP, VK_A, 0xC01E0001]], keys
    assert_equal 7, TestHost.sent_input.last[:time]
  end

  def test_send_mouse_and_hardware_input_on_the_simulation
    needs_simulation
    assert_equal 1, K.send_mouse_input(-5, 7.9, 0, MOUSEEVENTF_MOVE, 0)
    assert_equal 1, K.send_mouse_input(0, 0, -120, MOUSEEVENTF_WHEEL, 2**32 - 1)
    assert_equal 1, K.send_hardware_input(0x1234, 0x1_0005, 6)
    assert_equal [
      { type: :mouse, dx: -5, dy: 7, mouse_data: 0, flags: MOUSEEVENTF_MOVE, time: 0, extra_info: 0 },
      { type: :mouse, dx: 0, dy: 0, mouse_data: 2**32 - 120, flags: MOUSEEVENTF_WHEEL, time: 2**32 - 1,
        extra_info: 0 },
      { type: :hardware, msg: 0x1234, wparam_l: 5, wparam_h: 6 },
    ], TestHost.sent_input
  end

  def test_send_arguments_go_through_the_integer_conversions
    [
      [:send_mouse_input, ["1", 0, 0, 0, 0], TypeError],
      [:send_mouse_input, [2**31, 0, 0, 0, 0], RangeError],
      [:send_keyboard_input, [nil, 0, 0, 0], TypeError],
      [:send_keyboard_input, [65, 0, 0, 2**32], RangeError],
      [:send_hardware_input, [0, :w, 0], TypeError],
    ].each do |name, args, error|
      assert_raises(error, "#{name}(#{args.inspect})") { K.public_send(name, *args) }
    end
  end
end
