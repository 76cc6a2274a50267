// Enumeration, relations, classes and frame-less geometry (win32-semantics 3.3, 4.2, 4.3).
#include <functional>

#include "portable/recorder.hpp"

namespace {

// State handed to visit through LPARAM. visited collects the roles of visited windows, separated
// by spaces.
struct Walk {
  std::string visited;
  std::function<bool(HWND)> on_visit;  // false stops the enumeration
};

// Enumeration callback. A skipped window adds nothing to visited and never reaches on_visit, and
// the walk goes on. Otherwise it returns the callback's answer, or TRUE when there is none.
BOOL CALLBACK visit(HWND hwnd, LPARAM lp) {
  auto* walk = reinterpret_cast<Walk*>(lp);
  std::string role = Recorder::get().role(hwnd);
  if (role.compare(0, 2, "0x") == 0) return TRUE;  // windows of the system, not of this check
  walk->visited += (walk->visited.empty() ? "" : " ") + role;
  return walk->on_visit ? walk->on_visit(hwnd) : TRUE;
}

// The Walk lives in this frame. Its address is valid for the whole EnumChildWindows call, which
// finishes before the function returns.
std::string enum_children(HWND parent, std::function<bool(HWND)> on_visit = nullptr) {
  Walk walk{"", std::move(on_visit)};
  EnumChildWindows(parent, visit, reinterpret_cast<LPARAM>(&walk));
  return walk.visited;
}

bool same_rect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

// Builds top, with children a and b, where a has children a1 and a2. It also adds two more
// top-level popups and a message-only window, then compares enumeration orders as role strings.
Mismatches check_enumeration() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND top = r.create("top", 0, WS_POPUP, 0, 0, 100, 100, nullptr);
  HWND a = r.create("a", 0, WS_CHILD, 0, 0, 10, 10, top, 1);
  r.create("a1", 0, WS_CHILD, 0, 0, 10, 10, a, 2);
  r.create("a2", 0, WS_CHILD, 0, 0, 10, 10, a, 3);
  // b is static so that the capture-less lambda below can destroy it.
  static HWND b;
  b = r.create("b", 0, WS_CHILD, 0, 0, 10, 10, top, 4);
  r.create("t2", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
  r.create("t3", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
  r.create("message_only", 0, WS_POPUP, 0, 0, 10, 10, HWND_MESSAGE);

  Walk walk;
  // The message-only window must not appear, and the newest top-level window comes first.
  EnumWindows(visit, reinterpret_cast<LPARAM>(&walk));
  expect(out, walk.visited == "t3 t2 top",
         "EnumWindows: top-level windows, newest first; got " + walk.visited);
  std::string all = enum_children(top);
  expect(out, all == "a a1 a2 b", "EnumChildWindows: depth-first pre-order; got " + all);
  // The callback returns false at a1, so neither a2 nor b is reached.
  std::string stopped = enum_children(top, [](HWND hwnd) { return !(Recorder::get().role(hwnd) == "a1"); });
  expect(out, stopped == "a a1", "EnumChildWindows stops when the callback returns FALSE; got " + stopped);
  // b is destroyed while a is being visited. The walk must then end after a2 instead of reaching
  // b.
  std::string skipping = enum_children(top, [](HWND hwnd) {
    if (Recorder::get().role(hwnd) == "a") DestroyWindow(b);
    return true;
  });
  expect(out, skipping == "a a1 a2", "windows destroyed during the walk are skipped; got " + skipping);
  // While a1 is visited, "late" is added as a child of top. The expected string excludes it. b is
  // absent because the previous walk destroyed it.
  std::string created = enum_children(top, [top](HWND hwnd) {
    if (Recorder::get().role(hwnd) == "a1") Recorder::get().create("late", 0, WS_CHILD, 0, 0, 1, 1, top, 9);
    return true;
  });
  expect(out, created == "a a1 a2", "windows created during the walk are not visited; got " + created);
  return out;
}

// Builds an owner with two children and a grandchild, a popup and an overlapped window created
// with child and owner as parents, a message-only window and a destroyed window. Each relation
// query is then compared with the expected window.
Mismatches check_relations() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND owner = r.create("owner", 0, WS_POPUP, 0, 0, 100, 100, nullptr, 0, "Owner Title");
  HWND child = r.create("child", 0, WS_CHILD, 0, 0, 10, 10, owner, 1, "first");
  HWND child2 = r.create("child2", 0, WS_CHILD, 0, 0, 10, 10, owner, 2, "Second");
  HWND grandchild = r.create("grandchild", 0, WS_CHILD, 0, 0, 10, 10, child, 3);
  HWND popup = r.create("popup", 0, WS_POPUP, 0, 0, 10, 10, child);  // owned by child's top-level window
  // The table expects GetParent to give the owner for the WS_POPUP window but null for this
  // WS_OVERLAPPED window, though both are created with a parent.
  HWND owned_overlapped = r.create("owned_overlapped", 0, WS_OVERLAPPED, 0, 0, 200, 100, owner);
  HWND message_only = r.create("message_only", 0, WS_POPUP, 0, 0, 10, 10, HWND_MESSAGE, 0, "msg title");
  HWND dead = r.dead_window();
  HWND desktop = GetDesktopWindow();

  struct Relation {
    const char* what;
    HWND got;
    HWND expected;
  };
  // Every query runs while this array is initialised, in table order, before the loop below
  // reports anything.
  const Relation relations[] = {
      {"GetParent(child)", GetParent(child), owner},
      {"GetParent(grandchild)", GetParent(grandchild), child},
      {"GetParent(owned popup) is the owner", GetParent(popup), owner},
      {"GetParent(owned overlapped window) is NULL", GetParent(owned_overlapped), nullptr},
      {"GetParent(top-level)", GetParent(owner), nullptr},
      {"GetAncestor(top-level, GA_PARENT) is the desktop", GetAncestor(owner, GA_PARENT), desktop},
      {"GetAncestor(grandchild, GA_PARENT)", GetAncestor(grandchild, GA_PARENT), child},
      {"GetAncestor(grandchild, GA_ROOT)", GetAncestor(grandchild, GA_ROOT), owner},
      {"GetAncestor(top-level, GA_ROOT)", GetAncestor(owner, GA_ROOT), owner},
      {"GetAncestor(owned popup, GA_ROOTOWNER)", GetAncestor(popup, GA_ROOTOWNER), owner},
      {"GetAncestor(desktop, GA_PARENT)", GetAncestor(desktop, GA_PARENT), nullptr},
      {"GetWindow(GW_CHILD) is the first child", GetWindow(owner, GW_CHILD), child},
      {"GetWindow(GW_HWNDNEXT)", GetWindow(child, GW_HWNDNEXT), child2},
      {"GetWindow(GW_HWNDPREV) of the first", GetWindow(child, GW_HWNDPREV), nullptr},
      {"GetWindow(GW_HWNDPREV)", GetWindow(child2, GW_HWNDPREV), child},
      {"GetWindow(GW_HWNDFIRST)", GetWindow(child2, GW_HWNDFIRST), child},
      {"GetWindow(GW_HWNDLAST)", GetWindow(child, GW_HWNDLAST), child2},
      {"GetWindow(GW_CHILD) without children", GetWindow(grandchild, GW_CHILD), nullptr},
      {"GetWindow(GW_OWNER) of an owned popup", GetWindow(popup, GW_OWNER), owner},
      {"GetWindow(GW_OWNER) of a child", GetWindow(child, GW_OWNER), nullptr},
      {"FindWindowExW by class", FindWindowExW(owner, nullptr, Recorder::class_name(), nullptr), child},
      {"FindWindowExW after a child", FindWindowExW(owner, child, Recorder::class_name(), nullptr), child2},
      {"FindWindowExW after the last", FindWindowExW(owner, child2, Recorder::class_name(), nullptr),
       nullptr},
      {"FindWindowExW by title, any case", FindWindowExW(owner, nullptr, nullptr, W("SECOND").c_str()),
       child2},
      {"FindWindowExW with an empty class", FindWindowExW(owner, nullptr, W("").c_str(), nullptr), nullptr},
      {"FindWindowW, class and title in any case",
       FindWindowW(W("WINSIM_RECORDER").c_str(), W("owner title").c_str()), owner},
      {"FindWindowW with another title", FindWindowW(Recorder::class_name(), W("Owner").c_str()), nullptr},
      {"FindWindowExW(HWND_MESSAGE)",
       FindWindowExW(HWND_MESSAGE, nullptr, Recorder::class_name(), W("msg title").c_str()), message_only},
      {"GetParent of an invalid window", GetParent(dead), nullptr},
  };
  for (const Relation& rel : relations) {
    // Both handles are named through r.role, so a mismatch reads as, for example, "expected child,
    // got child2".
    expect(out, rel.got == rel.expected,
           std::string(rel.what) + ": expected " + r.role(rel.expected) + ", got " + r.role(rel.got));
  }
  struct Truth {
    const char* what;
    BOOL got;
    BOOL expected;
  };
  const Truth truths[] = {
      {"IsChild(top, grandchild)", IsChild(owner, grandchild), TRUE},
      {"IsChild(owner, owned popup)", IsChild(owner, popup), FALSE},
      {"IsChild(w, w)", IsChild(owner, owner), FALSE},
      {"IsChild(sibling, sibling)", IsChild(child, child2), FALSE},
  };
  // Negating both sides makes any nonzero BOOL count as TRUE.
  for (const Truth& t : truths)
    expect(out, !t.got == !t.expected, t.what);

  DWORD pid = 0;
  // GetWindowThreadProcessId returns the thread id and writes the process id through pid. Both
  // must be the caller's own.
  expect(out, GetWindowThreadProcessId(owner, &pid) == GetCurrentThreadId() && pid == GetCurrentProcessId(),
         "GetWindowThreadProcessId of an own window");
  // popup was top-level, so its former parent is the desktop. From here on, popup is a child of
  // child.
  expect(out, SetParent(popup, child) == desktop && GetAncestor(popup, GA_PARENT) == child,
         "SetParent returns the desktop as the former parent of a top-level window");
  // Clearing the last error before the refused call keeps a stale code from satisfying the check.
  SetLastError(0);
  // grandchild lies below owner, so making it owner's parent would close a loop.
  expect(out, !SetParent(owner, grandchild) && GetLastError() == ERROR_INVALID_PARAMETER,
         "SetParent refuses a descendant as the new parent");
  return out;
}

Mismatches check_classes() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HINSTANCE module = GetModuleHandleW(nullptr);
  expect(out, module != nullptr, "GetModuleHandleW(NULL)");
  WNDCLASSEXW info{};
  info.cbSize = sizeof info;
  // Looks up system classes with a null instance. "Button" and "button" both must resolve, so
  // names match in any case.
  for (const char* name : {"Button", "button", "Static", "#32770"}) {
    expect(out, GetClassInfoExW(nullptr, W(name).c_str(), &info) != 0, std::string("system class ") + name);
  }
  SetLastError(0);
  expect(out,
         !GetClassInfoExW(module, W("no_such_class").c_str(), &info) &&
             GetLastError() == ERROR_CLASS_DOES_NOT_EXIST,
         "GetClassInfoExW of an unknown class");

