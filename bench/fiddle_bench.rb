# ORVEN's Win32 wrappers side by side with what a plug-in author writes without the library: the same
# Win32 calls made from Ruby through Fiddle, structures packed and UTF-16 converted by hand. Each pair is
# checked to give the same result before it is timed. Not a test: it prints times and ratios.
#
#   ruby -I build/ruby bench/fiddle_bench.rb
#
# On the simulation Fiddle binds the simulation's shared library, which the extension itself calls; on
# Windows it binds user32.dll and advapi32.dll. A Ruby built without Fiddle prints why and compares
# nothing.
require_relative "bench_helper"
require "test_host"
TestHost.boot(version: 17)
require "orvenlib27_win64"

module FiddleBench
  HOST_KEY = 'Software\SketchUp\SketchUp 2017'.freeze
  SUBKEY = "FiddleBench".freeze
  KEY_PATH = "#{HOST_KEY}\\#{SUBKEY}".freeze

  # The Win32 functions as a plug-in author binds them.
  module Win32
    module_function

    def bind
      require "fiddle"
      simulation = $LOAD_PATH.map { |dir| File.join(dir, "libwinsim.so") }.find { |f| File.exist?(f) }
      user32 = Fiddle.dlopen(simulation || "user32")
      advapi32 = simulation ? user32 : Fiddle.dlopen("advapi32")
      p = Fiddle::TYPE_VOIDP
      i = Fiddle::TYPE_INT
      const_set(:IS_WINDOW, Fiddle::Function.new(user32["IsWindow"], [p], i))
      const_set(:GET_WINDOW_RECT, Fiddle::Function.new(user32["GetWindowRect"], [p, p], i))
      const_set(:GET_WINDOW_TEXT_LENGTH, Fiddle::Function.new(user32["GetWindowTextLengthW"], [p], i))
      const_set(:GET_WINDOW_TEXT, Fiddle::Function.new(user32["GetWindowTextW"], [p, p, i], i))
      const_set(:GET_CLASS_NAME, Fiddle::Function.new(user32["GetClassNameW"], [p, p, i], i))
      const_set(:GET_KEY_STATE, Fiddle::Function.new(user32["GetKeyState"], [i], Fiddle::TYPE_SHORT))
      const_set(:GET_KEYBOARD_STATE, Fiddle::Function.new(user32["GetKeyboardState"], [p], i))
      const_set(:REG_OPEN_KEY, Fiddle::Function.new(advapi32["RegOpenKeyW"], [p, p, p], Fiddle::TYPE_LONG))
      const_set(:REG_QUERY_VALUE, Fiddle::Function.new(advapi32["RegQueryValueExW"], [p, p, p, p, p, p],
                                                       Fiddle::TYPE_LONG))
      const_set(:REG_CLOSE_KEY, Fiddle::Function.new(advapi32["RegCloseKey"], [p], Fiddle::TYPE_LONG))
      nil
    rescue LoadError => e
      e.message
    end

    HKEY_CURRENT_USER = 0xFFFF_FFFF_8000_0001
    REG_SZ = 1
    REG_DWORD = 4

    def wide(text)
      "#{text}\0".encode(Encoding::UTF_16LE)
    end

    def utf8(units)
      units.force_encoding(Encoding::UTF_16LE).encode(Encoding::UTF_8)
    end

    def valid?(hwnd)
      IS_WINDOW.call(hwnd) == 1
    end

    def rect(hwnd)
      buffer = [0, 0, 0, 0].pack("l4")
      GET_WINDOW_RECT.call(hwnd, buffer)
      buffer.unpack("l4")
    end

    def caption(hwnd)
      length = GET_WINDOW_TEXT_LENGTH.call(hwnd)
      buffer = "\0".b * ((length + 1) * 2)
      copied = GET_WINDOW_TEXT.call(hwnd, buffer, length + 1)
      utf8(buffer[0, copied * 2])
    end

    def class_name(hwnd)
      buffer = "\0".b * 512
      copied = GET_CLASS_NAME.call(hwnd, buffer, 256)
      utf8(buffer[0, copied * 2])
    end

    def key_down?(code)
      GET_KEY_STATE.call(code) & 0x8000 != 0
    end

    def keyboard_state
      buffer = "\0".b * 256
      GET_KEYBOARD_STATE.call(buffer)
      buffer.bytes.map { |b| b >> 7 }
    end

    # A value below HKEY_CURRENT_USER: an Integer for a DWORD, a String for text, nil otherwise.
    def registry_value(subkey, name)
      handle = [0].pack("Q")
      return nil unless REG_OPEN_KEY.call(HKEY_CURRENT_USER, wide(subkey), handle).zero?

      key = handle.unpack1("Q")
      begin
        value_name = wide(name)
        type = [0].pack("L")
        size = [0].pack("L")
        return nil unless REG_QUERY_VALUE.call(key, value_name, nil, type, nil, size).zero?

        data = "\0".b * size.unpack1("L")
        return nil unless REG_QUERY_VALUE.call(key, value_name, nil, type, data, size).zero?

        case type.unpack1("L")
        when REG_DWORD then data.unpack1("L")
        when REG_SZ then utf8(data[0, size.unpack1("L")]).chomp("\0")
        end
      ensure
        REG_CLOSE_KEY.call(key)
      end
    end
  end

  module_function

  def pairs
    w = ORVEN::Window
    main = TestHost.windows[:main]
    {
      "Window.is_valid?" => [-> { w.is_valid?(main) }, -> { Win32.valid?(main) }],
      "Window.get_rect" => [-> { w.get_rect(main) }, -> { Win32.rect(main) }],
      "Window.get_caption" => [-> { w.get_caption(main) }, -> { Win32.caption(main) }],
      "Window.get_class_name" => [-> { w.get_class_name(main) }, -> { Win32.class_name(main) }],
      "Registry.read, a DWORD" => [-> { ORVEN::Registry.read("#{SUBKEY}\\Count") },
                                   -> { Win32.registry_value(KEY_PATH, "Count") }],
      "Registry.read, a String" => [-> { ORVEN::Registry.read("#{SUBKEY}\\Name") },
                                    -> { Win32.registry_value(KEY_PATH, "Name") }],
      "Keyboard.key_down?" => [-> { ORVEN::Keyboard.key_down?(0x10) }, -> { Win32.key_down?(0x10) }],
      "Keyboard.get_keyboard_state" => [-> { ORVEN::Keyboard.get_keyboard_state }, -> { Win32.keyboard_state }]
    }
  end

  def prepare
    TestHost.set_window_text(TestHost.windows[:main], "Untitled - SketchUp Pro 2017 \u00e9\u20ac")
    ORVEN::Registry.write("#{SUBKEY}\\Count", 42)
    ORVEN::Registry.write("#{SUBKEY}\\Name", "caf\u00e9 \u2713")
  end

  def run
    missing = Win32.bind
    if missing
      puts "Fiddle: not in this Ruby (#{missing}); nothing compared"
      return []
    end
    prepare
    pairs.map do |name, (library, fiddle)|
      expected = fiddle.call
      abort "#{name}: #{library.call.inspect} from the library, #{expected.inspect} through Fiddle" if library.call != expected

      results = Bench.compare({ "ORVEN::#{name}" => library, "the same Win32 calls through Fiddle" => fiddle })
      Bench.report(name, results)
      Bench.summary_row("ORVEN::#{name} vs the same Win32 calls through Fiddle", results,
                        "the same Win32 calls through Fiddle", goal: 0.2)
    end
  ensure
    ORVEN::Registry.delete(SUBKEY)
  end
end

FiddleBench.run if $PROGRAM_NAME == __FILE__
