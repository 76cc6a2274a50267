// System metrics of the simulated display: Windows 10 values at 96 DPI on one 1920x1080 monitor.
// AdjustWindowRectEx, DefWindowProc's WM_NCCALCSIZE and WM_GETMINMAXINFO all read this one table.
#pragma once

namespace winsim::detail::metrics {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kBorderWidth = 1;                      // NONCLIENTMETRICS iBorderWidth
constexpr int kPaddedBorderWidth = 4;                // SM_CXPADDEDBORDER
constexpr int kCaptionHeight = 22;                   // iCaptionHeight (SM_CYCAPTION = 23)
constexpr int kSmCaptionHeight = 22;                 // iSmCaptionHeight (SM_CYSMCAPTION = 23)
constexpr int kMenuHeight = 19;                      // iMenuHeight (SM_CYMENU = 20)
constexpr int kEdge = 2;                             // SM_CXEDGE, SM_CYEDGE
constexpr int kScrollBar = 17;                       // SM_CXVSCROLL, SM_CYHSCROLL
constexpr int kMinTrackWidth = 136;                  // SM_CXMINTRACK
constexpr int kMinTrackHeight = 39;                  // SM_CYMINTRACK
constexpr int kMaxTrackWidth = kScreenWidth + 16;    // SM_CXMAXTRACK
constexpr int kMaxTrackHeight = kScreenHeight + 16;  // SM_CYMAXTRACK

}  // namespace winsim::detail::metrics
