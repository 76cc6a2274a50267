// The four-byte colour: red, green, blue, alpha.
#pragma once

#include <cmath>
#include <cstdint>

#include "geometry/tolerances.hpp"

namespace orven::geometry {

struct Rgba {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;
};

constexpr bool operator==(Rgba a, Rgba b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

// Each channel moves from `from` towards `to` by the fraction t (clamped to [0, 1], a NaN counting as 0),
// the integer difference scaled and truncated toward zero: from + trunc((to - from) * t).
inline Rgba blend(Rgba from, Rgba to, double t) {
  double f = clamp_fraction(t);
  auto channel = [f](std::uint8_t a, std::uint8_t b) {
    int difference = static_cast<int>(b) - static_cast<int>(a);
    return static_cast<std::uint8_t>(a + static_cast<int>(std::trunc(difference * f)));
  };
  return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue),
          channel(from.alpha, to.alpha)};
}

}  // namespace orven::geometry
