// Style changes, subclassing, text messages and window data (win32-semantics 1, 4.1).
#include <cstdio>

#include "portable/recorder.hpp"

namespace {

// Lower-case hex with a 0x prefix for the messages below; 32 bytes hold the 18 characters a 64-bit
// value needs.
std::string hex(unsigned long long v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%llx", v);
  return buf;
}

// One record per WM_STYLECHANGING or WM_STYLECHANGED, holding the STYLESTRUCT values at the moment
// the hook sees them.
struct StyleSeen {
  UINT message;
  DWORD old_style;
  DWORD new_style;
};

// Lives at file level because watch_styles is passed as a plain function and cannot capture;
// check_style_changes empties it before each case.
std::vector<StyleSeen> g_seen;
DWORD g_edit_add = 0;  // what the WM_STYLECHANGING receiver adds to styleNew

// Records before editing, so the WM_STYLECHANGING record keeps the requested styleNew; the OR of
// g_edit_add then stands for a receiver that changes the value; returning false lets the message
// go on as usual.
bool watch_styles(HWND, UINT message, WPARAM, LPARAM lp, LRESULT&) {
  if (message != WM_STYLECHANGING && message != WM_STYLECHANGED) return false;
  auto* ss = reinterpret_cast<STYLESTRUCT*>(lp);
  g_seen.push_back(StyleSeen{message, ss->styleOld, ss->styleNew});
  if (message == WM_STYLECHANGING) ss->styleNew |= g_edit_add;
  return false;
}

// Describes one request and the value expected to be stored. Example: "WS_EX_DLGMODALFRAME brings
// WS_EX_WINDOWEDGE" sets WS_EX_DLGMODALFRAME and expects before | WS_EX_DLGMODALFRAME |
// WS_EX_WINDOWEDGE.
struct StyleCase {
  const char* what;
  const char* window;
  int index;
  DWORD set;  // request = (current | set) & ~clear
  DWORD clear;
  DWORD edit_add;
  DWORD expect_set;  // stored = (request | edit_add | expect_set) & ~expect_clear
  DWORD expect_clear;
};

// The rows run in order on the same two windows, so each starts from what the one before left: the
// child keeps WS_BORDER from the first row, and the last row clears the WS_EX_DLGMODALFRAME set by
// the row before it.
const StyleCase kStyleCases[] = {
    {"a new style bit", "child", GWL_STYLE, WS_BORDER, 0, 0, 0, 0},
    {"the same value", "child", GWL_STYLE, 0, 0, 0, 0, 0},
    {"styleNew edited by the receiver", "child", GWL_STYLE, 0, 0, WS_VSCROLL, 0, 0},
    {"WS_VISIBLE under a hidden parent", "child", GWL_STYLE, WS_VISIBLE, 0, 0, 0, 0},
    {"WS_CLIPSIBLINGS removed from a top-level window", "top", GWL_STYLE, 0, WS_CLIPSIBLINGS, 0,
     WS_CLIPSIBLINGS, 0},
    {"WS_EX_TOPMOST requested", "top", GWL_EXSTYLE, WS_EX_TOPMOST, 0, 0, 0, WS_EX_TOPMOST},
    {"WS_EX_DLGMODALFRAME brings WS_EX_WINDOWEDGE", "top", GWL_EXSTYLE, WS_EX_DLGMODALFRAME, 0, 0,
     WS_EX_WINDOWEDGE, 0},
    {"WS_EX_WINDOWEDGE without a frame", "top", GWL_EXSTYLE, WS_EX_WINDOWEDGE, WS_EX_DLGMODALFRAME, 0, 0,
     WS_EX_WINDOWEDGE},
};

LRESULT CALLBACK subclass_proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
// Filled by check_subclassing from the value SetWindowLongPtrW returns, before any message can
// reach subclass_proc.
WNDPROC g_original = nullptr;

// Records under "<role>/sub" with the sent flag false, passes the message to the replaced
// procedure and adds 1 to the answer for WM_USER + 1 only, so the hook's 42 comes back as 43.
LRESULT CALLBACK subclass_proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
  Recorder& r = Recorder::get();
  r.record(r.role(hwnd) + "/sub", message, false, wp, lp);
  LRESULT result = CallWindowProcW(g_original, hwnd, message, wp, lp);
  return message == WM_USER + 1 ? result + 1 : result;
}

