// winmm MIDI output (win32-semantics 12.8). The refusals hold everywhere; the half that needs a device
// runs only where one exists (Wine has none; the simulation's tests add one and run it again).
#include "portable/checks.hpp"
#include "portable/win32.hpp"

// Checks the refusals that need no device first. If devices exist, it opens the first that accepts
// and runs messages, volume, reset and close on it. Each failed expectation adds one line to the
// returned list.
Mismatches check_midi_output() {
  Mismatches out;
  const UINT count = midiOutGetNumDevs();
  // The handle is preset to a non-null value so the check can see that a failed open writes null.
  HMIDIOUT handle = reinterpret_cast<HMIDIOUT>(1);
  // Ids run from 0 to count - 1, so count is one past the last. With no devices it is id 0 itself.
  expect(out, midiOutOpen(&handle, count, 0, 0, CALLBACK_NULL) == MMSYSERR_BADDEVICEID,
         "opening the id past the last device: MMSYSERR_BADDEVICEID");
  expect(out, handle == nullptr, "a failed open leaves a null handle");
  expect(out, midiOutShortMsg(nullptr, 0x7F3C90) == MMSYSERR_INVALHANDLE,
         "midiOutShortMsg(NULL): INVALHANDLE");
  expect(out, midiOutReset(nullptr) == MMSYSERR_INVALHANDLE, "midiOutReset(NULL): INVALHANDLE");
  expect(out, midiOutClose(nullptr) == MMSYSERR_INVALHANDLE, "midiOutClose(NULL): INVALHANDLE");
  DWORD volume = 0;
  // Without a device only the volume refusals are checked, and the function returns before any
  // open.
  if (count == 0) {
    expect(out, midiOutGetVolume(nullptr, &volume) != MMSYSERR_NOERROR, "no volume without a device");
    expect(out, midiOutSetVolume(nullptr, 0) != MMSYSERR_NOERROR, "no volume to set without a device");
    return out;
  }

  UINT id = 0;
  // Tries ids in order. A device that refuses the open is skipped, and handle comes from the first
  // success.
  while (id < count && midiOutOpen(&handle, id, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
    ++id;
  if (id == count) {
    out.push_back("no MIDI output device opens");
    return out;
  }
  expect(out, handle != nullptr, "an open gives a handle");
  expect(out, midiOutShortMsg(handle, 0x7F3C90) == MMSYSERR_NOERROR, "a note on");
  expect(out, midiOutShortMsg(handle, 0x3C80) == MMSYSERR_NOERROR, "a note off");
  MMRESULT set = midiOutSetVolume(handle, 0x0000FFFF);
  // MMSYSERR_NOTSUPPORTED is accepted because some devices have no volume. The read-back runs only
  // when setting succeeded.
  expect(out, set == MMSYSERR_NOERROR || set == MMSYSERR_NOTSUPPORTED, "setting the volume");
  if (set == MMSYSERR_NOERROR) {
    expect(out, midiOutGetVolume(handle, &volume) == MMSYSERR_NOERROR && volume == 0x0000FFFF,
           "the volume reads back: left in the low word, right in the high word");
  }
  expect(out, midiOutReset(handle) == MMSYSERR_NOERROR, "a reset");
  expect(out, midiOutClose(handle) == MMSYSERR_NOERROR, "closing");
  // After a close, the handle is refused both for messages and for a second close.
  expect(out, midiOutShortMsg(handle, 0x90) == MMSYSERR_INVALHANDLE, "a closed handle is invalid");
  expect(out, midiOutClose(handle) == MMSYSERR_INVALHANDLE, "closing twice fails");
  return out;
}
