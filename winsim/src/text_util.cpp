/*
 * Case-folds single UTF-16 units and measures, copies and truncates NUL-terminated wide strings.
 * equal_ignore_case applies upper to both sides, so two strings match only when they have the same
 * length and every pair of units folds to the same value.
 */
#include "text_util.hpp"

#include <algorithm>

namespace winsim::detail {

char16_t upper(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? c - 0x20 : c;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {
    // Latin Extended-A pairs upper/lower case: even/odd below U+0138, odd/even from U+0139 to U+0148
    // and from U+014A on, with a few units that have no pair.
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    bool odd_is_lower = c < 0x138 || (c >= 0x14A && c <= 0x177);
    if (c == 0x178) return c;
    // Example: 0x101 is odd and below 0x138, so it folds to 0x100. From 0x139 to 0x148 the odd
    // unit is the upper one, so 0x13A becomes 0x139.
    if (odd_is_lower) return (c & 1) ? c - 1 : c;
    return (c & 1) ? c : c - 1;
  }
  if (c >= 0x3B1 && c <= 0x3C9) return c == 0x3C2 ? 0x3A3 : c - 0x20;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

bool equal_ignore_case(const wstring& a, const wstring& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char16_t x, char16_t y) { return upper(x) == upper(y); });
}

std::size_t length(LPCWSTR s) {
  if (!s) return 0;
  std::size_t n = 0;
  while (s[n])
    ++n;
  return n;
}

wstring to_wstring(LPCWSTR s) {
  return s ? wstring(s, length(s)) : wstring();
}

int copy_truncated(const wstring& text, LPWSTR buf, int size) {
  if (!buf || size <= 0) return 0;
  // size - 1 leaves room for the terminator: a 5-unit text copied into a 3-unit buffer copies 2
  // units and returns 2.
  int count = static_cast<int>(std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1)));
  std::copy_n(text.data(), count, buf);
  buf[count] = 0;
  return count;
}

}  // namespace winsim::detail
