// GetWindowLong(Ptr)W / SetWindowLong(Ptr)W (win32-semantics 1.1, 1.2). On success the last error
// is left as it was; callers tell a stored 0 from a failure with SetLastError(0) first.
#include <cstring>
#include <type_traits>

#include "state.hpp"

namespace winsim::detail {
namespace {

// get_long and set_long both report a bad index through this, as 0 with ERROR_INVALID_INDEX.
LONG_PTR fail_index() {
  SetLastError(ERROR_INVALID_INDEX);
  return 0;
}

// The pointer-sized slots have no 32-bit form on x64 (GetWindowLongW(GWLP_WNDPROC) fails).
bool pointer_only(int index) {
  return index == GWLP_WNDPROC || index == GWLP_HINSTANCE || index == GWLP_HWNDPARENT;
}

// The whole access of size bytes must fit inside extra. With 8 extra bytes, index 4 fits a LONG (4
// + 4 = 8) but not a LONG_PTR (4 + 8 = 12).
bool extra_in_range(const Window& win, int index, std::size_t size) {
  return static_cast<std::size_t>(index) + size <= win.extra.size();
}

// memcpy reads at any byte offset, aligned or not. The LONG form is sign-extended on return, so a
// stored 0xFFFFFFFF reads back as -1.
LONG_PTR read_extra(const Window& win, int index, std::size_t size) {
  if (size == sizeof(LONG)) {
    LONG value;
    std::memcpy(&value, win.extra.data() + index, size);
    return value;
  }
  LONG_PTR value;
  std::memcpy(&value, win.extra.data() + index, size);
  return value;
}

void write_extra(Window& win, int index, std::size_t size, LONG_PTR value) {
  if (size == sizeof(LONG)) {
    // The 32-bit form stores only the low 32 bits of value.
    LONG narrow = static_cast<LONG>(value);
    std::memcpy(win.extra.data() + index, &narrow, size);
  } else {
    std::memcpy(win.extra.data() + index, &value, size);
  }
}

LONG_PTR get_long(HWND hwnd, int index, std::size_t size) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = window_or_fail(s, hwnd);
  if (!win) return 0;
  // Non-negative indices go to the extra bytes; negative ones name the fixed slots in the switch.
  if (index >= 0) return extra_in_range(*win, index, size) ? read_extra(*win, index, size) : fail_index();
  if (size == sizeof(LONG) && pointer_only(index)) return fail_index();
  switch (index) {
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(win->proc);
    case GWLP_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(win->instance);
    case GWLP_HWNDPARENT:
      // For a window whose parent is the desktop, this slot reports the owner instead of the
      // parent.
      return reinterpret_cast<LONG_PTR>(win->parent == s.desktop ? win->owner : win->parent);
    case GWLP_ID:
      return win->id;
    case GWL_STYLE:  // the pointer-sized forms zero-extend the 32-bit styles (as Wine does)
      return win->style;
    case GWL_EXSTYLE:
      return win->ex_style;
    case GWLP_USERDATA:
      return win->user_data;
    default:
      return fail_index();
  }
}

// WM_STYLECHANGING (the receiver may edit styleNew), Windows' fix-ups, store, WM_STYLECHANGED.
// Both messages are sent even when the value does not change.
LONG_PTR change_style(HWND hwnd, int index, DWORD requested) {
  // styleNew starts as the requested value and is passed by address, so the WM_STYLECHANGING
  // receiver may rewrite it before it is stored.
  STYLESTRUCT changing{0, requested};
  {
    // Each block holds the lock only for its own reads and writes, and send_message runs outside
    // it. The window is looked up again after the first message, and the function returns 0 if the
    // window is gone by then.
    State& s = state();
    Lock lock(s.mutex);
    Window* win = find_window(s, hwnd);
    if (!win) return 0;
    changing.styleOld = index == GWL_STYLE ? win->style : win->ex_style;
  }
  send_message(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&changing));
  STYLESTRUCT changed{};
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = find_window(s, hwnd);
    if (!win) return 0;
    DWORD value = changing.styleNew;
    DWORD& slot = index == GWL_STYLE ? win->style : win->ex_style;
    if (index == GWL_STYLE) {
      if (win->parent == s.desktop) value |= WS_CLIPSIBLINGS;  // top-level windows keep it
      value |= win->style & WS_MINIMIZE;                       // cannot be removed this way
    } else {
      value = (value & ~WS_EX_TOPMOST) | (win->ex_style & WS_EX_TOPMOST);  // only SetWindowPos changes it
      // WS_EX_WINDOWEDGE is derived rather than taken from the request. For example, a window with
      // WS_THICKFRAME and no WS_EX_STATICEDGE gets it even when the request clears it.
      bool edge = (value & WS_EX_DLGMODALFRAME) ||
                  (!(value & WS_EX_STATICEDGE) && (win->style & (WS_DLGFRAME | WS_THICKFRAME)));
      value = edge ? value | WS_EX_WINDOWEDGE : value & ~WS_EX_WINDOWEDGE;
    }
    // changed pairs the previously stored value with the final one. Its styleOld is returned to
    // the caller, and the final value may differ from what was requested.
    changed = STYLESTRUCT{slot, value};
    slot = value;
    // Applies after either kind of style change, whenever the stored extended style lacks
    // WS_EX_LAYERED.
    if (!(win->ex_style & WS_EX_LAYERED)) win->layered_set = false;  // the attributes go with the style
  }
  send_message(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&changed));
  return changed.styleOld;
}