  wstring name = W("winsim_dup");
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = module;
  wc.lpszClassName = name.c_str();
  // The atom is kept to create a window by MAKEINTATOM further down.
  ATOM atom = RegisterClassExW(&wc);
  expect(out, atom != 0, "RegisterClassExW");
  wstring upper = W("WINSIM_DUP");
  wc.lpszClassName = upper.c_str();
  SetLastError(0);
  expect(out, !RegisterClassExW(&wc) && GetLastError() == ERROR_CLASS_ALREADY_EXISTS,
         "class names are case-insensitive: registering again fails");
  // This third registration differs from the refused second one only in cbSize.
  wc.cbSize = 0;
  SetLastError(0);
  expect(out, !RegisterClassExW(&wc) && GetLastError() == ERROR_INVALID_PARAMETER,
         "RegisterClassExW checks cbSize");

  HWND hwnd =
      CreateWindowExW(0, MAKEINTATOM(atom), nullptr, WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, module, nullptr);
  WCHAR buf[32];
  // "winsim_dup" has 10 characters. With a 4-character buffer, GetClassNameW copies 3 plus the
  // terminator and returns 3, leaving "win".
  expect(out, hwnd && GetClassNameW(hwnd, buf, 32) == 10 && wstring(buf) == name,
         "a window created by atom has the class name as registered");
  expect(out, GetClassNameW(hwnd, buf, 4) == 3 && wstring(buf) == W("win"), "GetClassNameW truncates");
  SetLastError(0);
  // Unregistering is refused while hwnd exists. Once hwnd is destroyed, the upper-case spelling
  // unregisters the same class, and the lower-case spelling then finds nothing.
  expect(out, !UnregisterClassW(name.c_str(), module) && GetLastError() == ERROR_CLASS_HAS_WINDOWS,
         "a class with windows cannot be unregistered");
  DestroyWindow(hwnd);
  expect(out, UnregisterClassW(upper.c_str(), module), "UnregisterClassW");
  SetLastError(0);
  expect(out, !UnregisterClassW(name.c_str(), module) && GetLastError() == ERROR_CLASS_DOES_NOT_EXIST,
         "unregistering twice fails");