// InternalGetWindowText reads the stored text without sending WM_GETTEXT, so it shows what is
// stored even while a hook answers WM_GETTEXT; each WCHAR is narrowed to a char, which holds for
// the plain ASCII texts used here.
std::string text_of(HWND hwnd) {
  WCHAR buf[64];
  int n = InternalGetWindowText(hwnd, buf, 64);
  return std::string(buf, buf + n);
}

}  // namespace

Mismatches check_style_changes() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND top = r.create("top", 0, WS_POPUP, 0, 0, 100, 100, nullptr);
  HWND child = r.create("child", 0, WS_CHILD, 0, 0, 10, 10, top, 1);
  r.set_hook(watch_styles);
  for (const StyleCase& c : kStyleCases) {
    HWND hwnd = std::string(c.window) == "top" ? top : child;
    DWORD before = static_cast<DWORD>(GetWindowLongW(hwnd, c.index));
    // For the first row on a WS_CHILD window, before = WS_CHILD and request = WS_CHILD |
    // WS_BORDER.
    DWORD request = (before | c.set) & ~c.clear;
    // The third row adds WS_VSCROLL through the receiver, so stored = request | WS_VSCROLL.
    DWORD stored = (request | c.edit_add | c.expect_set) & ~c.expect_clear;
    g_seen.clear();
    g_edit_add = c.edit_add;
    r.clear();
    // Style values fit in 32 bits, so the cast to LONG keeps every bit.
    LONG_PTR previous = SetWindowLongPtrW(hwnd, c.index, static_cast<LONG>(request));
    std::string what = std::string("SetWindowLongPtrW: ") + c.what;
    append(out, r.compare(what, {
                                    {c.window, WM_STYLECHANGING, sent | wparam, static_cast<WPARAM>(c.index)},
                                    {c.window, WM_STYLECHANGED, sent | wparam, static_cast<WPARAM>(c.index)},
                                }));
    expect(out, static_cast<DWORD>(previous) == before, what + ": returns the previous value " + hex(before));
    DWORD now = static_cast<DWORD>(GetWindowLongW(hwnd, c.index));
    expect(out, now == stored, what + ": stores " + hex(stored) + ", has " + hex(now));
    // Both records carry before as the old style; the WM_STYLECHANGING record has the request
    // because it was taken before the edit, and the WM_STYLECHANGED record has the stored value
    // with the edit and any adjustments.
    bool seen_ok = g_seen.size() == 2 && g_seen[0].old_style == before && g_seen[0].new_style == request &&
                   g_seen[1].old_style == before && g_seen[1].new_style == stored;
    expect(out, seen_ok, what + ": STYLESTRUCTs carry the old, requested and stored values");
  }
  return out;
}

Mismatches check_subclassing() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND main = r.create("main", 0, WS_POPUP, 0, 0, 100, 100, nullptr);
  // Answers WM_USER + 1 with 42 and stops it there; every other message goes on as usual.
  r.set_hook([](HWND, UINT message, WPARAM, LPARAM, LRESULT& result) {
    return message == WM_USER + 1 ? (result = 42, true) : false;
  });
  g_original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclass_proc)));
  // The window came from the recorder's class, so the procedure replaced is Recorder::window_proc.
  expect(out, g_original == Recorder::window_proc, "GWLP_WNDPROC returns the class procedure");
  expect(out, GetWindowLongPtrW(main, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(subclass_proc),
         "the subclass procedure is in place");
  r.clear();
  // Path: subclass_proc records "main/sub" and calls the recorder procedure, whose hook answers
  // 42; subclass_proc then adds 1.
  LRESULT result = SendMessageW(main, WM_USER + 1, 5, 6);
  expect(out, result == 43, "the original's result comes back through the subclass, got " + hex(result));
  append(out,
         r.compare("message to a subclassed window", {
                                                         {"main/sub", WM_USER + 1, wparam | lparam, 5, 6},
                                                         {"main", WM_USER + 1, sent | wparam | lparam, 5, 6},
                                                     }));
  // Putting the class procedure back means later messages no longer pass through subclass_proc.
  LONG_PTR replaced = SetWindowLongPtrW(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_original));
  expect(out, replaced == reinterpret_cast<LONG_PTR>(subclass_proc), "restoring returns the subclass");
  expect(out, CallWindowProcW(nullptr, main, WM_USER, 0, 0) == 0, "CallWindowProcW(NULL) returns 0");
  return out;
}

