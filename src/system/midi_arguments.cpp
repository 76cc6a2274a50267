// The byte arguments of ORVEN::MIDI.
#include "core/bridge.hpp"
#include "system/midi_messages.hpp"
#include "system/midi_module.hpp"

namespace orven::system::midi {

std::uint8_t plain_byte(VALUE value) {
  return static_cast<std::uint8_t>(to_i32(value) & 0xFF);
}

std::uint8_t text_or_number_byte(VALUE value) {
  if (RB_TYPE_P(value, T_STRING) && RSTRING_LEN(value) > 0)
    return static_cast<std::uint8_t>(RSTRING_PTR(value)[0]);
  return plain_byte(value);
}

std::uint8_t plain_channel(VALUE value) {
  return clamp_channel(plain_byte(value));
}
std::uint8_t plain_data(VALUE value) {
  return clamp_data(plain_byte(value));
}
std::uint8_t text_or_number_channel(VALUE value) {
  return clamp_channel(text_or_number_byte(value));
}
std::uint8_t text_or_number_data(VALUE value) {
  return clamp_data(text_or_number_byte(value));
}

}  // namespace orven::system::midi
