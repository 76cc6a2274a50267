// The simulation's own control API (not Win32): what tests and the test host use to drive the
// simulated system. Everything here is thread-safe.
#pragma once

#include <winsim/windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace winsim {

// Virtual clock in milliseconds. GetTickCount/GetTickCount64, MSG::time and timers run on it; it
// starts at a fixed non-zero value and moves only through advance_ms() or a GetMessageW that waits
// for the calling thread's next timer.
std::uint64_t now_ms();

// Moves the virtual clock forward; timers whose due time is reached become retrievable.
void advance_ms(std::uint64_t ms);

// Earliest due time of the calling thread's timers (window and thread timers); false if it has none.
bool next_timer_due_ms(std::uint64_t& due);

// Every record SendInput accepted since the last clear_sent_input(), oldest first, as the caller
// filled it in (whatever became of the event afterwards).
std::vector<INPUT> sent_input();
void clear_sent_input();

// Sets a key as if it had been pressed or released long ago: in the calling thread's key state
// (GetKeyState, GetKeyboardState) and in the system's (GetAsyncKeyState), down or up and toggled or
// not. Setting a left or right Shift, Ctrl or Alt key updates the generic key of the pair too.
void set_key_state(BYTE vk, bool down, bool toggled);

// The keyboard layout of every thread, as the user chose it: US (the initial one, without dead keys) or
// US-International (dead keys ' " ` ~ ^). An accent the calling thread's last translation left waiting
// is forgotten.
enum class KeyboardLayout { us, us_international };
void set_keyboard_layout(KeyboardLayout layout);

// ---- MIDI output devices (winmm) ----------------------------------------------------------------------
// Devices are numbered 0, 1, ... in the order they were added; removing one renumbers those after it, as
// unplugging does, and makes its handle invalid. None exists at start.

struct MidiOutDeviceSetup {
  bool volume_control = true;  // false: midiOutGetVolume/SetVolume answer MMSYSERR_NOTSUPPORTED
  bool in_use = false;         // held by another program: midiOutOpen answers MMSYSERR_ALLOCATED
};

// What a device received since it was added or its log was last cleared, and its state.
struct MidiOutLog {
  std::vector<DWORD> short_messages;  // as midiOutShortMsg received them, oldest first
  unsigned resets = 0;                // midiOutReset calls
  DWORD volume = 0xFFFFFFFF;          // left in the low word, right in the high word
  bool open = false;
};

// The new device's id.
UINT add_midi_out_device(const MidiOutDeviceSetup& setup);
bool remove_midi_out_device(UINT id);
void remove_midi_out_devices();
// False for an id that names no device.
bool midi_out_log(UINT id, MidiOutLog& log);
// Forgets the messages and resets (not the volume); false for an id that names no device.
bool clear_midi_out_log(UINT id);

}  // namespace winsim

// ---- System services ---------------------------------------------------------------------------

namespace winsim {

// Keys RegOpenKeyW and RegCreateKeyW opened that are not closed yet (the predefined keys not counted).
std::size_t open_registry_keys();

// The objects of each kind that the process holds now, as Windows counts them in its GDI, USER and kernel
// handle counts: what a program that leaks one per call piles up.
struct LiveObjects {
  std::size_t windows = 0;          // every window but the desktop and the message-only root
  std::size_t brushes = 0;          // CreateSolidBrush, not deleted
  std::size_t icons = 0;            // LoadImageW, not destroyed
  std::size_t device_contexts = 0;  // GetDC, not released
  std::size_t registry_keys = 0;    // as open_registry_keys()
  std::size_t threads = 0;          // CreateThread: running, or ended with a handle still open
  std::size_t process_handles = 0;  // OpenProcess, not closed
  std::size_t timers = 0;           // window and thread timers of every thread
  std::size_t hooks = 0;            // SetWindowsHookExW, not removed
};
LiveObjects live_objects();

// The monitors, the primary first: it starts at (0, 0) and its size is the screen's (SM_CXSCREEN,
// SM_CYSCREEN); the virtual screen spans them all. Initially one monitor of 1920 x 1080. False, with
// nothing changed, for no monitor, an empty rectangle or a primary that does not start at (0, 0).
bool set_monitors(const std::vector<RECT>& monitors);

// What FillRect painted with solid brushes, oldest first: the window of the device context (null for
// the screen), the rectangle and the brush's colour.
struct Fill {
  HWND window;
  RECT rect;
  COLORREF color;
};
std::vector<Fill> fills();
void clear_fills();

// The network adapters GetAdaptersInfo lists, in order: a description (ANSI text, at most 131 bytes
// kept) and a hardware address of at most 8 bytes. Initially none. False, with nothing changed, for a
// longer address.
struct NetworkAdapter {
  std::string description;
  std::vector<BYTE> address;
};
bool set_adapters(const std::vector<NetworkAdapter>& adapters);

}  // namespace winsim

// ---- Processes -------------------------------------------------------------------------------------
// Logical processes stand for other programs: each has a process id and an executable path of its own
// (Windows form, e.g. "C:\\Program Files\\App\\App.exe"), and owns the top-level and child windows
// that a thread creates while the process is current for it (GetWindowThreadProcessId reports it).
// OpenProcess, K32GetModuleFileNameExW and K32GetModuleBaseNameW know them; they share this process's
// memory, so ReadProcessMemory reads from it.

namespace winsim {

// The new process's id.
DWORD add_process(const std::u16string& executable_path);
// Makes a logical process current for the calling thread (0 or this process's own id: this process
// again); false for an unknown id.
bool set_thread_process(DWORD pid);
// Ends a logical process: its top-level windows are destroyed and its id becomes unknown. False for an
// unknown id.
bool end_process(DWORD pid);
// The path reported for this process's own executable; empty: the real one.
void set_executable_path(const std::u16string& path);

}  // namespace winsim