LONG_PTR set_long(HWND hwnd, int index, LONG_PTR value, std::size_t size) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = window_or_fail(s, hwnd);
  if (!win) return 0;
  // Checked after the handle is validated: a root window refuses every index with
  // ERROR_ACCESS_DENIED.
  if (is_root(s, hwnd)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return 0;
  }
  if (index >= 0) {
    if (!extra_in_range(*win, index, size)) return fail_index();
    LONG_PTR old = read_extra(*win, index, size);
    write_extra(*win, index, size, value);
    return old;
  }
  if (size == sizeof(LONG) && pointer_only(index)) return fail_index();
  // if constexpr picks reinterpret_cast for pointer slots and static_cast for integer slots, so
  // one lambda serves both and returns the old value.
  auto swap = [](auto& slot, auto new_value) {
    auto old = slot;
    slot = new_value;
    if constexpr (std::is_pointer_v<decltype(old)>) {
      return reinterpret_cast<LONG_PTR>(old);
    } else {
      return static_cast<LONG_PTR>(old);
    }
  };
  switch (index) {
    case GWLP_WNDPROC:
      return swap(win->proc, reinterpret_cast<WNDPROC>(value));
    case GWLP_HINSTANCE:
      return swap(win->instance, reinterpret_cast<HINSTANCE>(value));
    case GWLP_ID:
      return swap(win->id, value);
    case GWLP_USERDATA:
      return swap(win->user_data, value);
    case GWLP_HWNDPARENT: {
      // A child changes parent; a top-level window changes owner.
      if (win->style & WS_CHILD) {
        // The lock is released before SetParent is called, and the previous parent it returns
        // becomes the result.
        lock.unlock();
        return reinterpret_cast<LONG_PTR>(SetParent(hwnd, reinterpret_cast<HWND>(value)));
      }
      HWND owner = reinterpret_cast<HWND>(value);
      // A null owner is accepted and clears ownership; any other handle must name an existing
      // window.
      if (owner && !find_window(s, owner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
      }
      return swap(win->owner, owner);
    }
    case GWL_STYLE:
    case GWL_EXSTYLE:
      lock.unlock();
      // Style changes send messages, so the lock is dropped here and change_style takes it again
      // around each step.
      return change_style(hwnd, index, static_cast<DWORD>(value));
    default:
      return fail_index();
  }
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

LONG_PTR WINAPI GetWindowLongPtrW(HWND hWnd, int nIndex) {
  return get_long(hWnd, nIndex, sizeof(LONG_PTR));
}
LONG_PTR WINAPI SetWindowLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  return set_long(hWnd, nIndex, dwNewLong, sizeof(LONG_PTR));
}
// Passing sizeof(LONG) narrows extra-byte access to 4 bytes and refuses the pointer-only slots;
// the result is then truncated to LONG.
LONG WINAPI GetWindowLongW(HWND hWnd, int nIndex) {
  return static_cast<LONG>(get_long(hWnd, nIndex, sizeof(LONG)));
}
LONG WINAPI SetWindowLongW(HWND hWnd, int nIndex, LONG dwNewLong) {
  return static_cast<LONG>(set_long(hWnd, nIndex, dwNewLong, sizeof(LONG)));
}
}