  // Each case must produce no window and leave either error. A zero wine_error accepts no
  // alternative code, because the check tests it before comparing.
  struct Refused {
    const char* what;
    LPCWSTR cls;
    DWORD style;
    HWND parent;
    DWORD error;
    DWORD wine_error;  // Wine sets another code here
  };
  wstring unknown = W("no_such_class");
  const Refused refused[] = {
      {"an unknown class", unknown.c_str(), WS_POPUP, nullptr, ERROR_CANNOT_FIND_WND_CLASS,
       ERROR_CLASS_DOES_NOT_EXIST},
      {"WS_CHILD without a parent", Recorder::class_name(), WS_CHILD, nullptr, ERROR_TLW_WITH_WSCHILD, 0},
      {"an invalid parent", Recorder::class_name(), WS_CHILD, r.dead_window(), ERROR_INVALID_WINDOW_HANDLE,
       0},
  };
  for (const Refused& c : refused) {
    SetLastError(0);
    HWND created =
        CreateWindowExW(0, c.cls, nullptr, c.style, 0, 0, 1, 1, c.parent, nullptr, module, nullptr);
    DWORD error = GetLastError();
    expect(out, !created && (error == c.error || (c.wine_error && error == c.wine_error)),
           std::string("CreateWindowExW refuses ") + c.what);
  }