Mismatches check_text_messages() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND main = r.create("main", 0, WS_POPUP, 0, 0, 100, 100, nullptr, 0, "hello");
  expect(out, text_of(main) == "hello", "DefWindowProcW(WM_NCCREATE) stores the creation text");
  r.clear();
  expect(out, SetWindowTextW(main, W("world").c_str()) == TRUE, "SetWindowTextW returns TRUE");
  append(out, r.compare("SetWindowTextW", {{"main", WM_SETTEXT, sent | wparam, 0}}));
  WCHAR buf[16] = {};
  expect(out, GetWindowTextW(main, buf, 16) == 5 && wstring(buf) == W("world"),
         "GetWindowTextW reads the text");
  append(out, r.compare("GetWindowTextW", {{"main", WM_GETTEXT, sent | wparam, 16}}));
  expect(out, GetWindowTextLengthW(main) == 5, "GetWindowTextLengthW");
  append(out, r.compare("GetWindowTextLengthW", {{"main", WM_GETTEXTLENGTH, sent}}));
  expect(out, InternalGetWindowText(main, buf, 16) == 5, "InternalGetWindowText");
  // A buffer of 4 WCHARs holds 3 characters and the terminator, so "world" reads as "wor" with the
  // count 3.
  expect(out, GetWindowTextW(main, buf, 4) == 3 && wstring(buf) == W("wor"), "GetWindowTextW truncates");
  expect(out, GetWindowTextW(main, buf, 0) == 0, "GetWindowTextW with no room");
  // Only the truncated read with wParam 4 shows up: InternalGetWindowText and the zero-size read
  // bring no WM_GETTEXT into the record.
  append(out, r.compare("InternalGetWindowText, truncated reads", {{"main", WM_GETTEXT, sent | wparam, 4}}));

  // Swallows WM_SETTEXT with TRUE, so nothing is stored; answers a WM_GETTEXT whose buffer holds
  // at least 5 WCHARs with "fake" and its terminator, and returns the length 4.
  r.set_hook([](HWND, UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (message == WM_SETTEXT) return result = TRUE, true;  // swallowed: nothing stored
    if (message != WM_GETTEXT || wp < 5) return false;
    const WCHAR fake[] = {'f', 'a', 'k', 'e', 0};
    for (int i = 0; i < 5; ++i)
      reinterpret_cast<WCHAR*>(lp)[i] = fake[i];
    return result = 4, true;
  });
  // text_of skips WM_GETTEXT and so sees the "world" that is still stored.
  expect(out, SetWindowTextW(main, W("other").c_str()) == TRUE && text_of(main) == "world",
         "a procedure that does not pass WM_SETTEXT on leaves the stored text");
  expect(out, GetWindowTextW(main, buf, 16) == 4 && wstring(buf) == W("fake"),
         "GetWindowTextW returns what the procedure answers");
  r.set_hook(nullptr);
  // The hook is removed first so that WM_SETTEXT reaches the default handling, which stores the
  // empty text.
  SetWindowTextW(main, nullptr);
  expect(out, text_of(main).empty(), "SetWindowTextW(NULL) stores an empty text");

  HWND dead = r.dead_window();
  // 'x' goes in first so the check can show that the failing call still leaves an empty string in
  // the buffer.
  buf[0] = 'x';
  SetLastError(0);
  expect(out,
         GetWindowTextW(dead, buf, 16) == 0 && buf[0] == 0 && GetLastError() == ERROR_INVALID_WINDOW_HANDLE,
         "GetWindowTextW on an invalid window");
  return out;
}

