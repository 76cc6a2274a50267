# frozen_string_literal: true

module ORVEN
  # Notes, instruments and channel controllers on a MIDI output device of Windows, and sounds placed in
  # the model: a point's distance and side seen from the host's camera become a channel's volume and
  # stereo pan.
  #
  # **One device for the whole process**: {open_device} opens the first output device that can be
  # opened, and every other function sends to it until {close_device}. Nothing opens or closes it for
  # you. Without an open device the sending functions answer `false` (or `nil`, or a non-zero result
  # code) and raise nothing.
  #
  # Most numbers are one byte of a MIDI message:
  #
  # - a *text-or-number* byte is a String's first byte ("A" is 65), or any other value read as a 32-bit
  #   Integer of which the low 8 bits count; a *plain* byte (where an entry says so) is the Integer form
  #   only;
  # - **then it is clamped**: a channel above 15 becomes 15, a note, velocity, instrument, controller
  #   number or value above 127 becomes 127. The clamp applies to the low 8 bits, so a note of 300 is 44,
  #   a channel of 16 is 15 but one of 256 is 0.
  #
  # {play_note} answers a *note identifier*, an Integer that holds the channel (bits 0 to 7), the note
  # (bits 8 to 15) and the instrument (bits 16 to 23) as they were sent; {stop_note} and
  # {set_note_position} take it back.
  #
  # The examples plug a simulated device in with `TestHost.add_midi_device` and read what it received
  # with `TestHost.midi_log(device)`; on Windows a plug-in uses the system's own device (the built-in
  # software synthesizer, or a connected instrument).
  #
  # @example Middle C on the piano for half a second
  #   device = TestHost.add_midi_device                # a device is plugged in
  #   ORVEN::MIDI.open_device                          # => true
  #   note = ORVEN::MIDI.play_note(0, 60)              # => 15360
  #   TestHost.pump(500)                               # the host runs on meanwhile
  #   ORVEN::MIDI.stop_note(note)                      # => true
  #   TestHost.midi_log(device)[:messages].map { |m| format("%06X", m) } # => ["0000C0", "7F3C90", "0000C0", "003C80"]
  #   ORVEN::MIDI.close_device                         # => true
  #   TestHost.remove_midi_devices
  module MIDI
    # The handle of the open device.
    #
    # @return [Integer, nil] `nil` when no device is open.
    def self.get_device_handle; end

    # Whether a device is open.
    #
    # @return [Boolean]
    def self.is_device_open?; end

    # Opens the first MIDI output device that can be opened, trying them in Windows' order.
    #
    # A device another program holds is passed over. Windows' MIDI mapper is not tried.
    #
    # @return [Boolean] `true` when a device was opened; `false` when none could be, and when one is
    #   open already (that one stays open).
    # @example
    #   TestHost.add_midi_device          # a device is plugged in
    #   ORVEN::MIDI.open_device           # => true
    #   ORVEN::MIDI.open_device           # => false
    #   ORVEN::MIDI.get_device_handle     # => Integer
    #   ORVEN::MIDI.close_device          # => true
    #   ORVEN::MIDI.get_device_handle     # => nil
    #   TestHost.remove_midi_devices
    def self.open_device; end

    # Closes the open device.
    #
    # The device counts as closed afterwards even when Windows reports a failure (a device unplugged
    # meanwhile).
    #
    # @return [Boolean] `true` when Windows closed it; `false` when it failed, or no device was open.
    def self.close_device; end

    # Sends one raw short message, its bytes as given.
    #
    # **Nothing is clamped** here: the status byte and the two data bytes go as their low 8 bits. Bytes
    # left out are 0.
    #
    # @param status [Integer, String] the status byte (for example 0x90 | channel for a note on);
    #   text-or-number.
    # @param data1 [Integer, String] the first data byte; text-or-number.
    # @param data2 [Integer, String] the second data byte; text-or-number.
    # @return [Integer] Windows' result code: 0 on success (5 for no open device).
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..3 arguments."
    # @raise [TypeError] for a byte that is no number or String.
    # @raise [RangeError] for a number beyond 32 bits.
    # @example
    #   ORVEN::MIDI.out_message(0x90, 60, 100) # => 5
    def self.out_message(status, data1 = 0, data2 = 0); end

    # The device's volume, left and right.
    #
    # @return [Array(Float, Float), nil] [left, right], each from 0.0 to 1.0; `nil` when the device has
    #   no volume control or none is open.
    def self.get_volume; end

    # Sets the device's volume, left and right.
    #
    # Each level is read through `to_f` and clamped to 0..1; one argument sets both channels.
    #
    # @param left [#to_f] 0.0 (silent) to 1.0 (full).
    # @param right [#to_f] the same; `left` when left out.
    # @return [Boolean] `false` for a device without volume control, or none open.
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..2 arguments."
    # @raise [NoMethodError] for a level without `to_f`.
    # @example
    #   TestHost.add_midi_device           # a device is plugged in
    #   ORVEN::MIDI.open_device            # => true
    #   ORVEN::MIDI.set_volume(2, -1)      # => true
    #   ORVEN::MIDI.get_volume             # => [1.0, 0.0]
    #   ORVEN::MIDI.set_volume(0.5)        # => true
    #   ORVEN::MIDI.get_volume.map { |level| level.round(3) } # => [0.5, 0.5]
    #   ORVEN::MIDI.close_device           # => true
    #   TestHost.remove_midi_devices
    def self.set_volume(left, right = left); end

    # Turns every note of every channel off and resets the device.
    #
    # @return [Boolean]
    def self.reset; end

    # Plays a note with an instrument: a program change on the channel, then the note on.
    #
    # @param instrument [Integer, String] the General MIDI program, 0 (piano) to 127; text-or-number,
    #   clamped.
    # @param note [Integer, String] 0 to 127, 60 middle C; text-or-number, clamped.
    # @param channel [Integer, String] 0 to 15 (9 is the drum channel); text-or-number, clamped.
    # @param velocity [Integer, String] 0 to 127, how hard the key is struck; text-or-number, clamped.
    # @return [Integer, nil] the note identifier, `(instrument << 16) | (note << 8) | channel`; `nil` when
    #   a message fails (no open device).
    # @raise [ArgumentError] "Wrong number of arguments! Expected 2..4 arguments."
    # @raise [TypeError] for an argument that is no number or String (also "", which has no byte).
    # @raise [RangeError] for a number beyond 32 bits.
    # @example Instrument 1 on channel 9; a note above 127 wraps to its low byte first
    #   TestHost.add_midi_device                      # a device is plugged in
    #   ORVEN::MIDI.open_device                       # => true
    #   ORVEN::MIDI.play_note(1, 60, 9, 100)          # => 80905
    #   ORVEN::MIDI.play_note(0, 300, 20)             # => 11279
    #   ORVEN::MIDI.play_note("A", 60)                # => 4275200
    #   ORVEN::MIDI.reset                             # => true
    #   ORVEN::MIDI.close_device                      # => true
    #   TestHost.remove_midi_devices
    def self.play_note(instrument, note, channel = 0, velocity = 127); end

    # Stops a note that {play_note} started: the program change again, then the note off.
    #
    # The identifier is read as an unsigned 32-bit Integer and its fields are clamped as when the note
    # was played.
    #
    # @param id [Integer] the note identifier.
    # @return [Boolean] `false` when a message fails (no open device).
    # @raise [TypeError] for an identifier that is no number.
    # @raise [RangeError] for an identifier beyond 32 bits.
    def self.stop_note(id); end

    # Sets a channel controller: the message 0xB0 | channel, controller, value.
    #
    # @param channel [Integer, String] 0 to 15; text-or-number, clamped.
    # @param controller [Integer, String] the controller number, 0 to 127; text-or-number, clamped.
    # @param value [Integer, String] 0 to 127; text-or-number, clamped.
    # @return [Boolean] `false` when the message fails (no open device).
    # @raise [TypeError] for an argument that is no number or String.
    # @raise [RangeError] for a number beyond 32 bits.
    # @example The modulation wheel half way on channel 0
    #   device = TestHost.add_midi_device                 # a device is plugged in
    #   ORVEN::MIDI.open_device                           # => true
    #   ORVEN::MIDI.change_channel_controller(0, 1, 64)   # => true
    #   ORVEN::MIDI.change_channel_controller(16, 200, 300) # => true
    #   TestHost.midi_log(device)[:messages].map { |m| format("%06X", m) } # => ["4001B0", "2C7FBF"]
    #   ORVEN::MIDI.close_device                          # => true
    #   TestHost.remove_midi_devices
    def self.change_channel_controller(channel, controller, value); end

    # Sets a channel's volume (controller 7).
    #
    # @param channel [Integer, String] 0 to 15; text-or-number, clamped.
    # @param volume [Integer, String] 0 to 127; text-or-number, clamped.
    # @return [Boolean] `false` when the message fails (no open device).
    # @raise [TypeError] for an argument that is no number or String.
    def self.change_channel_volume(channel, volume); end

    # Sets a channel's stereo pan (controller 10).
    #
    # @param channel [Integer, String] 0 to 15; text-or-number, clamped.
    # @param pan [Integer, String] 0 left, 64 centre, 127 right; text-or-number, clamped.
    # @return [Boolean] `false` when the message fails (no open device).
    # @raise [TypeError] for an argument that is no number or String.
    def self.change_channel_stereo_pan(channel, pan); end

    # Sets a channel's expression (controller 11), a volume within its volume.
    #
    # @param channel [Integer, String] 0 to 15; text-or-number, clamped.
    # @param expression [Integer, String] 0 to 127; text-or-number, clamped.
    # @return [Boolean] `false` when the message fails (no open device).
    # @raise [TypeError] for an argument that is no number or String.
    def self.change_channel_expression(channel, expression); end

    # Presses or releases a channel's sustain pedal (controller 64).
    #
    # @param channel [Integer, String] 0 to 15; text-or-number, clamped.
    # @param state [Object] truthy presses it (value 127), `false` or `nil` releases it (0).
    # @return [Boolean] `false` when the message fails (no open device).
    # @raise [TypeError] for a channel that is no number or String.
    # @example
    #   device = TestHost.add_midi_device              # a device is plugged in
    #   ORVEN::MIDI.open_device                        # => true
    #   ORVEN::MIDI.sustain_channel_pedal(0, true)     # => true
    #   ORVEN::MIDI.sustain_channel_pedal(0, nil)      # => true
    #   TestHost.midi_log(device)[:messages].map { |m| format("%06X", m) } # => ["7F40B0", "0040B0"]
    #   ORVEN::MIDI.close_device                       # => true
    #   TestHost.remove_midi_devices
    def self.sustain_channel_pedal(channel, state); end

    # Resets all controllers of a channel (controller 121).
    #
    # @param channel [Integer, String] 0 to 15; text-or-number, clamped.
    # @return [Boolean] `false` when the message fails (no open device).
    # @raise [TypeError] for a channel that is no number or String.
    def self.reset_channel_controllers(channel); end

    # Places a playing note in the model: its instrument again on its channel, then the channel's
    # volume and pan from where the point lies as the host's camera sees it.
    #
    # See {change_channel_position} for the volume and the pan; this function takes the channel and
    # the instrument from a note identifier of {play_note}. The arguments are read before the camera.
    #
    # @param id [Integer] the note identifier, read as an unsigned 32-bit Integer.
    # @param point [Geom::Point3d, Array] a point: anything with `x`, `y`, `z`.
    # @param max_distance [#to_f] the distance, in inches, at which the sound fades to nothing; at least
    #   1.
    # @return [Boolean] `false` when a message fails (no open device).
    # @raise [TypeError] for an identifier that is no number, or a point without `x`, `y`, `z`.
    # @raise [NoMethodError] for a distance without `to_f`.
    def self.set_note_position(id, point, max_distance); end

    # Sets the instrument of a channel: the program change 0xC0 | channel, instrument.
    #
    # @param channel [Integer] 0 to 15; plain, clamped.
    # @param instrument [Integer] 0 to 127; plain, clamped.
    # @return [Boolean] `false` when the message fails (no open device).
    # @raise [TypeError] for an argument that is no number (a String too).
    def self.change_channel_instrument(channel, instrument); end

    # Starts a note on a channel, with whatever instrument the channel has: 0x90 | channel, note,
    # velocity.
    #
    # @param channel [Integer] 0 to 15; plain, clamped.
    # @param note [Integer] 0 to 127; plain, clamped.
    # @param velocity [Integer] 0 to 127; plain, clamped.
    # @return [Boolean] `false` when the message fails (no open device).
    # @raise [TypeError] for an argument that is no number (a String too).
    def self.play_note2(channel, note, velocity); end

    # Stops a note on a channel: 0x80 | channel, note, velocity.
    #
    # @param channel [Integer] 0 to 15; plain, clamped.
    # @param note [Integer] 0 to 127; plain, clamped.
    # @param velocity [Integer] the release velocity, 0 to 127; plain, clamped.
    # @return [Boolean] `false` when the message fails (no open device).
    # @raise [TypeError] for an argument that is no number (a String too).
    def self.stop_note2(channel, note, velocity); end

    # Places a channel's sound in the model: its volume and pan from where the point lies as the host's
    # camera sees it.
    #
    # The camera is the active view's (`Sketchup.active_model.active_view.camera`), read at the call.
    # The volume falls linearly with the distance from the eye: 127 at the eye, 0 at `max_distance` and
    # beyond. The pan follows the direction in the camera's horizontal plane: 0 straight to the left, 64
    # ahead or behind, 127 straight to the right; the height above or below the eye does not change it.
    # Two messages go out, controller 7 (volume) then 10 (pan).
    #
    # @param channel [Integer] 0 to 15; plain, clamped.
    # @param point [Geom::Point3d, Array] a point: anything with `x`, `y`, `z`.
    # @param max_distance [#to_f] the distance, in inches, at which the sound fades to nothing; at least
    #   1.
    # @return [Boolean] `false` when a message fails (no open device).
    # @raise [TypeError] for a channel that is no number, or a point without `x`, `y`, `z`.
    # @raise [NoMethodError] for a distance without `to_f`.
    # @example A sound 100 inches to the camera's right, with a range of 200 inches
    #   device = TestHost.add_midi_device                              # a device is plugged in
    #   view = Sketchup.active_model.active_view
    #   view.camera = Sketchup::Camera.new([0, 0, 0], [0, 1, 0], [0, 0, 1]) # looking along +y
    #   ORVEN::MIDI.open_device                                        # => true
    #   ORVEN::MIDI.change_channel_position(0, [100, 0, 0], 200)       # => true
    #   TestHost.midi_log(device)[:messages].map { |m| format("%06X", m) } # => ["4007B0", "7F0AB0"]
    #   ORVEN::MIDI.close_device                                       # => true
    #   TestHost.remove_midi_devices
    def self.change_channel_position(channel, point, max_distance); end
  end
end
