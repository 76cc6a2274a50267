// winmm MIDI output (win32-semantics 12.8): the devices tests configure, opened one program at a time,
// each recording the short messages, resets and volume it received, and the MIDI part of the control API.
#include <winsim/control.h>

#include <algorithm>
#include <mutex>

namespace winsim {
namespace {

struct Device {
  MidiOutDeviceSetup setup;
  MidiOutLog log;
  HMIDIOUT handle = nullptr;  // of the one open of this device, null while closed
};

struct Midi {
  std::mutex mutex;
  std::vector<Device> devices;  // device id = position
  std::uintptr_t next_handle = 0xC0DE0000;
};

// Never destroyed: other shared objects may call in while the process ends.
Midi& midi() {
  static Midi* instance = new Midi;
  return *instance;
}

using Lock = std::lock_guard<std::mutex>;

Device* by_handle(Midi& m, HMIDIOUT handle) {
  if (!handle) return nullptr;
  auto found =
      std::find_if(m.devices.begin(), m.devices.end(), [&](const Device& d) { return d.handle == handle; });
  return found == m.devices.end() ? nullptr : &*found;
}

// The volume functions also take a device identifier in place of a handle (so a null handle names
// device 0 when there is one).
Device* by_handle_or_id(Midi& m, HMIDIOUT handle) {
  auto id = reinterpret_cast<std::uintptr_t>(handle);
  if (id < m.devices.size()) return &m.devices[id];
  return by_handle(m, handle);
}

}  // namespace

UINT add_midi_out_device(const MidiOutDeviceSetup& setup) {
  Midi& m = midi();
  Lock lock(m.mutex);
  m.devices.push_back(Device{setup, MidiOutLog{}, nullptr});
  return static_cast<UINT>(m.devices.size() - 1);
}

bool remove_midi_out_device(UINT id) {
  Midi& m = midi();
  Lock lock(m.mutex);
  if (id >= m.devices.size()) return false;
  m.devices.erase(m.devices.begin() + id);
  return true;
}

void remove_midi_out_devices() {
  Midi& m = midi();
  Lock lock(m.mutex);
  m.devices.clear();
}

bool midi_out_log(UINT id, MidiOutLog& log) {
  Midi& m = midi();
  Lock lock(m.mutex);
  if (id >= m.devices.size()) return false;
  log = m.devices[id].log;
  log.open = m.devices[id].handle != nullptr;
  return true;
}

bool clear_midi_out_log(UINT id) {
  Midi& m = midi();
  Lock lock(m.mutex);
  if (id >= m.devices.size()) return false;
  m.devices[id].log.short_messages.clear();
  m.devices[id].log.resets = 0;
  return true;
}

}  // namespace winsim

using winsim::by_handle;
using winsim::by_handle_or_id;
using winsim::Device;
using winsim::Lock;
using winsim::midi;
using winsim::Midi;

extern "C" {

UINT WINAPI midiOutGetNumDevs(void) {
  Midi& m = midi();
  Lock lock(m.mutex);
  return static_cast<UINT>(m.devices.size());
}

MMRESULT WINAPI midiOutOpen(LPHMIDIOUT phmo, UINT uDeviceID, DWORD_PTR dwCallback, DWORD_PTR, DWORD fdwOpen) {
  if (!phmo) return MMSYSERR_INVALPARAM;
  *phmo = nullptr;
  // The simulation sends no driver notifications: only the open without a callback is supported.
  if (fdwOpen != CALLBACK_NULL || dwCallback != 0) return MMSYSERR_INVALFLAG;
  Midi& m = midi();
  Lock lock(m.mutex);
  // The mapper plays through the first device.
  UINT id = uDeviceID == MIDI_MAPPER ? 0 : uDeviceID;
  if (id >= m.devices.size()) return MMSYSERR_BADDEVICEID;
  Device& device = m.devices[id];
  if (device.handle || device.setup.in_use) return MMSYSERR_ALLOCATED;
  device.handle = reinterpret_cast<HMIDIOUT>(m.next_handle);
  m.next_handle += 4;
  *phmo = device.handle;
  return MMSYSERR_NOERROR;
}

MMRESULT WINAPI midiOutClose(HMIDIOUT hmo) {
  Midi& m = midi();
  Lock lock(m.mutex);
  Device* device = by_handle(m, hmo);
  if (!device) return MMSYSERR_INVALHANDLE;
  device->handle = nullptr;
  return MMSYSERR_NOERROR;
}

MMRESULT WINAPI midiOutShortMsg(HMIDIOUT hmo, DWORD dwMsg) {
  Midi& m = midi();
  Lock lock(m.mutex);
  Device* device = by_handle(m, hmo);
  if (!device) return MMSYSERR_INVALHANDLE;
  device->log.short_messages.push_back(dwMsg);
  return MMSYSERR_NOERROR;
}

MMRESULT WINAPI midiOutReset(HMIDIOUT hmo) {
  Midi& m = midi();
  Lock lock(m.mutex);
  Device* device = by_handle(m, hmo);
  if (!device) return MMSYSERR_INVALHANDLE;
  ++device->log.resets;
  return MMSYSERR_NOERROR;
}

MMRESULT WINAPI midiOutGetVolume(HMIDIOUT hmo, LPDWORD pdwVolume) {
  Midi& m = midi();
  Lock lock(m.mutex);
  Device* device = by_handle_or_id(m, hmo);
  if (!device) return MMSYSERR_INVALHANDLE;
  if (!device->setup.volume_control) return MMSYSERR_NOTSUPPORTED;
  if (!pdwVolume) return MMSYSERR_INVALPARAM;
  *pdwVolume = device->log.volume;
  return MMSYSERR_NOERROR;
}

MMRESULT WINAPI midiOutSetVolume(HMIDIOUT hmo, DWORD dwVolume) {
  Midi& m = midi();
  Lock lock(m.mutex);
  Device* device = by_handle_or_id(m, hmo);
  if (!device) return MMSYSERR_INVALHANDLE;
  if (!device->setup.volume_control) return MMSYSERR_NOTSUPPORTED;
  device->log.volume = dwVolume;
  return MMSYSERR_NOERROR;
}
}
