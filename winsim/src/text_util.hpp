// Small UTF-16 helpers shared by classes, window text and the shlwapi functions.
#pragma once

#include "state.hpp"

namespace winsim::detail {

// Culture-neutral simple upper-casing of one UTF-16 unit (ASCII, Latin-1, Latin Extended-A,
// Greek and Cyrillic); what case-insensitive class names, titles and StrCmpIW compare with.
char16_t upper(char16_t c);
bool equal_ignore_case(const wstring& a, const wstring& b);

// Length of a NUL-terminated string (0 for NULL).
std::size_t length(LPCWSTR s);
// The string, or an empty one for NULL.
wstring to_wstring(LPCWSTR s);

// Copies at most size-1 units of `text` and a terminator into buf; returns the count copied.
// Nothing is written when size <= 0.
int copy_truncated(const wstring& text, LPWSTR buf, int size);

}  // namespace winsim::detail
