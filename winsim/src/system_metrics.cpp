// GetSystemMetrics (win32-semantics 12.4) over the frame metrics of metrics.hpp and the monitors that
// tests set (12.5): the primary monitor is the screen, the virtual screen spans every monitor.
#include <algorithm>

#include "metrics.hpp"
#include "monitors.hpp"

namespace winsim::detail {
namespace {

RECT virtual_screen(const std::vector<RECT>& rects) {
  RECT all = rects.front();
  for (const RECT& r : rects) {
    all.left = std::min(all.left, r.left);
    all.top = std::min(all.top, r.top);
    all.right = std::max(all.right, r.right);
    all.bottom = std::max(all.bottom, r.bottom);
  }
  return all;
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" int WINAPI GetSystemMetrics(int nIndex) {
  std::vector<RECT> rects = monitor_rects();
  const RECT& primary = rects.front();
  RECT all = virtual_screen(rects);
  using namespace metrics;
  switch (nIndex) {
    case SM_CXSCREEN:
      return primary.right;
    case SM_CYSCREEN:
      return primary.bottom;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
      return kScrollBar;
    case SM_CYCAPTION:
      return kCaptionHeight + 1;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
      return 3;
    case SM_CYMENU:
      return kMenuHeight + 1;
    // A maximised window's client area on the primary monitor (no task bar here).
    case SM_CXFULLSCREEN:
      return primary.right;
    case SM_CYFULLSCREEN:
      return primary.bottom - (kCaptionHeight + 1);
    case SM_CXFRAME:
    case SM_CYFRAME:
      return kBorderWidth + 3;
    case SM_CXMINTRACK:
      return kMinTrackWidth;
    case SM_CYMINTRACK:
      return kMinTrackHeight;
    case SM_CXEDGE:
    case SM_CYEDGE:
      return kEdge;
    case SM_CYSMCAPTION:
      return kSmCaptionHeight + 1;
    case SM_CXMAXTRACK:
      return kMaxTrackWidth;
    case SM_CYMAXTRACK:
      return kMaxTrackHeight;
    case SM_XVIRTUALSCREEN:
      return all.left;
    case SM_YVIRTUALSCREEN:
      return all.top;
    case SM_CXVIRTUALSCREEN:
      return all.right - all.left;
    case SM_CYVIRTUALSCREEN:
      return all.bottom - all.top;
    case SM_CMONITORS:
      return static_cast<int>(rects.size());
    case SM_CXPADDEDBORDER:
      return kPaddedBorderWidth;
    default:
      return 0;
  }
}
