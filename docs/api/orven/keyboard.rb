# frozen_string_literal: true

module ORVEN
  # Key and mouse-button states, key names, and synthetic mouse, keyboard and hardware input.
  #
  # **A state is the calling thread's, as of the last input message it read**, not the physical state
  # at the instant of the call: a key pressed while a long Ruby call runs shows as down only once the
  # host's message loop has read the key's message. This is what a tool or an observer wants: the state
  # that goes with the event it handles.
  #
  # A *key* argument is a virtual-key code or a name:
  #
  # - an Integer or a Float is a code, truncated and cut to its low 32 bits; it is not checked, so any
  #   number is taken;
  # - a String is a name: its letters A to Z are lower-cased (no other character changes) and it is
  #   looked up among the primary names ({get_virtual_key_codes}: "control", "f5", "numpadplus", "a")
  #   and then the aliases ({get_virtual_key_codes2}: "ctrl", "esc", "numpad+", "+", " ", "←"). **A
  #   name that neither table holds is no error: it is the code 0**, whose state is then read;
  # - anything else raises the conversion's `TypeError` (a Symbol too: write "ctrl", not `:ctrl`).
  #
  # Names are ASCII words in lower case, plus the one-character names of the keys that type them. Where
  # several names share a code, {get_key_name} gives one of them: 21 is "hangul" (also "kana" and
  # "handuel"), 25 is "hanji" (also "hanja").
  #
  # The examples set key states with `TestHost.set_key_state(code, down, toggled = false)` where the user
  # would press or release a key.
  #
  # @example Keys by name and by code
  #   ORVEN::Keyboard.get_key_code("Ctrl")    # => 17
  #   ORVEN::Keyboard.get_key_code("numpad+") # => 107
  #   ORVEN::Keyboard.get_key_code(65.9)      # => 65
  #   ORVEN::Keyboard.get_key_code("nosuch")  # => 0
  #   ORVEN::Keyboard.get_key_name(21)        # => "hangul"
  module Keyboard
    # Whether a key is down, as 1 or 0.
    #
    # **The answer is an Integer, not a Boolean**: 1 down, 0 up (both are true in Ruby; use {key_down?}
    # for a condition).
    #
    # @param key [Integer, Float, String] a code or a name; see the module.
    # @return [Integer] 1 when the key is down, else 0.
    # @raise [TypeError] for a key that is neither a number nor a String.
    # @raise [RangeError] for a number beyond 64 bits.
    # @example
    #   TestHost.set_key_state(0x10, true)     # the user holds Shift down
    #   ORVEN::Keyboard.get_key_state("Shift") # => 1
    #   ORVEN::Keyboard.get_key_state("a")     # => 0
    #   TestHost.set_key_state(0x10, false)
    def self.get_key_state(key); end

    # Another name for {get_key_state}.
    #
    # @param key [Integer, Float, String] a code or a name.
    # @return [Integer] 1 when the key is down, else 0.
    # @raise [TypeError] for a key that is neither a number nor a String.
    # @raise [RangeError] for a number beyond 64 bits.
    def self.key(key); end

    # The state of all 256 virtual keys at once.
    #
    # @return [Array<Integer>] 256 Integers, indexed by code: 1 when the key is down, else 0.
    # @example
    #   TestHost.set_key_state(0x10, true)  # the user holds Shift down
    #   states = ORVEN::Keyboard.get_keyboard_state
    #   states.size                         # => 256
    #   states[0x10]                        # => 1
    #   TestHost.set_key_state(0x10, false)
    def self.get_keyboard_state; end

    # A key's code, from its name or number.
    #
    # The key argument as every function of the module reads it; see the module for the rules.
    #
    # @param key [Integer, Float, String]
    # @return [Integer] the code, signed 32-bit; 0 for a name that no table holds.
    # @raise [TypeError] for a key that is neither a number nor a String.
    # @raise [RangeError] for a number beyond 64 bits, or a Float that is not finite.
    # @raise [ArgumentError] for a String with bytes that are invalid in its encoding.
    # @example
    #   ORVEN::Keyboard.get_key_code("F5")      # => 116
    #   ORVEN::Keyboard.get_key_code("keypad+") # => 107
    #   ORVEN::Keyboard.get_key_code(" ")       # => 32
    #   ORVEN::Keyboard.get_key_code(300)       # => 300
    #   ORVEN::Keyboard.get_key_code(:ctrl)     # => raises TypeError
    def self.get_key_code(key); end

    # A code's name.
    #
    # Where several names share the code, the one the key tables list last for it: 21 is "hangul", 25
    # "hanji".
    #
    # @param code [Integer, Float] read as an Integer (a Float truncated), its low 32 bits.
    # @return [String, nil] the name in lower case, or `nil` for a code without name.
    # @raise [TypeError] for a code that is no number (a String too).
    # @example
    #   ORVEN::Keyboard.get_key_name(0x41) # => "a"
    #   ORVEN::Keyboard.get_key_name(17)   # => "control"
    #   ORVEN::Keyboard.get_key_name(25)   # => "hanji"
    #   ORVEN::Keyboard.get_key_name(7)    # => nil
    def self.get_key_name(code); end

    # Every code that has a name, with its name.
    #
    # One name per code, the one {get_key_name} gives. A new Hash on every call.
    #
    # @return [Hash{Integer => String}] 166 entries, in ascending order of code.
    # @example
    #   names = ORVEN::Keyboard.get_virtual_key_names
    #   names.size  # => 166
    #   names[0x70] # => "f1"
    def self.get_virtual_key_names; end

    # Every primary key name, with its code.
    #
    # Several names may share a code ("kana", "handuel" and "hangul" are 21). A new Hash on every call.
    #
    # @return [Hash{String => Integer}] 169 entries, in ordinal order of the names ("0" to "9" first,
    #   then "a", "accept", ...).
    # @example
    #   codes = ORVEN::Keyboard.get_virtual_key_codes
    #   codes.size       # => 169
    #   codes["escape"]  # => 27
    #   codes.keys.first # => "0"
    def self.get_virtual_key_codes; end

    # Every alias of a key name, with its code.
    #
    # The aliases are the second names ("ctrl", "esc", "enter", "numpad+") and the one-character names
    # of the keys that type them ("+", " ", "?", "←"). "backslash" is both a primary name and an alias. A
    # new Hash on every call.
    #
    # @return [Hash{String => Integer}] 130 entries, in ordinal order of their UTF-16 text.
    # @example
    #   aliases = ORVEN::Keyboard.get_virtual_key_codes2
    #   aliases.size    # => 130
    #   aliases["ctrl"] # => 17
    #   aliases["?"]    # => 191
    def self.get_virtual_key_codes2; end

    # Whether a toggle key is on (Caps Lock, Num Lock, Scroll Lock).
    #
    # For other keys the bit flips at each press, which is rarely of use.
    #
    # @param key [Integer, Float, String] a code or a name; see the module.
    # @return [Boolean]
    # @raise [TypeError] for a key that is neither a number nor a String.
    # @raise [RangeError] for a number beyond 64 bits.
    # @example
    #   TestHost.set_key_state(0x14, false, true)  # Caps Lock is on
    #   ORVEN::Keyboard.key_toggled?("capslock")   # => true
    #   ORVEN::Keyboard.key_toggled?("numlock")    # => false
    #   TestHost.set_key_state(0x14, false, false)
    def self.key_toggled?(key); end

    # Whether a key is down.
    #
    # @param key [Integer, Float, String] a code or a name; see the module.
    # @return [Boolean]
    # @raise [TypeError] for a key that is neither a number nor a String.
    # @raise [RangeError] for a number beyond 64 bits.
    # @example
    #   TestHost.set_key_state(0x10, true)  # the user holds Shift down
    #   ORVEN::Keyboard.key_down?("shift")  # => true
    #   ORVEN::Keyboard.key_down?(16)       # => true
    #   ORVEN::Keyboard.key_down?("Shift")  # => true
    #   TestHost.set_key_state(0x10, false)
    def self.key_down?(key); end

    # Whether a key is up.
    #
    # @param key [Integer, Float, String] a code or a name; see the module.
    # @return [Boolean]
    # @raise [TypeError] for a key that is neither a number nor a String.
    # @raise [RangeError] for a number beyond 64 bits.
    def self.key_up?(key); end

    # Whether all the given keys are down.
    #
    # The keys are read and tested from left to right, and **the first key that is up ends the test**:
    # the keys after it are not even converted, so a wrong argument there raises nothing. With no keys
    # the answer is `true`.
    #
    # @param keys [Integer, Float, String] codes or names; see the module.
    # @return [Boolean]
    # @raise [TypeError] for a key, reached by the test, that is neither a number nor a String.
    # @example Ctrl+Shift held down
    #   TestHost.set_key_state(0x11, true)  # the user holds Ctrl
    #   TestHost.set_key_state(0x10, true)  # and Shift
    #   ORVEN::Keyboard.keys_down?("ctrl", "shift")      # => true
    #   ORVEN::Keyboard.keys_down?("ctrl", "alt", :oops) # => false
    #   ORVEN::Keyboard.keys_down?                       # => true
    #   TestHost.set_key_state(0x11, false)
    #   TestHost.set_key_state(0x10, false)
    def self.keys_down?(*keys); end

    # Whether all the given keys are up.
    #
    # The keys are read and tested from left to right, and the first key that is down ends the test; the
    # keys after it are not converted. With no keys the answer is `true`.
    #
    # @param keys [Integer, Float, String] codes or names; see the module.
    # @return [Boolean]
    # @raise [TypeError] for a key, reached by the test, that is neither a number nor a String.
    # @example
    #   ORVEN::Keyboard.keys_up?("ctrl", "alt", "shift") # => true
    def self.keys_up?(*keys); end

    # Sends one synthetic mouse event, as if the user moved the mouse, pressed a button or turned the
    # wheel (`SendInput` with one `MOUSEINPUT`).
    #
    # No value is checked: the numbers go to Windows as given, cut to their fields.
    #
    # @param dx [Integer] signed 32-bit: the move in pixels (relative) or in 0..65535 of the screen (with
    #   the absolute flag).
    # @param dy [Integer] signed 32-bit.
    # @param mouse_data [Integer] unsigned 32-bit (a negative Integer passes its two's complement): the
    #   wheel's turn in multiples of 120 (negative toward the user), or which extra button.
    # @param flags [Integer] unsigned 32-bit `MOUSEEVENTF_` flags: 0x1 move, 0x2 left down, 0x4 left up,
    #   0x8 right down, 0x10 right up, 0x20 middle down, 0x40 middle up, 0x800 wheel, 0x8000 absolute.
    # @param time [Integer] unsigned 32-bit time stamp in milliseconds; 0 lets Windows set it.
    # @return [Integer] the number of events Windows inserted: 1, or 0 when it blocked the input.
    # @raise [TypeError] for an argument that is no number.
    # @raise [RangeError] for a number out of its field's range.
    # @example Moving the cursor 5 pixels left and 7 down, and back
    #   ORVEN::Keyboard.send_mouse_input(-5, 7, 0, 0x1, 0) # => 1
    #   ORVEN::Keyboard.send_mouse_input(5, -7, 0, 0x1, 0) # => 1
    def self.send_mouse_input(dx, dy, mouse_data, flags, time); end

    # Sends one synthetic key event, as if the user pressed or released a key (`SendInput` with one
    # `KEYBDINPUT`).
    #
    # **The key is a number here, not a name**: use {get_key_code} for a name. The event goes to the
    # window with the keyboard focus through the message queue, so the key's state changes only once the
    # host's message loop has read it. No value is checked.
    #
    # @param vk [Integer] the virtual-key code, its low 16 bits; 0 with the Unicode flag.
    # @param scan [Integer] the scan code (or the character with the Unicode flag), its low 16 bits.
    # @param flags [Integer] unsigned 32-bit `KEYEVENTF_` flags: 0x1 extended key, 0x2 key up, 0x4
    #   Unicode character, 0x8 scan code.
    # @param time [Integer] unsigned 32-bit time stamp in milliseconds; 0 lets Windows set it.
    # @return [Integer] the number of events Windows inserted: 1, or 0 when it blocked the input.
    # @raise [TypeError] for an argument that is no number (a key name too).
    # @raise [RangeError] for a number out of 32 bits.
    # @example Pressing and releasing A
    #   a = ORVEN::Keyboard.get_key_code("a")
    #   ORVEN::Keyboard.send_keyboard_input(a, 0, 0, 0)   # => 1
    #   TestHost.pump                                     # the host's message loop reads the key
    #   ORVEN::Keyboard.key_down?(a)                      # => true
    #   ORVEN::Keyboard.send_keyboard_input(a, 0, 0x2, 0) # => 1
    #   TestHost.pump
    #   ORVEN::Keyboard.key_down?(a)                      # => false
    def self.send_keyboard_input(vk, scan, flags, time); end

    # Sends one synthetic event of another input device (`SendInput` with one `HARDWAREINPUT`).
    #
    # No value is checked.
    #
    # @param message [Integer] unsigned 32-bit: the message the device sends.
    # @param wparam_low [Integer] the low word of its wParam, low 16 bits.
    # @param wparam_high [Integer] the high word of its wParam, low 16 bits.
    # @return [Integer] the number of events Windows inserted: 1, or 0 when it blocked the input.
    # @raise [TypeError] for an argument that is no number.
    # @raise [RangeError] for a number out of 32 bits.
    def self.send_hardware_input(message, wparam_low, wparam_high); end

    # Whether an Alt key (either one) is down.
    #
    # The state of VK_MENU (0x12) as the calling thread last read it: the same as
    # `key_down?(0x12)`. {alt_up?} answers the opposite.
    #
    # @return [Boolean]
    def self.alt_down?; end

    # Whether an Alt key (either one) is up.
    #
    # The state of VK_MENU (0x12) as the calling thread last read it: the same as
    # `key_up?(0x12)`. {alt_down?} answers the opposite.
    #
    # @return [Boolean]
    def self.alt_up?; end

    # Another name for {alt_down?}.
    #
    # @return [Boolean]
    def self.menu_down?; end

    # Another name for {alt_up?}.
    #
    # @return [Boolean]
    def self.menu_up?; end

    # Whether a Ctrl key (either one) is down.
    #
    # The state of VK_CONTROL (0x11) as the calling thread last read it: the same as
    # `key_down?(0x11)`. {control_up?} answers the opposite.
    #
    # @return [Boolean]
    def self.control_down?; end

    # Whether a Ctrl key (either one) is up.
    #
    # The state of VK_CONTROL (0x11) as the calling thread last read it: the same as
    # `key_up?(0x11)`. {control_down?} answers the opposite.
    #
    # @return [Boolean]
    def self.control_up?; end

    # Another name for {control_down?}.
    #
    # @return [Boolean]
    def self.ctrl_down?; end

    # Another name for {control_up?}.
    #
    # @return [Boolean]
    def self.ctrl_up?; end

    # Whether a Shift key (either one) is down.
    #
    # The state of VK_SHIFT (0x10) as the calling thread last read it: the same as
    # `key_down?(0x10)`. {shift_up?} answers the opposite.
    #
    # @return [Boolean]
    # @example
    #   TestHost.set_key_state(0x10, true)  # the user holds Shift down
    #   ORVEN::Keyboard.shift_down? # => true
    #   ORVEN::Keyboard.shift_up?   # => false
    #   TestHost.set_key_state(0x10, false) # and lets it go
    def self.shift_down?; end

    # Whether a Shift key (either one) is up.
    #
    # The state of VK_SHIFT (0x10) as the calling thread last read it: the same as
    # `key_up?(0x10)`. {shift_down?} answers the opposite.
    #
    # @return [Boolean]
    def self.shift_up?; end

    # Whether the left mouse button is down.
    #
    # The state of VK_LBUTTON (0x01) as the calling thread last read it: the same as
    # `key_down?(0x01)`. {lbutton_up?} answers the opposite.
    #
    # @return [Boolean]
    def self.lbutton_down?; end

    # Whether the left mouse button is up.
    #
    # The state of VK_LBUTTON (0x01) as the calling thread last read it: the same as
    # `key_up?(0x01)`. {lbutton_down?} answers the opposite.
    #
    # @return [Boolean]
    def self.lbutton_up?; end

    # Whether the right mouse button is down.
    #
    # The state of VK_RBUTTON (0x02) as the calling thread last read it: the same as
    # `key_down?(0x02)`. {rbutton_up?} answers the opposite.
    #
    # @return [Boolean]
    def self.rbutton_down?; end

    # Whether the right mouse button is up.
    #
    # The state of VK_RBUTTON (0x02) as the calling thread last read it: the same as
    # `key_up?(0x02)`. {rbutton_down?} answers the opposite.
    #
    # @return [Boolean]
    def self.rbutton_up?; end

    # Whether the middle mouse button is down.
    #
    # The state of VK_MBUTTON (0x04) as the calling thread last read it: the same as
    # `key_down?(0x04)`. {mbutton_up?} answers the opposite.
    #
    # @return [Boolean]
    def self.mbutton_down?; end

    # Whether the middle mouse button is up.
    #
    # The state of VK_MBUTTON (0x04) as the calling thread last read it: the same as
    # `key_up?(0x04)`. {mbutton_down?} answers the opposite.
    #
    # @return [Boolean]
    def self.mbutton_up?; end

    # Whether the first extra mouse button (back) is down.
    #
    # The state of VK_XBUTTON1 (0x05) as the calling thread last read it: the same as
    # `key_down?(0x05)`. {xbutton1_up?} answers the opposite.
    #
    # @return [Boolean]
    def self.xbutton1_down?; end

    # Whether the first extra mouse button (back) is up.
    #
    # The state of VK_XBUTTON1 (0x05) as the calling thread last read it: the same as
    # `key_up?(0x05)`. {xbutton1_down?} answers the opposite.
    #
    # @return [Boolean]
    def self.xbutton1_up?; end

    # Whether the second extra mouse button (forward) is down.
    #
    # The state of VK_XBUTTON2 (0x06) as the calling thread last read it: the same as
    # `key_down?(0x06)`. {xbutton2_up?} answers the opposite.
    #
    # @return [Boolean]
    def self.xbutton2_down?; end

    # Whether the second extra mouse button (forward) is up.
    #
    # The state of VK_XBUTTON2 (0x06) as the calling thread last read it: the same as
    # `key_up?(0x06)`. {xbutton2_down?} answers the opposite.
    #
    # @return [Boolean]
    def self.xbutton2_up?; end

    # Whether the left Shift key is down.
    #
    # The state of VK_LSHIFT (0xA0) as the calling thread last read it: the same as
    # `key_down?(0xA0)`. {lshift_up?} answers the opposite.
    #
    # @return [Boolean]
    def self.lshift_down?; end

    # Whether the left Shift key is up.
    #
    # The state of VK_LSHIFT (0xA0) as the calling thread last read it: the same as
    # `key_up?(0xA0)`. {lshift_down?} answers the opposite.
    #
    # @return [Boolean]
    def self.lshift_up?; end

    # Whether the right Shift key is down.
    #
    # The state of VK_RSHIFT (0xA1) as the calling thread last read it: the same as
    # `key_down?(0xA1)`. {rshift_up?} answers the opposite.
    #
    # @return [Boolean]
    def self.rshift_down?; end

    # Whether the right Shift key is up.
    #
    # The state of VK_RSHIFT (0xA1) as the calling thread last read it: the same as
    # `key_up?(0xA1)`. {rshift_down?} answers the opposite.
    #
    # @return [Boolean]
    def self.rshift_up?; end

    # Whether the left Ctrl key is down.
    #
    # The state of VK_LCONTROL (0xA2) as the calling thread last read it: the same as
    # `key_down?(0xA2)`. {lcontrol_up?} answers the opposite.
    #
    # @return [Boolean]
    def self.lcontrol_down?; end

    # Whether the left Ctrl key is up.
    #
    # The state of VK_LCONTROL (0xA2) as the calling thread last read it: the same as
    # `key_up?(0xA2)`. {lcontrol_down?} answers the opposite.
    #
    # @return [Boolean]
    def self.lcontrol_up?; end

    # Another name for {lcontrol_down?}.
    #
    # @return [Boolean]
    def self.lctrl_down?; end

    # Another name for {lcontrol_up?}.
    #
    # @return [Boolean]
    def self.lctrl_up?; end

    # Whether the right Ctrl key is down.
    #
    # The state of VK_RCONTROL (0xA3) as the calling thread last read it: the same as
    # `key_down?(0xA3)`. {rcontrol_up?} answers the opposite.
    #
    # @return [Boolean]
    def self.rcontrol_down?; end

    # Whether the right Ctrl key is up.
    #
    # The state of VK_RCONTROL (0xA3) as the calling thread last read it: the same as
    # `key_up?(0xA3)`. {rcontrol_down?} answers the opposite.
    #
    # @return [Boolean]
    def self.rcontrol_up?; end

    # Another name for {rcontrol_down?}.
    #
    # @return [Boolean]
    def self.rctrl_down?; end

    # Another name for {rcontrol_up?}.
    #
    # @return [Boolean]
    def self.rctrl_up?; end

    # Whether the left Alt key is down.
    #
    # The state of VK_LMENU (0xA4) as the calling thread last read it: the same as
    # `key_down?(0xA4)`. {lalt_up?} answers the opposite.
    #
    # @return [Boolean]
    def self.lalt_down?; end

    # Whether the left Alt key is up.
    #
    # The state of VK_LMENU (0xA4) as the calling thread last read it: the same as
    # `key_up?(0xA4)`. {lalt_down?} answers the opposite.
    #
    # @return [Boolean]
    def self.lalt_up?; end

    # Another name for {lalt_down?}.
    #
    # @return [Boolean]
    def self.lmenu_down?; end

    # Another name for {lalt_up?}.
    #
    # @return [Boolean]
    def self.lmenu_up?; end

    # Whether the right Alt key (AltGr on many layouts) is down.
    #
    # The state of VK_RMENU (0xA5) as the calling thread last read it: the same as
    # `key_down?(0xA5)`. {ralt_up?} answers the opposite.
    #
    # @return [Boolean]
    def self.ralt_down?; end

    # Whether the right Alt key (AltGr on many layouts) is up.
    #
    # The state of VK_RMENU (0xA5) as the calling thread last read it: the same as
    # `key_up?(0xA5)`. {ralt_down?} answers the opposite.
    #
    # @return [Boolean]
    def self.ralt_up?; end

    # Another name for {ralt_down?}.
    #
    # @return [Boolean]
    def self.rmenu_down?; end

    # Another name for {ralt_up?}.
    #
    # @return [Boolean]
    def self.rmenu_up?; end
  end
end
