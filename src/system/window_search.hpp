// Listing windows and matching their captions or class names, for ORVEN::Window's searches.
#pragma once

#include <set>
#include <vector>

#include "core/bridge.hpp"

namespace orven::system {

enum class WindowText { caption, class_name };

struct TextMatch {
  const WCHAR* text;  // the given text
  WindowText kind;
  bool full_match;
  bool case_sensitive;
};

// The window's caption (GetWindowTextLengthW plus one units, GetWindowTextW), zero-terminated.
std::vector<WCHAR> window_caption(HWND hwnd);

// Does the window's caption or class name match? A full match compares the whole texts (StrCmpW or
// StrCmpIW); a partial one looks for the window's text within the given text (StrStrW or StrStrIW), which
// never finds an empty text.
bool text_matches(HWND hwnd, const TextMatch& match);

// The top-level windows in the order of EnumWindows, or the windows under `parent` in the order of
// EnumChildWindows. std::bad_alloc when the list cannot grow.
std::vector<HWND> top_level_windows();
std::vector<HWND> child_windows(HWND parent);

// Windows as an Array of Integers, in the given order (nil for the null window).
VALUE handle_list(const std::vector<HWND>& windows);
VALUE handle_list(const std::set<HWND>& windows);

}  // namespace orven::system
