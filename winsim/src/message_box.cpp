// MessageBoxW (win32-semantics 12.12): a dialog window of class "#32770" with the title as its caption, a
// static control with the text (id 0xFFFF, as Windows numbers it), an icon control when the type asks for
// one, and a push button per answer, numbered with the answer's id. A modal loop on the calling thread
// dispatches that thread's messages until the box receives WM_COMMAND with one of its button ids (a
// click on a button, or a program pressing it), or WM_CLOSE where the box can be cancelled.
#include <map>
#include <mutex>
#include <vector>

#include "modules.hpp"
#include "state.hpp"

namespace winsim::detail {
namespace {

constexpr int kTextId = 0xFFFF;
constexpr int kIconId = 0x14;
constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

struct Button {
  int id;
  const char16_t* text;
};

std::vector<Button> buttons_of(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{IDOK, u"OK"}, {IDCANCEL, u"Cancel"}};
    case MB_ABORTRETRYIGNORE:
      return {{IDABORT, u"&Abort"}, {IDRETRY, u"&Retry"}, {IDIGNORE, u"&Ignore"}};
    case MB_YESNOCANCEL:
      return {{IDYES, u"&Yes"}, {IDNO, u"&No"}, {IDCANCEL, u"Cancel"}};
    case MB_YESNO:
      return {{IDYES, u"&Yes"}, {IDNO, u"&No"}};
    case MB_RETRYCANCEL:
      return {{IDRETRY, u"&Retry"}, {IDCANCEL, u"Cancel"}};
    case MB_CANCELTRYCONTINUE:
      return {{IDCANCEL, u"Cancel"}, {IDTRYAGAIN, u"&Try Again"}, {IDCONTINUE, u"&Continue"}};
    default:
      return {{IDOK, u"OK"}};
  }
}

struct Box {
  std::vector<Button> buttons;
  int result = 0;  // the answer once given
};

std::mutex boxes_mutex;
std::map<HWND, Box*> boxes;

Box* box_of(HWND hwnd) {
  std::lock_guard<std::mutex> lock(boxes_mutex);
  auto found = boxes.find(hwnd);
  return found == boxes.end() ? nullptr : found->second;
}

bool has_button(const Box& box, int id) {
  for (const Button& button : box.buttons) {
    if (button.id == id) return true;
  }
  return false;
}

LRESULT CALLBACK box_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Box* box = box_of(hwnd);
  if (box && message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED && has_button(*box, LOWORD(wparam))) {
    box->result = LOWORD(wparam);
    return 0;
  }
  if (box && message == WM_CLOSE) {
    // Closing the box answers Cancel where there is one, and OK for a box with only OK.
    if (has_button(*box, IDCANCEL))
      box->result = IDCANCEL;
    else if ((box->buttons.size() == 1))
      box->result = IDOK;
    return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

HWND create_control(const char16_t* class_name, const char16_t* text, DWORD style, int id, RECT r, HWND box) {
  return CreateWindowExW(0, class_name, text, style, r.left, r.top, r.right - r.left, r.bottom - r.top, box,
                         reinterpret_cast<HMENU>(static_cast<LONG_PTR>(id)), user32_module(), nullptr);
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

int WINAPI MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType) {
  if (hWnd && !IsWindow(hWnd)) {
    set_error(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  Box box;
  box.buttons = buttons_of(uType);
  const int width = 120 + 90 * static_cast<int>(box.buttons.size());
  // As on Windows, the box takes its caption once its controls are there: a program that finds it by its
  // caption finds it whole.
  HWND dialog = CreateWindowExW(WS_EX_DLGMODALFRAME, u"#32770", u"", WS_POPUP | WS_CAPTION | WS_SYSMENU, 200,
                                200, width, 140, hWnd, nullptr, user32_module(), nullptr);
  if (!dialog) return 0;
  {
    std::lock_guard<std::mutex> lock(boxes_mutex);
    boxes[dialog] = &box;
  }
  SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&box_proc));
  if (uType & MB_ICONMASK)
    create_control(u"Static", u"", WS_CHILD | WS_VISIBLE, kIconId, {10, 10, 42, 42}, dialog);
  create_control(u"Static", lpText ? lpText : u"", WS_CHILD | WS_VISIBLE, kTextId, {52, 10, width - 10, 50},
                 dialog);
  int x = 10;
  for (const Button& button : box.buttons) {
    create_control(u"Button", button.text, kButtonStyle, button.id, {x, 70, x + 80, 95}, dialog);
    x += 90;
  }
  SetWindowTextW(dialog, lpCaption ? lpCaption : u"Error");
  ShowWindow(dialog, SW_SHOW);
  // The modal loop: the thread's other windows, timers and sent messages keep being served meanwhile. A
  // WM_QUIT ends the box unanswered and is put back for the thread's own loop.
  MSG msg{};
  while (box.result == 0) {
    BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (got < 0) break;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  {
    std::lock_guard<std::mutex> lock(boxes_mutex);
    boxes.erase(dialog);
  }
  DestroyWindow(dialog);
  return box.result;
}
}
