// Coordinates and sizes worked out beyond the 32-bit range in which Windows takes them are cut to that
// range: such a place or size lies beyond every screen either way, and Windows keeps windows and the
// cursor on the screen.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orven {

inline std::int32_t saturate_i32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace orven
