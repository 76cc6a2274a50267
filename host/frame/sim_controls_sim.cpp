/*
 * Forwards each test control to the simulation's control interface, converting between the host's
 * types and the simulation's. A bool picks the keyboard layout, two flags fill a device setup
 * record, and logs and fills are copied into the host's structs.
 */
#include <winsim/control.h>

#include <utility>

#include "sim_controls.hpp"

namespace host {

bool simulated() {
  return true;
}

std::vector<INPUT> sent_input() {
  return winsim::sent_input();
}

void clear_sent_input() {
  winsim::clear_sent_input();
}

void set_key_state(BYTE vk, bool down, bool toggled) {
  winsim::set_key_state(vk, down, toggled);
}

void set_keyboard_layout(bool us_international) {
  winsim::set_keyboard_layout(us_international ? winsim::KeyboardLayout::us_international
                                               : winsim::KeyboardLayout::us);
}

UINT add_midi_device(bool volume_control, bool in_use) {
  winsim::MidiOutDeviceSetup setup;
  setup.volume_control = volume_control;
  setup.in_use = in_use;
  return winsim::add_midi_out_device(setup);
}

bool remove_midi_device(UINT id) {
  return winsim::remove_midi_out_device(id);
}

void remove_midi_devices() {
  winsim::remove_midi_out_devices();
}

bool midi_log(UINT id, MidiDeviceLog& log) {
  winsim::MidiOutLog device;
  if (!winsim::midi_out_log(id, device)) return false;
  // The messages are moved out of the local record; log stays untouched when the id names no
  // device.
  log = MidiDeviceLog{std::move(device.short_messages), device.resets, device.volume, device.open};
  return true;
}

bool clear_midi_log(UINT id) {
  return winsim::clear_midi_out_log(id);
}

std::vector<Fill> fills() {
  std::vector<Fill> out;
  // Copied field by field, in the simulation's order.
  for (const winsim::Fill& fill : winsim::fills())
    out.push_back({fill.window, fill.rect, fill.color});
  return out;
}

void clear_fills() {
  winsim::clear_fills();
}

}  // namespace host
