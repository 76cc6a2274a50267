// UTF-16 <-> code points, with no interpreter involved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orven {

// Stores `code_point` as UTF-16 at `out` (a surrogate pair beyond the Basic Multilingual Plane) and
// returns the position after it.
template <typename Unit>
Unit* put_utf16(std::uint32_t code_point, Unit* out) {
  if (code_point < 0x10000) {
    *out++ = static_cast<Unit>(code_point);
  } else {
    code_point -= 0x10000;
    *out++ = static_cast<Unit>(0xD800 + (code_point >> 10));
    *out++ = static_cast<Unit>(0xDC00 + (code_point & 0x3FF));
  }
  return out;
}

// Number of UTF-16 units `code_point` takes.
inline std::size_t utf16_length(std::uint32_t code_point) { return code_point < 0x10000 ? 1 : 2; }

// UTF-16 text as UTF-8. A surrogate pair is one character; a lone surrogate becomes U+FFFD, as the
// Windows conversion does.
template <typename Unit>
std::string utf16_to_utf8(const Unit* text, std::size_t count) {
  std::string out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t c = static_cast<std::uint16_t>(text[i]);
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < count) {
      std::uint32_t low = static_cast<std::uint16_t>(text[i + 1]);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace orven
