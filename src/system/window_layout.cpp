#include "system/window_layout.hpp"

namespace orven::system {

bool lay_out_again(HWND hwnd) {
  constexpr UINT kRedrawAll = RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;
  BOOL enabled = IsWindowEnabled(hwnd);
  EnableWindow(hwnd, FALSE);
  LRESULT result = SendMessageW(hwnd, WM_SIZE, 0, 0);
  EnableWindow(hwnd, enabled);
  RedrawWindow(hwnd, nullptr, nullptr, kRedrawAll);
  return result == 0;
}

}  // namespace orven::system
