/*
 * Registers ORVEN::MIDI by creating the module under the given root and binding each
 * script-visible name to its C++ function as a module function.
 */
#include "system/midi_module.hpp"

#include "core/bridge.hpp"

namespace orven::system {

void init_midi(VALUE root) {
  using namespace methods;
  // If MIDI already exists under root as a module, rb_define_module_under returns that module
  // rather than a new one.
  VALUE m = protect([&]() { return rb_define_module_under(root, "MIDI"); });
  define_module_function<get_device_handle>(m, "get_device_handle");
  // The Ruby name ends in '?', which the C++ identifier spells as _p.
  define_module_function<is_device_open_p>(m, "is_device_open?");
  define_module_function<open_device>(m, "open_device");
  define_module_function<close_device>(m, "close_device");
  define_module_function<out_message>(m, "out_message");
  define_module_function<get_volume>(m, "get_volume");
  define_module_function<set_volume>(m, "set_volume");
  define_module_function<reset>(m, "reset");
  // play_note and stop_note work through note identifiers, while play_note2 and stop_note2 take
  // the channel, note and velocity directly.
  define_module_function<play_note>(m, "play_note");
  define_module_function<stop_note>(m, "stop_note");
  define_module_function<change_channel_controller>(m, "change_channel_controller");
  define_module_function<change_channel_volume>(m, "change_channel_volume");
  define_module_function<change_channel_stereo_pan>(m, "change_channel_stereo_pan");
  define_module_function<change_channel_expression>(m, "change_channel_expression");
  define_module_function<sustain_channel_pedal>(m, "sustain_channel_pedal");
  define_module_function<reset_channel_controllers>(m, "reset_channel_controllers");
  define_module_function<set_note_position>(m, "set_note_position");
  define_module_function<change_channel_instrument>(m, "change_channel_instrument");
  // Both forms are registered side by side and share the one process-wide device.
  define_module_function<play_note2>(m, "play_note2");
  define_module_function<stop_note2>(m, "stop_note2");
  define_module_function<change_channel_position>(m, "change_channel_position");
}

}  // namespace orven::system
