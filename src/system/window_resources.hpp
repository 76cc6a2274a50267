// The GDI and USER objects that ORVEN::Window makes for windows: a class's background brush and a
// window's icons. Each stays in use after the call that made it, so that call cannot free it; the library
// frees it when a later call of its own replaces it. An object that the window's class, its program or
// anybody else put in place is never freed here, and one of the library's that somebody else took out of
// its place is forgotten, not freed: its new holder may still use it.
#pragma once

#include "platform.hpp"

namespace orven::system::window {

// Makes `brush` the background brush of the class of `hwnd` and deletes the one the library put there
// before. False when the class did not take it (the null window, a window of another process): the
// caller still owns the brush.
bool replace_class_brush(HWND hwnd, HBRUSH brush);

// The icons a window held before WM_SETICON gave it another.
struct ReplacedIcons {
  HICON small = nullptr;
  HICON big = nullptr;
};

// Makes `icon` the small and big icon of `hwnd` (WM_SETICON): only sends, so that it may run on a thread
// that waits for the window's owner without the interpreter's lock.
ReplacedIcons send_window_icons(HWND hwnd, HICON icon);

// Records `icon` as the one the library set on `hwnd` and destroys the one it set there before, when
// `replaced` shows that no slot of the window holds that one any longer.
void record_window_icon(HWND hwnd, HICON icon, ReplacedIcons replaced);

}  // namespace orven::system::window
