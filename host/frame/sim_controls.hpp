// Controls that only the Win32 simulation has, for tests: the input records SendInput accepted, key
// states set directly, MIDI output devices and the fills painted. Built against real Windows they raise
// NotImplementedError.
#pragma once

#include <vector>

#include "platform.hpp"

namespace host {

// Whether the host runs on the simulation.
bool simulated();

// Raises NotImplementedError: what every control does when the host runs on real Windows.
[[noreturn]] void needs_the_simulation();

std::vector<INPUT> sent_input();
void clear_sent_input();

// The calling thread's and the system's state of one key, as if it had been pressed or released.
void set_key_state(BYTE vk, bool down, bool toggled);

// The keyboard layout the user chose: US, or US-International with its dead keys.
void set_keyboard_layout(bool us_international);

// MIDI output devices, numbered from 0 in the order they were added.
struct MidiDeviceLog {
  std::vector<DWORD> short_messages;
  unsigned resets;
  DWORD volume;
  bool open;
};
UINT add_midi_device(bool volume_control, bool in_use);
bool remove_midi_device(UINT id);
void remove_midi_devices();
// False for an id that names no device.
bool midi_log(UINT id, MidiDeviceLog& log);
bool clear_midi_log(UINT id);

// What FillRect painted with solid brushes, oldest first.
struct Fill {
  HWND window;  // of the device context; null for the screen
  RECT rect;
  COLORREF color;
};
std::vector<Fill> fills();
void clear_fills();

}  // namespace host
