// MIDI short messages as midiOutShortMsg takes them, the clamping of their bytes, the note identifiers
// of ORVEN::MIDI and the packing of the device volume. No interpreter here.
#pragma once

#include <cstdint>

namespace orven::system::midi {

// Status bytes (the channel goes in the low four bits) and the channel controllers the module uses.
enum Status : std::uint8_t { kNoteOff = 0x80, kNoteOn = 0x90, kControlChange = 0xB0, kProgramChange = 0xC0 };
enum Controller : std::uint8_t {
  kChannelVolume = 7,
  kPan = 10,
  kExpression = 11,
  kSustainPedal = 64,
  kResetAllControllers = 121
};

constexpr std::uint8_t kLastChannel = 15;
constexpr std::uint8_t kMaxData = 127;

constexpr std::uint8_t clamp_channel(std::uint8_t channel) {
  return channel > kLastChannel ? kLastChannel : channel;
}
constexpr std::uint8_t clamp_data(std::uint8_t value) {
  return value > kMaxData ? kMaxData : value;
}

// Status in bits 0-7, first data byte in bits 8-15, second in bits 16-23.
constexpr std::uint32_t short_message(std::uint8_t status, std::uint8_t data1 = 0, std::uint8_t data2 = 0) {
  return static_cast<std::uint32_t>(status) | static_cast<std::uint32_t>(data1) << 8 |
         static_cast<std::uint32_t>(data2) << 16;
}

constexpr std::uint32_t controller_change(std::uint8_t channel, std::uint8_t controller, std::uint8_t value) {
  return short_message(kControlChange | channel, controller, value);
}

// What a note identifier names: the channel in bits 0-7, the note in bits 8-15, the instrument in 16-23.
struct Note {
  std::uint8_t channel;
  std::uint8_t note;
  std::uint8_t instrument;
};

constexpr std::uint32_t note_id(Note n) {
  return static_cast<std::uint32_t>(n.instrument) << 16 | static_cast<std::uint32_t>(n.note) << 8 | n.channel;
}

// An identifier read back, each field clamped as when it was played, bits above 23 ignored.
constexpr Note note_from_id(std::uint32_t id) {
  return {clamp_channel(static_cast<std::uint8_t>(id)), clamp_data(static_cast<std::uint8_t>(id >> 8)),
          clamp_data(static_cast<std::uint8_t>(id >> 16))};
}

// The device volume: the left channel in the low 16 bits, the right in the high 16 bits, each a fraction
// of full volume (clamped to [0, 1], a NaN silent) times 65535, truncated.
std::uint32_t pack_volume(double left, double right);

struct StereoVolume {
  double left;
  double right;
};
StereoVolume unpack_volume(std::uint32_t volume);

}  // namespace orven::system::midi
