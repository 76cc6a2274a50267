/*
 * Packs two channel fractions into the device's 32-bit volume word and unpacks it again, each
 * channel a 16-bit share of 65535.
 */
#include "system/midi_messages.hpp"

#include "geometry/tolerances.hpp"

namespace orven::system::midi {

namespace {
constexpr double kFullVolume = 65535.0;

std::uint32_t volume_word(double fraction) {
  // For example, 0.5 gives 32767 after truncation.
  return static_cast<std::uint32_t>(geometry::clamp_fraction(fraction) * kFullVolume);
}
}  // namespace

std::uint32_t pack_volume(double left, double right) {
  return volume_word(left) | volume_word(right) << 16;
}

StereoVolume unpack_volume(std::uint32_t volume) {
  return {static_cast<double>(volume & 0xFFFF) / kFullVolume,
          static_cast<double>(volume >> 16) / kFullVolume};
}

}  // namespace orven::system::midi
