// Class long values, layered-window attributes, MapWindowPoints, icons from files and the executable of
// a process (win32-semantics 3.3, 12.6, 12.11).
#include <cstdio>
#include <fstream>
#include <string>

#include "portable/recorder.hpp"

namespace {

// A 16 x 16 icon of 32 bits per pixel: ICONDIR, one entry, BITMAPINFOHEADER, colour and mask bits.
std::string icon_file() {
  // The bitmap header plus colour and mask bits: 40 + 1024 + 64 = 1128 bytes.
  const unsigned size = 40 + 16 * 16 * 4 + 16 * 4;
  std::string data;
  // Appends the value low byte first; for example, put(22, 4) adds 16 00 00 00.
  auto put = [&](unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i)
      data.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  // Reserved 0, type 1, and one image.
  put(0, 2), put(1, 2), put(1, 2);                                      // ICONDIR
  put(16, 1), put(16, 1), put(0, 1), put(0, 1), put(1, 2), put(32, 2);  // ICONDIRENTRY
  // The image is 1128 bytes and starts at 22, which is the 6-byte ICONDIR plus the 16-byte entry.
  put(size, 4), put(22, 4);
  // A height of 32 is twice the 16 rows because colour and mask are stacked; one plane, 32 bits
  // per pixel.
  put(40, 4), put(16, 4), put(32, 4), put(1, 2), put(32, 2);  // BITMAPINFOHEADER
  put(0, 4), put(16 * 16 * 4 + 16 * 4, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4);
  // All pixels and mask bits are zero; only the layout matters to the loader.
  data.append(16 * 16 * 4 + 16 * 4, '\0');
  return data;
}

void write_file(const char* name, const std::string& data) {
  // The temporary stream is flushed and closed at the end of the statement, so the file is
  // complete before it is loaded.
  std::ofstream(name, std::ios::binary) << data;
}

HICON load_icon(const char* name) {
  // LR_LOADFROMFILE makes name a file path. A size of 0 with LR_DEFAULTSIZE asks for the default
  // icon size.
  return static_cast<HICON>(
      LoadImageW(nullptr, W(name).c_str(), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_LOADFROMFILE));
}

}  // namespace

Mismatches check_class_longs() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND w = r.create("w", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
  HBRUSH brush = CreateSolidBrush(RGB(9, 8, 7));
  // The previous brush is kept so it can be restored below, and so the second call can be checked
  // to return the new brush.
  ULONG_PTR old = SetClassLongPtrW(w, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(brush));
  expect(out, GetClassLongPtrW(w, GCLP_HBRBACKGROUND) == reinterpret_cast<ULONG_PTR>(brush),
         "SetClassLongPtrW(GCLP_HBRBACKGROUND) stores the brush");
  expect(out,
         SetClassLongPtrW(w, GCLP_HBRBACKGROUND, static_cast<LONG_PTR>(old)) ==
             reinterpret_cast<ULONG_PTR>(brush),
         "... and returns the previous value");
  // The brush is deleted only after the class points back to the old value.
  DeleteObject(brush);
  expect(out, GetClassLongPtrW(w, GCL_CBWNDEXTRA) == 16 && GetClassLongPtrW(w, GCW_ATOM) != 0,
         "the class's window extra bytes and atom");
  expect(out, IsWindowUnicode(w) == TRUE, "a window of a W class is Unicode");
  return out;
}

Mismatches check_layered_attributes() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND plain = r.create("plain", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
  HWND layered = r.create("layered", WS_EX_LAYERED, WS_POPUP, 0, 0, 10, 10, nullptr);
  COLORREF key = 0;
  BYTE alpha = 0;
  DWORD flags = 0;
  // plain lacks WS_EX_LAYERED, so setting attributes on it must fail.
  expect(out, !SetLayeredWindowAttributes(plain, RGB(1, 2, 3), 4, LWA_ALPHA),
         "a window without WS_EX_LAYERED has no attributes");
  expect(out, !GetLayeredWindowAttributes(layered, &key, &alpha, &flags), "none before they are set");
  expect(out, SetLayeredWindowAttributes(layered, RGB(255, 0, 0), 128, LWA_COLORKEY | LWA_ALPHA) == TRUE,
         "SetLayeredWindowAttributes");
  expect(out,
         GetLayeredWindowAttributes(layered, &key, &alpha, &flags) && key == RGB(255, 0, 0) && alpha == 128 &&
             flags == (LWA_COLORKEY | LWA_ALPHA),
         "GetLayeredWindowAttributes reads them back");
  // Without LWA_ALPHA the alpha given is not stored: the window keeps the one set before.
  expect(out, SetLayeredWindowAttributes(layered, RGB(0, 255, 0), 0xFF, LWA_COLORKEY) == TRUE,
         "SetLayeredWindowAttributes with a colour key only");
  expect(out,
         GetLayeredWindowAttributes(layered, &key, &alpha, &flags) && key == RGB(0, 255, 0) && alpha == 128 &&
             flags == LWA_COLORKEY,
         "the colour key and the flags change, the alpha stays");
  // Writing 0 clears WS_EX_LAYERED together with every other extended style.
  SetWindowLongPtrW(layered, GWL_EXSTYLE, 0);
  expect(out, !GetLayeredWindowAttributes(layered, &key, &alpha, &flags),
         "clearing WS_EX_LAYERED forgets them");
  return out;
}

