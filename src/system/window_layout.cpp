#include "system/window_layout.hpp"

#include "core/released_calls.hpp"

namespace orven::system {

bool lay_out_again(HWND hwnd) {
  constexpr UINT kRedrawAll = RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;
  // Disabling a window of another thread waits for that thread: first ask whether it answers at all.
  LRESULT result = 0;
  if (of_other_thread(hwnd) && !send_bounded(hwnd, WM_NULL, 0, 0, result)) return false;
  BOOL enabled = IsWindowEnabled(hwnd);
  EnableWindow(hwnd, FALSE);
  bool answered = send_bounded(hwnd, WM_SIZE, 0, 0, result);
  EnableWindow(hwnd, enabled);
  RedrawWindow(hwnd, nullptr, nullptr, kRedrawAll);
  return answered && result == 0;
}

}  // namespace orven::system
