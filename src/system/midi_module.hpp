// ORVEN::MIDI: notes and channel settings sent to a MIDI output device of Windows, and sounds placed in
// the model from the host's camera. Its registration, the module functions the files of this directory
// define, and what they share: the one process-wide device and the conversion of their arguments.
#pragma once

#include <cstdint>

#include "core/ruby.hpp"

namespace orven::system {

// Defines ORVEN::MIDI under `root` with its 21 module functions.
void init_midi(VALUE root);

namespace midi {

// Sends one short message to the open device; true when Windows reports success. With no device open
// Windows refuses the null handle.
bool sent(std::uint32_t message);

// Byte arguments. The plain form: the low 8 bits of an Integer (other values through the interpreter's
// integer conversion). The text-or-number form: the first byte of a non-empty String, otherwise as the
// plain form.
std::uint8_t plain_byte(VALUE value);
std::uint8_t text_or_number_byte(VALUE value);
// The same, clamped: a channel to 15, a data value (note, velocity, instrument, controller) to 127.
std::uint8_t plain_channel(VALUE value);
std::uint8_t plain_data(VALUE value);
std::uint8_t text_or_number_channel(VALUE value);
std::uint8_t text_or_number_data(VALUE value);

}  // namespace midi

namespace methods {

// midi_device.cpp
VALUE get_device_handle(VALUE self);
VALUE is_device_open_p(VALUE self);
VALUE open_device(VALUE self);
VALUE close_device(VALUE self);
VALUE out_message(int argc, const VALUE* argv, VALUE self);
VALUE get_volume(VALUE self);
VALUE set_volume(int argc, const VALUE* argv, VALUE self);
VALUE reset(VALUE self);

// midi_notes.cpp
VALUE play_note(int argc, const VALUE* argv, VALUE self);
VALUE stop_note(VALUE self, VALUE id);
VALUE change_channel_instrument(VALUE self, VALUE channel, VALUE instrument);
VALUE play_note2(VALUE self, VALUE channel, VALUE note, VALUE velocity);
VALUE stop_note2(VALUE self, VALUE channel, VALUE note, VALUE velocity);

// midi_controllers.cpp
VALUE change_channel_controller(VALUE self, VALUE channel, VALUE controller, VALUE value);
VALUE change_channel_volume(VALUE self, VALUE channel, VALUE volume);
VALUE change_channel_stereo_pan(VALUE self, VALUE channel, VALUE pan);
VALUE change_channel_expression(VALUE self, VALUE channel, VALUE expression);
VALUE sustain_channel_pedal(VALUE self, VALUE channel, VALUE state);
VALUE reset_channel_controllers(VALUE self, VALUE channel);

// midi_position.cpp
VALUE set_note_position(VALUE self, VALUE id, VALUE point, VALUE max_distance);
VALUE change_channel_position(VALUE self, VALUE channel, VALUE point, VALUE max_distance);

}  // namespace methods

}  // namespace orven::system
