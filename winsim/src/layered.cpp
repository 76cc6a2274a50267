// SetLayeredWindowAttributes / GetLayeredWindowAttributes (win32-semantics 12.6): only a window with
// WS_EX_LAYERED has them, and only once they were set; clearing the style forgets them. Since Vista a
// call stores the alpha only with LWA_ALPHA and the colour key only with LWA_COLORKEY: a value left out
// keeps what an earlier call set (0 on a window whose attributes were never set), as Wine does too.
#include "state.hpp"

namespace winsim::detail {
namespace {

Window* layered_window(State& s, HWND hwnd) {
  Window* win = window_or_fail(s, hwnd);
  if (win && !(win->ex_style & WS_EX_LAYERED)) {
    set_error(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return win;
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

BOOL WINAPI SetLayeredWindowAttributes(HWND hwnd, COLORREF crKey, BYTE bAlpha, DWORD dwFlags) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = layered_window(s, hwnd);
  if (!win) return FALSE;
  if (dwFlags & LWA_ALPHA) {
    win->layered_alpha = bAlpha;
  } else if (!win->layered_set) {
    win->layered_alpha = 0;
  }
  if (dwFlags & LWA_COLORKEY) {
    win->layered_key = crKey;
  } else if (!win->layered_set) {
    win->layered_key = 0;
  }
  win->layered_flags = dwFlags;
  win->layered_set = true;
  return TRUE;
}

BOOL WINAPI GetLayeredWindowAttributes(HWND hwnd, COLORREF* pcrKey, BYTE* pbAlpha, DWORD* pdwFlags) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = layered_window(s, hwnd);
  if (!win || !win->layered_set) return FALSE;
  if (pcrKey) *pcrKey = win->layered_key;
  if (pbAlpha) *pbAlpha = win->layered_alpha;
  if (pdwFlags) *pdwFlags = win->layered_flags;
  return TRUE;
}
}
