// MIDI output devices of the simulation: what its control API sets up and reads back.
#include <gtest/gtest.h>
#include <winsim/control.h>
#include <winsim/windows.h>

#include "portable/checks.hpp"

namespace {

// Fixture for the simulation's MIDI output devices. TearDown removes every device a test added, so
// each test starts with none and can address its first device as id 0.
class MidiOut : public testing::Test {
 protected:
  void TearDown() override { winsim::remove_midi_out_devices(); }

  // Fetches the simulation's record of device id. A failed lookup counts as a test failure, and
  // the default-constructed log is returned so the test goes on and reports its other
  // expectations.
  static winsim::MidiOutLog log_of(UINT id) {
    winsim::MidiOutLog log;
    EXPECT_TRUE(winsim::midi_out_log(id, log));
    return log;
  }
};

// Runs the portable check against one device with default settings, then reads the simulation's
// log to confirm what that check did to the device.
TEST_F(MidiOut, TheDeviceHalfOfThePortableCheck) {
  UINT id = winsim::add_midi_out_device({});
  // check_midi_output opens the first device that accepts, sends a note on and a note off, sets
  // the volume, resets and closes. Each of its mismatches becomes a failure here.
  Mismatches mismatches = check_midi_output();
  for (const std::string& line : mismatches)
    ADD_FAILURE() << line;
  winsim::MidiOutLog log = log_of(id);
  // The log keeps short messages in send order, matching the two messages the check sends.
  EXPECT_EQ(log.short_messages, (std::vector<DWORD>{0x7F3C90, 0x3C80}));
  EXPECT_EQ(log.resets, 1u);
  // The check sets 0x0000FFFF only when setting succeeds, so this also shows that a default device
  // supports volume. The device is no longer open because the check closed it.
  EXPECT_EQ(log.volume, 0x0000FFFFu);
  EXPECT_FALSE(log.open);
}

// Device 0 is added with {true, true} and refuses any open with MMSYSERR_ALLOCATED. Device 1
// allows one open at a time.
TEST_F(MidiOut, OneOpenPerDeviceAndBusyDevicesRefuse) {
  winsim::add_midi_out_device({true, true});
  winsim::add_midi_out_device({});
  HMIDIOUT handle = nullptr;
  EXPECT_EQ(midiOutOpen(&handle, 0, 0, 0, CALLBACK_NULL), static_cast<MMRESULT>(MMSYSERR_ALLOCATED));
  ASSERT_EQ(midiOutOpen(&handle, 1, 0, 0, CALLBACK_NULL), static_cast<MMRESULT>(MMSYSERR_NOERROR));
  HMIDIOUT second = nullptr;
  EXPECT_EQ(midiOutOpen(&second, 1, 0, 0, CALLBACK_NULL), static_cast<MMRESULT>(MMSYSERR_ALLOCATED));
  EXPECT_TRUE(log_of(1).open);
  EXPECT_EQ(midiOutClose(handle), static_cast<MMRESULT>(MMSYSERR_NOERROR));
  EXPECT_EQ(midiOutOpen(&second, 1, 0, 0, CALLBACK_NULL), static_cast<MMRESULT>(MMSYSERR_NOERROR));
  // After a close and a reopen, the device hands out a handle that differs from the closed one.
  EXPECT_NE(second, handle);
  midiOutClose(second);
}

// The default device 0 has a volume. Device 1, added with {false, false}, answers
// MMSYSERR_NOTSUPPORTED to both get and set.
TEST_F(MidiOut, VolumeByHandleOrDeviceIdAndDevicesWithoutIt) {
  winsim::add_midi_out_device({});
  winsim::add_midi_out_device({false, false});
  DWORD volume = 0;
  // A null handle is read as device id 0. A default device reports 0xFFFFFFFF before any volume is
  // set.
  EXPECT_EQ(midiOutGetVolume(nullptr, &volume), static_cast<MMRESULT>(MMSYSERR_NOERROR));  // device 0
  EXPECT_EQ(volume, 0xFFFFFFFFu);
  EXPECT_EQ(midiOutSetVolume(reinterpret_cast<HMIDIOUT>(1), 5), static_cast<MMRESULT>(MMSYSERR_NOTSUPPORTED));
  EXPECT_EQ(midiOutGetVolume(reinterpret_cast<HMIDIOUT>(1), &volume),
            static_cast<MMRESULT>(MMSYSERR_NOTSUPPORTED));
  // Id 2 is past both devices, so it is an invalid handle rather than a device without volume.
  EXPECT_EQ(midiOutGetVolume(reinterpret_cast<HMIDIOUT>(2), &volume),
            static_cast<MMRESULT>(MMSYSERR_INVALHANDLE));
}

TEST_F(MidiOut, RemovingADeviceRenumbersAndInvalidatesItsHandle) {
  winsim::add_midi_out_device({});
  winsim::add_midi_out_device({false, false});
  HMIDIOUT handle = nullptr;
  ASSERT_EQ(midiOutOpen(&handle, 0, 0, 0, CALLBACK_NULL), static_cast<MMRESULT>(MMSYSERR_NOERROR));
  midiOutShortMsg(handle, 0xC0);
  // Clearing empties device 0's message log while the device stays open.
  EXPECT_TRUE(winsim::clear_midi_out_log(0));
  EXPECT_TRUE(log_of(0).short_messages.empty());
  // Removing device 0 moves the former device 1 down to id 0, and the handle opened on the removed
  // device stops working.
  EXPECT_TRUE(winsim::remove_midi_out_device(0));
  EXPECT_EQ(midiOutGetNumDevs(), 1u);
  EXPECT_EQ(midiOutShortMsg(handle, 0xC0), static_cast<MMRESULT>(MMSYSERR_INVALHANDLE));
  DWORD volume = 0;
  EXPECT_EQ(midiOutGetVolume(nullptr, &volume),
            static_cast<MMRESULT>(MMSYSERR_NOTSUPPORTED));  // the former 1
  // Only one device is left, so id 1 exists neither for removal nor for a log lookup.
  EXPECT_FALSE(winsim::remove_midi_out_device(1));
  winsim::MidiOutLog log;
  EXPECT_FALSE(winsim::midi_out_log(1, log));
}

}  // namespace
