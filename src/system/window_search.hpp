// Listing windows and matching their captions or class names, for ORVEN::Window's searches.
#pragma once

#include <algorithm>
#include <set>
#include <vector>

#include "core/bridge.hpp"
#include "core/released_calls.hpp"

namespace orven::system {

enum class WindowText { caption, class_name };

struct TextMatch {
  const WCHAR* text;  // the given text
  WindowText kind;
  bool full_match;
  bool case_sensitive;
};

// The window's caption (GetWindowTextLengthW plus one units, GetWindowTextW), zero-terminated. Reading it
// sends the window a message when it belongs to another thread of this process, which waits for that
// thread: read_caption reads it in place, window_caption without the interpreter's lock in that case.
std::vector<WCHAR> read_caption(HWND hwnd);
std::vector<WCHAR> window_caption(HWND hwnd);
// Whether reading the caption waits for another thread.
bool caption_waits(HWND hwnd);

// Does the window's caption or class name match? A full match compares the whole texts (StrCmpW or
// StrCmpIW); a partial one looks for the window's text within the given text (StrStrW or StrStrIW), which
// never finds an empty text. Reads the caption in place (read_caption).
bool text_matches(HWND hwnd, const TextMatch& match);

// The first of `windows` that `accepts` takes (a test of the window, made first) and whose text matches, or
// null. When a caption to read waits for another thread, the whole search runs without the interpreter's
// lock (call_released), so `accepts` is native code that owns what it uses.
template <typename Accepts>
HWND first_match(std::vector<HWND> windows, const TextMatch& match, Accepts accepts) {
  bool waits = match.kind == WindowText::caption &&
               std::any_of(windows.begin(), windows.end(),
                           [&](HWND hwnd) { return accepts(hwnd) && caption_waits(hwnd); });
  auto search = [windows = std::move(windows), text = WString(match.text), match, accepts]() {
    TextMatch own = match;
    own.text = text.c_str();
    for (HWND hwnd : windows) {
      if (accepts(hwnd) && text_matches(hwnd, own)) return hwnd;
    }
    return HWND{};
  };
  return waits ? call_released(std::move(search)) : search();
}

// The top-level windows in the order of EnumWindows, or the windows under `parent` in the order of
// EnumChildWindows. std::bad_alloc when the list cannot grow.
std::vector<HWND> top_level_windows();
std::vector<HWND> child_windows(HWND parent);

// Windows as an Array of Integers, in the given order (nil for the null window).
VALUE handle_list(const std::vector<HWND>& windows);
VALUE handle_list(const std::set<HWND>& windows);

}  // namespace orven::system
