/*
 * Real-Windows build of the simulation-only controls: each one raises NotImplementedError, except
 * simulated, which answers false.
 */
#include "core/bridge.hpp"
#include "sim_controls.hpp"

namespace host {

void needs_the_simulation() {
  // The controls below end without a return value, relying on this raise never returning, as the
  // header's [[noreturn]] declares.
  orven::raise_error(rb_eNotImpError, "this control exists only on the Win32 simulation");
}

bool simulated() {
  return false;
}

std::vector<INPUT> sent_input() {
  needs_the_simulation();
}

void clear_sent_input() {
  needs_the_simulation();
}

void set_key_state(BYTE, bool, bool) {
  needs_the_simulation();
}

void set_keyboard_layout(bool) {
  needs_the_simulation();
}

UINT add_midi_device(bool, bool) {
  needs_the_simulation();
}

bool remove_midi_device(UINT) {
  needs_the_simulation();
}

void remove_midi_devices() {
  needs_the_simulation();
}

bool midi_log(UINT, MidiDeviceLog&) {
  needs_the_simulation();
}

bool clear_midi_log(UINT) {
  needs_the_simulation();
}

std::vector<Fill> fills() {
  needs_the_simulation();
}

void clear_fills() {
  needs_the_simulation();
}

}  // namespace host
