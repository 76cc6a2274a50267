// The MIDI output device of ORVEN::MIDI: one process-wide handle, opened and closed by scripts, and the
// calls that go to the device as a whole (raw messages, volume, reset).
#include "core/bridge.hpp"
#include "system/midi_messages.hpp"
#include "system/midi_module.hpp"

namespace orven::system {

namespace {
// Null while no device is open. Plain state: every call comes on the interpreter's thread.
HMIDIOUT device = nullptr;
}  // namespace

bool midi::sent(std::uint32_t message) {
  return midiOutShortMsg(device, message) == MMSYSERR_NOERROR;
}

namespace methods {

VALUE get_device_handle(VALUE) {
  return from_handle_or_nil(device);
}

VALUE is_device_open_p(VALUE) {
  return from_bool(device != nullptr);
}

// The first device, by id, that opens; the device mapper is not tried.
VALUE open_device(VALUE) {
  if (device) return Qfalse;
  const UINT count = midiOutGetNumDevs();
  for (UINT id = 0; id < count; ++id) {
    HMIDIOUT opened = nullptr;
    if (midiOutOpen(&opened, id, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR) {
      device = opened;
      return Qtrue;
    }
  }
  return Qfalse;
}

// The handle is forgotten even when Windows fails to close it. With none open nothing is called.
VALUE close_device(VALUE) {
  if (!device) return Qfalse;
  const MMRESULT result = midiOutClose(device);
  device = nullptr;
  return from_bool(result == MMSYSERR_NOERROR);
}

// out_message(status [, data1 [, data2]]): the bytes as given, unclamped; Windows' result code.
VALUE out_message(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 1, 3);
  const std::uint8_t status = midi::text_or_number_byte(argv[0]);
  const std::uint8_t data1 = argc > 1 ? midi::text_or_number_byte(argv[1]) : 0;
  const std::uint8_t data2 = argc > 2 ? midi::text_or_number_byte(argv[2]) : 0;
  return from_u32(midiOutShortMsg(device, midi::short_message(status, data1, data2)));
}

VALUE get_volume(VALUE) {
  DWORD volume = 0;
  if (midiOutGetVolume(device, &volume) != MMSYSERR_NOERROR) return Qnil;
  const midi::StereoVolume levels = midi::unpack_volume(volume);
  return protect([&]() { return rb_ary_new_from_args(2, DBL2NUM(levels.left), DBL2NUM(levels.right)); });
}

// set_volume(left [, right]): one argument sets both channels.
VALUE set_volume(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 1, 2);
  const double left = to_f(argv[0]);
  const double right = argc > 1 ? to_f(argv[1]) : left;
  return from_bool(midiOutSetVolume(device, midi::pack_volume(left, right)) == MMSYSERR_NOERROR);
}

VALUE reset(VALUE) {
  return from_bool(midiOutReset(device) == MMSYSERR_NOERROR);
}

}  // namespace methods

}  // namespace orven::system
