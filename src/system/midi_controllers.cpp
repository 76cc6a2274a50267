// Channel controllers: any one by number, and the named ones (volume, pan, expression, sustain pedal,
// reset of all controllers). Arguments are bytes of the text-or-number form, clamped.
#include "core/bridge.hpp"
#include "system/midi_messages.hpp"
#include "system/midi_module.hpp"

namespace orven::system::methods {

using namespace midi;

namespace {

VALUE change(std::uint8_t channel, std::uint8_t controller, std::uint8_t value) {
  return from_bool(sent(controller_change(channel, controller, value)));
}

// The channel is converted before the value.
VALUE change_named(VALUE channel, Controller controller, VALUE value) {
  const std::uint8_t c = text_or_number_channel(channel);
  return change(c, controller, text_or_number_data(value));
}

}  // namespace

VALUE change_channel_controller(VALUE, VALUE channel, VALUE controller, VALUE value) {
  const std::uint8_t c = text_or_number_channel(channel);
  const std::uint8_t number = text_or_number_data(controller);
  return change(c, number, text_or_number_data(value));
}

VALUE change_channel_volume(VALUE, VALUE channel, VALUE volume) {
  return change_named(channel, kChannelVolume, volume);
}

VALUE change_channel_stereo_pan(VALUE, VALUE channel, VALUE pan) {
  return change_named(channel, kPan, pan);
}

VALUE change_channel_expression(VALUE, VALUE channel, VALUE expression) {
  return change_named(channel, kExpression, expression);
}

// Pressed (127) for any truthy state, released (0) for false and nil.
VALUE sustain_channel_pedal(VALUE, VALUE channel, VALUE state) {
  return change(text_or_number_channel(channel), kSustainPedal, RTEST(state) ? kMaxData : 0);
}

VALUE reset_channel_controllers(VALUE, VALUE channel) {
  return change(text_or_number_channel(channel), kResetAllControllers, 0);
}

}  // namespace orven::system::methods