Mismatches check_window_longs() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND main = r.create("main", 0, WS_POPUP, 0, 0, 100, 100, nullptr);
  HWND other = r.create("other", 0, WS_POPUP, 0, 0, 100, 100, nullptr);
  HWND child = r.create("child", 0, WS_CHILD, 0, 0, 10, 10, main, 0x55);
  HWND owned = r.create("owned", 0, WS_POPUP, 0, 0, 10, 10, main);
  HWND dead = r.dead_window();

  // 0xBEEF goes in before the successful calls so that the check after them can show that none of
  // them touched the last error.
  SetLastError(0xBEEF);
  expect(
      out,
      SetWindowLongPtrW(main, GWLP_USERDATA, 0x1234) == 0 && GetWindowLongPtrW(main, GWLP_USERDATA) == 0x1234,
      "GWLP_USERDATA");
  expect(out, SetWindowLongPtrW(child, GWLP_ID, 0x66) == 0x55 && GetWindowLongPtrW(child, GWLP_ID) == 0x66,
         "GWLP_ID");
  expect(out,
         GetWindowLongPtrW(main, GWLP_HINSTANCE) == reinterpret_cast<LONG_PTR>(GetModuleHandleW(nullptr)),
         "GWLP_HINSTANCE");
  // Written at offset 8 in memory order, so a LONG read at 8 gets the low half 0x55667788 and one
  // at 12 the high half 0x11223344.
  const LONG_PTR value = 0x1122334455667788;
  expect(out, SetWindowLongPtrW(main, 8, value) == 0 && GetWindowLongPtrW(main, 8) == value,
         "extra bytes 8..15");
  expect(out, GetWindowLongW(main, 12) == 0x11223344 && GetWindowLongW(main, 8) == 0x55667788,
         "extra bytes read as LONGs");
  expect(out, GetWindowLongPtrW(child, GWLP_HWNDPARENT) == reinterpret_cast<LONG_PTR>(main),
         "GWLP_HWNDPARENT of a child is its parent");
  expect(out, GetWindowLongPtrW(owned, GWLP_HWNDPARENT) == reinterpret_cast<LONG_PTR>(main),
         "GWLP_HWNDPARENT of an owned window is its owner");
  // Returns the earlier owner, main, and afterwards GW_OWNER reports "other".
  expect(out,
         SetWindowLongPtrW(owned, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(other)) ==
                 reinterpret_cast<LONG_PTR>(main) &&
             GetWindow(owned, GW_OWNER) == other,
         "setting GWLP_HWNDPARENT of a top-level window changes its owner");
  expect(out, GetLastError() == 0xBEEF, "success leaves the last error alone");

  // The result is an argument, so it is computed before the lambda reads GetLastError; clearing
  // the error after each check keeps an error from one call out of the next check.
  auto fails = [&](const char* what, LONG_PTR result, DWORD error) {
    DWORD got = GetLastError();
    expect(
        out, result == 0 && got == error,
        std::string(what) + ": 0 with error " + hex(error) + ", got " + hex(result) + " error " + hex(got));
    SetLastError(0);
  };
  // The expected failures place the end of the extra bytes at 16: an 8-byte write at 9 would cross
  // it, and a LONG read at 16 starts past it.
  fails("SetWindowLongPtrW across the extra bytes' end", SetWindowLongPtrW(main, 9, 1), ERROR_INVALID_INDEX);
  fails("GetWindowLongW past the extra bytes", GetWindowLongW(main, 16), ERROR_INVALID_INDEX);
  fails("an unknown negative index", GetWindowLongPtrW(main, -100), ERROR_INVALID_INDEX);
  // A window procedure does not fit in a 32-bit LONG on x64, so reading it through GetWindowLongW
  // is expected to fail with ERROR_INVALID_INDEX.
  fails("GetWindowLongW(GWLP_WNDPROC) on x64", GetWindowLongW(main, GWLP_WNDPROC), ERROR_INVALID_INDEX);
  fails("an invalid window", GetWindowLongPtrW(dead, GWLP_USERDATA), ERROR_INVALID_WINDOW_HANDLE);
  fails("setting on an invalid window", SetWindowLongPtrW(dead, GWLP_USERDATA, 1),
        ERROR_INVALID_WINDOW_HANDLE);
  fails("setting on the desktop", SetWindowLongPtrW(GetDesktopWindow(), GWLP_USERDATA, 1),
        ERROR_ACCESS_DENIED);
  return out;
}
