// SetLayeredWindowAttributes / GetLayeredWindowAttributes (win32-semantics 12.6): only a window with
// WS_EX_LAYERED has them, and only once they were set; clearing the style forgets them.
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
  win->layered_set = true;
  win->layered_key = crKey;
  win->layered_alpha = bAlpha;
  win->layered_flags = dwFlags;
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