  HWND dialog = CreateWindowExW(0, W("#32770").c_str(), W("dlg").c_str(), WS_POPUP, 0, 0, 1, 1, nullptr,
                                nullptr, module, nullptr);
  // "#32770" has 6 characters, so GetClassNameW returns 6.
  expect(out, dialog && GetClassNameW(dialog, buf, 32) == 6 && wstring(buf) == W("#32770"),
         "a dialog-class window is named #32770");
  expect(out, FindWindowW(WC_DIALOG, W("dlg").c_str()) == dialog, "#32770 is the atom WC_DIALOG");
  DestroyWindow(dialog);
  return out;
}

// Creates borderless windows, so each window rectangle has exactly the client size. Rectangles are
// then checked in screen and client coordinates.
Mismatches check_frameless_geometry() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND top = r.create("top", 0, WS_POPUP, 100, 50, 400, 300, nullptr);
  HWND child = r.create("child", 0, WS_CHILD, 10, 20, 100, 60, top, 1);
  HWND defaulted =
      r.create("defaulted", 0, WS_CHILD, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, top, 2);
  HWND negative = r.create("negative", 0, WS_CHILD, 5, 5, -10, -10, top, 3);
  struct RectCase {
    const char* what;
    BOOL (*get)(HWND, LPRECT);
    HWND hwnd;
    RECT expected;
  };
  // child sits at (10,20) inside top at (100,50), so its screen rectangle is (110,70)-(210,130).
  // CW_USEDEFAULT for a child gives an empty rectangle at the parent's origin.
  const RectCase rects[] = {
      {"GetWindowRect(top)", GetWindowRect, top, {100, 50, 500, 350}},
      {"GetClientRect(top)", GetClientRect, top, {0, 0, 400, 300}},
      {"GetWindowRect(child) in screen coordinates", GetWindowRect, child, {110, 70, 210, 130}},
      {"GetClientRect(child)", GetClientRect, child, {0, 0, 100, 60}},
      {"CW_USEDEFAULT for a child", GetWindowRect, defaulted, {100, 50, 100, 50}},
      {"a negative size becomes 0", GetClientRect, negative, {0, 0, 0, 0}},
  };
  for (const RectCase& c : rects) {
    RECT got{};
    expect(out, c.get(c.hwnd, &got) && same_rect(got, c.expected), c.what);
  }
  POINT p{1, 2};
  // Client point (1,2) of child maps to (100+10+1, 50+20+2) = (111,72).
  expect(out, ClientToScreen(child, &p) && p.x == 111 && p.y == 72, "ClientToScreen");
  p = POINT{110, 70};
  // Screen point (110,70) is child's corner, which lies at (10,20) in top's client area.
  expect(out, ScreenToClient(top, &p) && p.x == 10 && p.y == 20, "ScreenToClient");
  RECT rect{};
  SetLastError(0);
  expect(out, !GetClientRect(r.dead_window(), &rect) && GetLastError() == ERROR_INVALID_WINDOW_HANDLE,
         "GetClientRect of an invalid window");
  return out;
}
