// GetClassLongPtrW / SetClassLongPtrW: the values a class shares among its windows, and its extra bytes.
#include <cstring>
#include <type_traits>

#include "state.hpp"

namespace winsim::detail {
namespace {

// Sets ERROR_INVALID_INDEX and answers 0, for an index outside the extra bytes, an unknown index,
// or a read-only value asked to change.
ULONG_PTR fail_index() {
  set_error(ERROR_INVALID_INDEX);
  return 0;
}

// Turns a field into the result: pointers and handles by reinterpret_cast, integers by
// static_cast.
template <typename T>
ULONG_PTR as_value(T value) {
  if constexpr (std::is_pointer_v<T>) {
    return reinterpret_cast<ULONG_PTR>(value);
  } else {
    return static_cast<ULONG_PTR>(value);
  }
}

// Stores `value` in `slot` and answers the previous value.
template <typename T>
ULONG_PTR swap(T& slot, LONG_PTR value) {
  // The old value is taken before the store, so the caller receives what the field held.
  ULONG_PTR old = as_value(slot);
  if constexpr (std::is_pointer_v<T>) {
    slot = reinterpret_cast<T>(value);
  } else {
    slot = static_cast<T>(value);
  }
  return old;
}

// Reads (or with `set`, replaces) one value; the previous value is the result.
ULONG_PTR class_long(HWND hwnd, int index, bool set, LONG_PTR value) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = window_or_fail(s, hwnd);
  if (!win) return 0;
  WindowClass& cls = *win->cls;
  if (index >= 0) {
    // A nonnegative index is a byte offset and needs a whole LONG_PTR inside the extra bytes: with
    // 16 extra bytes and an 8-byte LONG_PTR, index 8 passes (8 + 8 = 16) and index 9 fails.
    if (static_cast<std::size_t>(index) + sizeof(LONG_PTR) > cls.extra.size()) return fail_index();
    ULONG_PTR old;
    // memcpy reads at any offset, aligned or not.
    std::memcpy(&old, cls.extra.data() + index, sizeof old);
    if (set) std::memcpy(cls.extra.data() + index, &value, sizeof value);
    return old;
  }
  // Only the named values are refused on a root window; its extra bytes were handled above.
  if (set && is_root(s, hwnd)) {
    set_error(ERROR_ACCESS_DENIED);
    return 0;
  }
  switch (index) {
    case GCLP_HBRBACKGROUND:
      return set ? swap(cls.background, value) : as_value(cls.background);
    case GCLP_HCURSOR:
      return set ? swap(cls.cursor, value) : as_value(cls.cursor);
    case GCLP_HICON:
      return set ? swap(cls.icon, value) : as_value(cls.icon);
    case GCLP_HICONSM:
      return set ? swap(cls.small_icon, value) : as_value(cls.small_icon);
    case GCLP_HMODULE:
      return set ? swap(cls.instance, value) : as_value(cls.instance);
    case GCLP_WNDPROC:
      return set ? swap(cls.proc, value) : as_value(cls.proc);
    case GCL_STYLE:
      return set ? swap(cls.style, value) : as_value(cls.style);
    case GCL_CBWNDEXTRA:
      return set ? swap(cls.window_extra, value) : as_value(cls.window_extra);
    // These three can be read but not set.
    case GCL_CBCLSEXTRA:
      return set ? fail_index() : as_value(cls.class_extra);
    case GCLP_MENUNAME:
      return set ? fail_index() : as_value(cls.menu_name);
    case GCW_ATOM:
      return set ? fail_index() : as_value(cls.atom);
    default:
      return fail_index();
  }
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

ULONG_PTR WINAPI GetClassLongPtrW(HWND hWnd, int nIndex) {
  return class_long(hWnd, nIndex, false, 0);
}

ULONG_PTR WINAPI SetClassLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  return class_long(hWnd, nIndex, true, dwNewLong);
}
}
