// Mouse input (win32-semantics 3.3, 7.2): the messages a click, a double-click and the wheel produce,
// leave tracking, capture and WindowFromPoint.
#include <chrono>
#include <thread>
#include <vector>

#include "portable/recorder.hpp"
#include "portable/send_input.hpp"

namespace {

// A recording class with CS_DBLCLKS.
LPCWSTR double_click_class() {
  static const wstring name = W("winsim_recorder_dblclk");
  static const ATOM atom = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = Recorder::window_proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = name.c_str();
    return RegisterClassExW(&wc);
  }();
  (void)atom;
  return name.c_str();
}

// An active popup at (100, 100) with a child "view" at (10, 10) in its client area, 100 by 100, and the
// cursor over the middle of the view; nothing recorded yet.
struct Scene {
  HWND main;
  HWND view;
};

Scene scene(Recorder& r, bool double_clicks) {
  Scene s{};
  s.main = r.create("main", 0, WS_POPUP | WS_VISIBLE, 100, 100, 200, 200, nullptr);
  if (double_clicks) {
    s.view = CreateWindowExW(0, double_click_class(), nullptr, WS_CHILD | WS_VISIBLE, 10, 10, 100, 100,
                             s.main, reinterpret_cast<HMENU>(1), GetModuleHandleW(nullptr), nullptr);
    r.name(s.view, "view");
  } else {
    s.view = r.create("view", 0, WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, s.main, 1);
  }
  SetFocus(s.main);
  SetCursorPos(160, 160);
  r.pump();
  r.clear();
  return s;
}

bool seen(Recorder& r, UINT message, int ms) {
  bool found = false;
  r.set_hook([&](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
    found = found || m == message;
    return false;
  });
  for (int waited = 0; !found && waited <= ms; waited += 10) {
    r.pump();
    if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  r.set_hook(nullptr);
  return found;
}

using Sequence = std::vector<Expected>;

// What reading one uncaptured mouse message over the view brings: the hit test; for a press the
// notice to the parent and the activation question, which the view passes to its parent; the cursor
// question, passed on likewise; then the message itself.
void add_message(Sequence& seq, UINT message, UINT raw) {
  const LPARAM cursor = MAKELPARAM(HTCLIENT, raw);
  seq.push_back({"view", WM_NCHITTEST, sent});
  if (raw == WM_LBUTTONDOWN) {
    seq.push_back({"main", WM_PARENTNOTIFY, sent | wparam, WM_LBUTTONDOWN});
    seq.push_back({"view", WM_MOUSEACTIVATE, sent | lparam, 0, cursor});
    seq.push_back({"main", WM_MOUSEACTIVATE, sent | lparam, 0, cursor});
  }
  seq.push_back({"view", WM_SETCURSOR, sent | lparam, 0, cursor});
  seq.push_back({"main", WM_SETCURSOR, sent | lparam, 0, cursor});
  seq.push_back({"view", message, posted});
}

// Presses (the message each brings: a press or a double-click), each followed by its release.
Sequence clicks(std::initializer_list<UINT> presses) {
  Sequence seq;
  for (UINT press : presses) {
    add_message(seq, press, WM_LBUTTONDOWN);
    add_message(seq, WM_LBUTTONUP, WM_LBUTTONUP);
  }
  return seq;
}

const DWORD kClick = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP;

}  // namespace

Mismatches check_mouse_click() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  scene(r, false);
  send_mouse(MOUSEEVENTF_LEFTDOWN);
  send_mouse(MOUSEEVENTF_LEFTUP);
  r.pump();
  const LPARAM at = MAKELPARAM(50, 50);
  append(out,
         r.compare("a click on a child window",
                   {
                       {"view", WM_NCHITTEST, sent | lparam, 0, MAKELPARAM(160, 160)},
                       {"main", WM_PARENTNOTIFY, sent | wparam | lparam, WM_LBUTTONDOWN, MAKELPARAM(60, 60)},
                       {"view", WM_MOUSEACTIVATE, sent | lparam, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)},
                       {"main", WM_MOUSEACTIVATE, sent | lparam, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)},
                       {"view", WM_SETCURSOR, sent | lparam, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)},
                       {"main", WM_SETCURSOR, sent | lparam, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)},
                       {"view", WM_LBUTTONDOWN, posted | wparam | lparam, MK_LBUTTON, at},
                       {"view", WM_NCHITTEST, sent},
                       {"view", WM_SETCURSOR, sent},
                       {"main", WM_SETCURSOR, sent},
                       {"view", WM_LBUTTONUP, posted | wparam | lparam, 0, at},
                   }));
  // Two clicks on a window whose class has no CS_DBLCLKS stay two presses.
  send_mouse(kClick);
  send_mouse(kClick);
  r.pump();
  append(out, r.compare("no double-clicks without CS_DBLCLKS", clicks({WM_LBUTTONDOWN, WM_LBUTTONDOWN})));
  return out;
}

