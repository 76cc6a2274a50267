// MapWindowPoints (win32-semantics 3.3): NULL or the desktop stands for the screen.
#include "geometry.hpp"

using namespace winsim::detail;

// Moves each point from hWndFrom's client coordinates into hWndTo's by the difference of their
// client origins on screen; a null or desktop handle has origin 0,0. Example: origins (100,50) and
// (30,20) turn (5,5) into (75,35) and return MAKELONG(70,30). An invalid window returns 0 before
// any point moves.
extern "C" int WINAPI MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints) {
  State& s = state();
  Lock lock(s.mutex);
  POINT from{0, 0};
  POINT to{0, 0};
  for (auto [hwnd, origin] : {std::pair<HWND, POINT*>{hWndFrom, &from}, {hWndTo, &to}}) {
    if (!hwnd || hwnd == s.desktop) continue;
    if (!window_or_fail(s, hwnd)) return 0;
    *origin = client_origin_on_screen(s, hwnd);
  }
  int dx = from.x - to.x;
  int dy = from.y - to.y;
  for (UINT i = 0; lpPoints && i < cPoints; ++i) {
    lpPoints[i].x += dx;
    lpPoints[i].y += dy;
  }
  return MAKELONG(LOWORD(dx), LOWORD(dy));
}
