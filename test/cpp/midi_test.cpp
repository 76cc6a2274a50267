// MIDI arithmetic without the interpreter: message packing, note identifiers, volume words and the
// placement of a sound from the camera.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "system/midi_messages.hpp"
#include "system/midi_placement.hpp"

namespace orven::system::midi {
namespace {

using geometry::CameraFrame;
using geometry::Vec3;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(MidiMessages, PackStatusAndDataBytesLowToHigh) {
  EXPECT_EQ(short_message(kProgramChange), 0xC0u);
  // The status goes in the low byte and each data byte above it: 0x90, then 60 as 0x3C, then 127
  // as 0x7F, gives 0x7F3C90.
  EXPECT_EQ(short_message(kNoteOn, 60, 127), 0x7F3C90u);
  EXPECT_EQ(short_message(0xFE), 0xFEu);
  EXPECT_EQ(controller_change(0, kSustainPedal, 127), 0x7F40B0u);
  // The channel sits in the low nibble of the status byte, so channel 3 gives 0xB3. A zero value
  // leaves the top byte zero.
  EXPECT_EQ(controller_change(3, kResetAllControllers, 0), 0x79B3u);
}

TEST(MidiMessages, ClampingWorksOnTheLowByte) {
  EXPECT_EQ(clamp_channel(16), 15);
  // Only the low byte reaches the clamp: 256 arrives as 0, and 300 arrives as 44, which is already
  // in 0 to 127.
  EXPECT_EQ(clamp_channel(static_cast<std::uint8_t>(256)), 0);
  EXPECT_EQ(clamp_data(static_cast<std::uint8_t>(300)), 44);
  EXPECT_EQ(clamp_data(200), 127);
  EXPECT_EQ(clamp_data(127), 127);
}

TEST(MidiMessages, NoteIdentifiersRoundTripAndClampWhenReadBack) {
  // The channel is in byte 0, the note in byte 1 (60 shifted by 8 is 15360) and the instrument in
  // byte 2.
  EXPECT_EQ(note_id({0, 60, 0}), 15360u);
  EXPECT_EQ(note_id({9, 60, 1}), 0x013C09u);
  struct Case {
    std::uint32_t id;
    std::uint8_t channel, note, instrument;
  };
  // Reading an id back clamps each field: 0xFFFFFFFF gives 15, 127 and 127. The top byte is
  // ignored, so 0x7F000000 reads as all zeros.
  for (const Case& c : {Case{0x013C09, 9, 60, 1}, Case{0xFFFFFFFF, 15, 127, 127},
                        Case{0x00008010, 15, 127, 0}, Case{0x7F000000, 0, 0, 0}}) {
    const Note n = note_from_id(c.id);
    EXPECT_EQ(n.channel, c.channel) << std::hex << c.id;
    EXPECT_EQ(n.note, c.note) << std::hex << c.id;
    EXPECT_EQ(n.instrument, c.instrument) << std::hex << c.id;
  }
}

TEST(MidiMessages, VolumeWordsLeftLowRightHigh) {
  // The left level is in the low 16 bits and the right in the high 16. 0.5 gives 0x7FFF, levels
  // above 1 or below 0 clamp to 0xFFFF or 0, and a NaN level gives 0.
  EXPECT_EQ(pack_volume(0.5, 0.5), 0x7FFF7FFFu);
  EXPECT_EQ(pack_volume(2, -1), 0x0000FFFFu);
  EXPECT_EQ(pack_volume(kNaN, 1), 0xFFFF0000u);
  const StereoVolume v = unpack_volume(0x0000FFFF);
  EXPECT_EQ(v.left, 1.0);
  EXPECT_EQ(v.right, 0.0);
}

// Looking along +y from (10, 20, 30), up +z: the right is +x.
const CameraFrame kCamera{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {10, 20, 30}};

TEST(MidiPlacement, CameraCoordinatesAreAheadRightUp) {
  // The offset from the eye is (3, 4, 5). It comes out as 4 ahead along +y, 3 to the right along
  // +x and 5 up along +z.
  const Vec3 c = camera_coordinates(kCamera, {13, 24, 35});
  EXPECT_NEAR(c.x, 4, 1e-12);
  EXPECT_NEAR(c.y, 3, 1e-12);
  EXPECT_NEAR(c.z, 5, 1e-12);
  // A default, all-zero frame maps every point to the origin.
  const Vec3 degenerate = camera_coordinates(CameraFrame{}, {1, 2, 3});
  EXPECT_EQ(degenerate, (Vec3{0, 0, 0}));
}

TEST(MidiPlacement, VolumeAndPanOfPointsAroundTheCamera) {
  struct Case {
    const char* where;
    Vec3 point;
    double max_distance;
    int volume, pan;
  };
  // Volume falls with distance against the maximum distance, and pan goes from 0 at the left to
  // 127 at the right, with 64 in the centre. Half the maximum straight ahead gives volume 64 and
  // pan 64. A maximum distance below 1 or NaN counts as 1, and a NaN point is treated as being at
  // the eye.
  const Case cases[] = {
      {"at the eye", {10, 20, 30}, 100, 127, 64},
      {"a maximum distance to the right", {110, 20, 30}, 100, 0, 127},
      {"beyond it to the left", {-200, 20, 30}, 100, 0, 0},
      {"half way ahead", {10, 70, 30}, 100, 64, 64},
      {"behind", {10, 10, 30}, 100, 114, 64},
      {"high above, a little ahead", {10, 21, 80}, 100, 63, 64},
      {"ahead and right at 45 degrees", {20, 30, 30}, 1000, 125, 108},
      {"a maximum distance below 1 counts as 1", {10.5, 20, 30}, 0.25, 64, 127},
      {"a NaN maximum distance counts as 1", {10, 21, 30}, kNaN, 0, 64},
      {"a NaN point", {kNaN, 20, 30}, 100, 127, 64},
  };
  for (const Case& c : cases) {
    const SpatialLevels levels = spatial_levels(camera_coordinates(kCamera, c.point), c.max_distance);
    EXPECT_EQ(levels.volume, c.volume) << c.where;
    EXPECT_EQ(levels.pan, c.pan) << c.where;
  }
}

}  // namespace
}  // namespace orven::system::midi