Mismatches check_double_click() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  scene(r, true);
  send_mouse(kClick);
  send_mouse(kClick);
  send_mouse(kClick);  // a third press starts over
  r.pump();
  append(out, r.compare("three quick clicks", clicks({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN})));
  // A press farther than the double-click distance from the last one is a press of its own.
  SetCursorPos(170, 160);
  send_mouse(kClick);
  SetCursorPos(180, 160);
  send_mouse(kClick);
  bool double_clicked = false;
  r.set_hook([&](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
    double_clicked = double_clicked || m == WM_LBUTTONDBLCLK;
    return false;
  });
  r.pump();
  r.set_hook(nullptr);
  expect(out, !double_clicked, "presses 10 pixels apart are no double-click");
  return out;
}

// Windows 10 and later (and Wine) send the wheel to the window under the cursor.
Mismatches check_mouse_wheel() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  scene(r, false);
  send_mouse(MOUSEEVENTF_WHEEL, static_cast<DWORD>(-WHEEL_DELTA));
  r.pump();
  const WPARAM down_notch = MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA));
  const LPARAM cursor = MAKELPARAM(HTCLIENT, WM_MOUSEWHEEL);
  append(out,
         r.compare("the wheel over a child, which passes it to its parent",
                   {
                       {"view", WM_NCHITTEST, sent},
                       {"view", WM_SETCURSOR, sent | lparam, 0, cursor},
                       {"main", WM_SETCURSOR, sent | lparam, 0, cursor},
                       {"view", WM_MOUSEWHEEL, posted | wparam | lparam, down_notch, MAKELPARAM(160, 160)},
                       {"main", WM_MOUSEWHEEL, sent | wparam | lparam, down_notch, MAKELPARAM(160, 160)},
                   }));
  return out;
}

Mismatches check_mouse_leave_and_capture() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  Scene s = scene(r, false);
  TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, s.view, HOVER_DEFAULT};
  expect(out, TrackMouseEvent(&tme) == TRUE, "TrackMouseEvent tracks the view");
  SetCursorPos(280, 280);
  expect(out, seen(r, WM_MOUSELEAVE, 2000), "leaving the view posts WM_MOUSELEAVE");
  r.clear();

  expect(out, SetCapture(s.view) == nullptr && GetCapture() == s.view, "the view captures the mouse");
  send_mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);  // to the top-left corner of the screen
  r.pump();
  POINT corner{0, 0};
  ScreenToClient(s.view, &corner);
  append(out, r.compare("a captured move, outside the window",
                        {
                            {"view", WM_MOUSEMOVE, posted | lparam, 0,
                             static_cast<LONG>(MAKELONG(corner.x, corner.y))},
                        }));
  expect(out, SetCapture(s.main) == s.view, "SetCapture returns the window that had the capture");
  expect(out, ReleaseCapture() == TRUE && GetCapture() == nullptr, "ReleaseCapture frees the mouse");
  append(out, r.compare("capture changes", {
                                               {"view", WM_CAPTURECHANGED, sent | lparam_hwnd, 0, 0, "main"},
                                               {"main", WM_CAPTURECHANGED, sent | lparam, 0, 0},
                                           }));
  r.pump();
  return out;
}

Mismatches check_window_from_point() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  Scene s = scene(r, false);
  expect(out, WindowFromPoint(POINT{160, 160}) == s.view, "the child under the point");
  expect(out, WindowFromPoint(POINT{280, 280}) == s.main, "the popup around the child");
  r.set_hook([&](HWND hwnd, UINT m, WPARAM, LPARAM, LRESULT& result) {
    result = HTTRANSPARENT;
    return hwnd == s.view && m == WM_NCHITTEST;
  });
  expect(out, WindowFromPoint(POINT{160, 160}) == s.main, "a transparent child lets its parent answer");
  r.set_hook(nullptr);
  return out;
}
