require_relative "test_helper"
OrvenTest.boot

# ORVEN::MIDI. Wine has no MIDI output device, so the tests that need one add a device to the simulation
# and skip elsewhere; what happens without a device runs on both.
class MidiTest < Minitest::Test
  M = ORVEN::MIDI
  INVALID_HANDLE = 5 # MMSYSERR_INVALHANDLE

  def teardown
    M.close_device
    TestHost.remove_midi_devices if TestHost.simulated?
  end

  # Adds a simulated device and opens it; its id.
  def open_simulated_device
    skip "needs a MIDI output device: only the simulation has one" unless TestHost.simulated?
    id = TestHost.add_midi_device
    assert M.open_device
    id
  end

  def test_the_module_functions_and_their_arities
    arities = { get_device_handle: 0, is_device_open?: 0, open_device: 0, close_device: 0, out_message: -1,
                get_volume: 0, set_volume: -1, reset: 0, play_note: -1, stop_note: 1,
                change_channel_controller: 3, change_channel_volume: 2, change_channel_stereo_pan: 2,
                change_channel_expression: 2, sustain_channel_pedal: 2, reset_channel_controllers: 1,
                set_note_position: 3, change_channel_instrument: 2, play_note2: 3, stop_note2: 3,
                change_channel_position: 3 }
    assert_equal arities.keys.sort, M.singleton_methods.sort
    arities.each { |name, arity| assert_equal arity, M.method(name).arity, name.to_s }
  end

  # Neither Wine nor the simulation (until a test adds one) has a MIDI output device.
  def test_without_a_device_every_call_reports_failure
    refute M.open_device, "no device to open"
    assert_nil M.get_device_handle
    refute M.is_device_open?
    refute M.close_device
    assert_equal INVALID_HANDLE, M.out_message(0x90, 60, 100)
    assert_nil M.get_volume
    refute M.set_volume(0.5)
    refute M.reset
    assert_nil M.play_note(0, 60)
    [
      -> { M.stop_note(0x3C00) }, -> { M.change_channel_controller(0, 7, 100) },
      -> { M.change_channel_volume(0, 100) }, -> { M.change_channel_stereo_pan(0, 64) },
      -> { M.change_channel_expression(0, 64) }, -> { M.sustain_channel_pedal(0, true) },
      -> { M.reset_channel_controllers(0) }, -> { M.set_note_position(0x3C00, [0, 0, 0], 10) },
      -> { M.change_channel_instrument(0, 1) }, -> { M.play_note2(0, 60, 100) }, -> { M.stop_note2(0, 60, 0) },
      -> { M.change_channel_position(0, [0, 0, 0], 10) },
    ].each { |call| assert_equal false, call.call }
  end

  def test_argument_errors_come_before_anything_is_sent
    { -> { M.out_message } => "1..3", -> { M.out_message(1, 2, 3, 4) } => "1..3",
      -> { M.set_volume } => "1..2", -> { M.set_volume(1, 2, 3) } => "1..2",
      -> { M.play_note(1) } => "2..4", -> { M.play_note(1, 2, 3, 4, 5) } => "2..4" }.each do |call, range|
      error = assert_raises(ArgumentError) { call.call }
      assert_equal "Wrong number of arguments! Expected #{range} arguments.", error.message
    end
    assert_raises(ArgumentError) { M.stop_note }
    assert_raises(TypeError) { M.play_note(0, nil) }
    assert_raises(TypeError) { M.play_note(0, "") }
    assert_raises(RangeError) { M.play_note(2**40, 60) }
    assert_raises(TypeError) { M.change_channel_instrument("5", 1) } # the plain form takes no String
    assert_raises(NoMethodError) { M.set_volume(Object.new) } # read through to_f
  end

  def test_the_device_life_cycle_on_the_simulation
    skip "needs the simulation" unless TestHost.simulated?
    busy = TestHost.add_midi_device(true, true)
    free = TestHost.add_midi_device
    assert M.open_device, "the first device that opens"
    handle = M.get_device_handle
    assert_kind_of Integer, handle
    assert M.is_device_open?
    assert_equal [false, true], [TestHost.midi_log(busy)[:open], TestHost.midi_log(free)[:open]]
    refute M.open_device, "a device is open already"
    assert_equal handle, M.get_device_handle
    assert M.close_device
    assert_nil M.get_device_handle
    refute TestHost.midi_log(free)[:open]
    refute M.close_device

    assert M.open_device
    TestHost.remove_midi_device(free) # unplugged while open: closing fails, the handle goes all the same
    refute M.close_device
    refute M.is_device_open?
    refute M.open_device, "the busy device stays busy"
  end

  # [call, short messages the device receives, result]
  MESSAGES = [
    [-> { M.play_note(0, 60) }, [0xC0, 0x7F3C90], 15_360],
    [-> { M.play_note(1, 60, 9, 100) }, [0x01C9, 0x643C99], 0x013C09],
    [-> { M.stop_note(0x013C09) }, [0x01C9, 0x3C89], true],
    [-> { M.play_note("A", 60) }, [0x41C0, 0x7F3C90], 0x413C00],
    [-> { M.play_note(0, 300, 20) }, [0xCF, 0x7F2C9F], 0x2C0F],
    [-> { M.play_note(200, 60.9, 256, "d") }, [0x7FC0, 0x643C90], 0x7F3C00],
    [-> { M.stop_note(0xFFFFFFFF) }, [0x7FCF, 0x7F8F], true],
    [-> { M.sustain_channel_pedal(0, true) }, [0x7F40B0], true],
    [-> { M.sustain_channel_pedal(0, nil) }, [0x40B0], true],
    [-> { M.sustain_channel_pedal("\x01", 0) }, [0x7F40B1], true],
    [-> { M.reset_channel_controllers(3) }, [0x79B3], true],
    [-> { M.change_channel_controller(16, 200, 300) }, [0x2C7FBF], true],
    [-> { M.change_channel_volume(2, 100) }, [0x6407B2], true],
    [-> { M.change_channel_stereo_pan(2, "@") }, [0x400AB2], true],
    [-> { M.change_channel_expression(2, 127) }, [0x7F0BB2], true],
    [-> { M.change_channel_instrument(5, 12) }, [0x0CC5], true],
    [-> { M.play_note2(5, 60, 90) }, [0x5A3C95], true],
    [-> { M.stop_note2(21, 128, 0) }, [0x7F8F], true],
    [-> { M.out_message(0xFE) }, [0xFE], 0],
    [-> { M.out_message(0x90, 60, 100) }, [0x643C90], 0],
    [-> { M.out_message(0x1FF, "ab", 300) }, [0x2C61FF], 0], # low bytes, not clamped
  ].freeze

  def test_the_messages_a_device_receives_on_the_simulation
    device = open_simulated_device
    MESSAGES.each do |call, messages, result|
      TestHost.clear_midi_log(device)
      assert_equal result, call.call
      assert_equal messages.map { |m| format("%06X", m) },
                   TestHost.midi_log(device)[:messages].map { |m| format("%06X", m) }
    end
    TestHost.clear_midi_log(device)
    assert_raises(TypeError) { M.play_note(0, 60, 0, nil) }
    assert_empty TestHost.midi_log(device)[:messages]
  end

  def test_volume_and_reset_on_the_simulation
    device = open_simulated_device
    { [0.5] => 0x7FFF7FFF, [2, -1] => 0x0000FFFF, ["0.25", nil] => 0x00003FFF }.each do |args, volume|
      assert M.set_volume(*args)
      assert_equal volume, TestHost.midi_log(device)[:volume]
    end
    M.set_volume(2, -1)
    assert_equal [1.0, 0.0], M.get_volume
    assert M.reset
    assert_equal 1, TestHost.midi_log(device)[:resets]

    M.close_device
    TestHost.remove_midi_devices
    TestHost.add_midi_device(false)
    assert M.open_device
    assert_nil M.get_volume, "a device without volume control"
    refute M.set_volume(1)
  end

  def test_placement_from_the_camera_on_the_simulation
    device = open_simulated_device
    view = Sketchup.active_model.active_view
    saved = view.camera
    # From (10, 20, 30) along +y, up +z: the camera's right is +x.
    view.camera = Sketchup::Camera.new([10, 20, 30], [10, 21, 30], [0, 0, 1])
    [
      [-> { M.change_channel_position(0, [10, 20, 30], 100) }, [0x7F07B0, 0x400AB0]],
      [-> { M.change_channel_position(1, Geom::Point3d.new(110, 20, 30), 100) }, [0x0007B1, 0x7F0AB1]],
      [-> { M.change_channel_position(17, [-40, 20, 30], 100) }, [0x4007BF, 0x000ABF]],
      [-> { M.change_channel_position(2, [10, 20, 80], 0.5) }, [0x0007B2, 0x400AB2]],
      [-> { M.set_note_position(0x013C09, [10, 70, 30], "100") }, [0x01C9, 0x4007B9, 0x400AB9]],
    ].each do |call, messages|
      TestHost.clear_midi_log(device)
      assert call.call
      assert_equal messages, TestHost.midi_log(device)[:messages]
    end
  ensure
    view.camera = saved if saved
  end
end