Mismatches check_map_window_points() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND parent = r.create("parent", 0, WS_POPUP, 100, 50, 200, 200, nullptr);
  HWND child = r.create("child", 0, WS_CHILD, 10, 20, 50, 50, parent, 1);
  POINT pt{1, 2};
  int result = MapWindowPoints(child, nullptr, &pt, 1);
  // The parent is at (100, 50) and the child at (10, 20) inside it, so (1, 2) maps to (111, 72).
  // The offsets are packed as MAKELONG(110, 70). These numbers treat each client origin as the
  // window's own position.
  expect(out, pt.x == 111 && pt.y == 72 && result == MAKELONG(110, 70), "from a child to the screen");
  result = MapWindowPoints(nullptr, child, &pt, 1);
  // Mapping back subtracts 110, which shows up in the low word as the WORD form of -110.
  expect(out, pt.x == 1 && pt.y == 2 && LOWORD(result) == static_cast<WORD>(-110), "from the screen back");
  POINT pts[2] = {{0, 0}, {5, 5}};
  // From child to parent the offset is (10, 20), applied to each of the two points.
  MapWindowPoints(child, parent, pts, 2);
  expect(out, pts[0].x == 10 && pts[0].y == 20 && pts[1].x == 15 && pts[1].y == 25,
         "between windows, every point");
  POINT screen{111, 72};
  ScreenToClient(child, &screen);
  expect(out, screen.x == 1 && screen.y == 2, "ScreenToClient");
  return out;
}

Mismatches check_icons_from_files() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND w = r.create("w", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
  write_file("winsim_check_good.ico", icon_file());
  write_file("winsim_check_bad.ico", "not an icon at all");
  // The first 30 bytes keep ICONDIR and the entry, but the image they point to at offset 22 runs
  // past the end of the file.
  std::string truncated = icon_file().substr(0, 30);
  write_file("winsim_check_short.ico", truncated);
  HICON icon = load_icon("winsim_check_good.ico");
  expect(out, icon != nullptr, "LoadImageW loads an icon from a file");
  expect(out, load_icon("winsim_check_missing.ico") == nullptr, "a missing file gives NULL");
  expect(out, load_icon("winsim_check_bad.ico") == nullptr, "a file that is no icon gives NULL");
  expect(out, load_icon("winsim_check_short.ico") == nullptr,
         "an icon whose image lies beyond the file gives NULL");
  r.clear();
  // The first WM_SETICON has no icon to replace, so it answers 0. Setting 0 later removes the icon
  // and answers the one replaced.
  expect(out, SendMessageW(w, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon)) == 0,
         "WM_SETICON answers the previous icon (none)");
  expect(out, SendMessageW(w, WM_GETICON, ICON_BIG, 0) == reinterpret_cast<LRESULT>(icon),
         "WM_GETICON reads it");
  expect(out, SendMessageW(w, WM_SETICON, ICON_BIG, 0) == reinterpret_cast<LRESULT>(icon),
         "WM_SETICON answers the icon it replaces");
  expect(out, DestroyIcon(icon) == TRUE, "DestroyIcon");
  // The missing file was never written, so it is not removed.
  for (const char* name : {"winsim_check_good.ico", "winsim_check_bad.ico", "winsim_check_short.ico"})
    std::remove(name);
  return out;
}

Mismatches check_process_names() {
  Mismatches out;
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, GetCurrentProcessId());
  expect(out, process != nullptr, "OpenProcess of the current process");
  WCHAR path[4096] = {};
  WCHAR base[256] = {};
  // A null module selects the executable of the process.
  DWORD path_length = K32GetModuleFileNameExW(process, nullptr, path, 4096);
  DWORD base_length = K32GetModuleBaseNameW(process, nullptr, base, 256);
  // Both lengths exclude the terminator, so the path length must equal lstrlenW of the path.
  expect(out, path_length > base_length && base_length > 0 && lstrlenW(path) == static_cast<int>(path_length),
         "the executable's path and base name, counted without the terminator");
  expect(out, wstring(path).substr(path_length - base_length) == wstring(base),
         "the base name ends the path");
  // The buffer is filled with 1s beforehand. The check expects all 4 units to be written and
  // small[3] to equal base's fourth unit.
  WCHAR small[4] = {1, 1, 1, 1};
  expect(out, K32GetModuleBaseNameW(process, nullptr, small, 4) == 4 && small[3] == base[3],
         "a short buffer gets as many units as it holds, without a terminator");
  expect(out, CloseHandle(process) == TRUE, "CloseHandle");
  // Opening process id 0 is expected to fail.
  expect(out, OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, 0) == nullptr, "process 0 cannot be opened");
  return out;
}
