// The modal loop of a shortcut menu (TrackPopupMenu, TrackPopupMenuEx) and EndMenu. The owner window
// gets what user32 sends it: WM_ENTERMENULOOP, WM_INITMENU and WM_INITMENUPOPUP when the menu opens,
// WM_ENTERIDLE once the queue runs dry, WM_MENUSELECT as the selection moves, and at the end
// WM_UNINITMENUPOPUP, WM_MENUSELECT with 0xFFFF in its high word and WM_EXITMENULOOP. A chosen command
// is posted as WM_COMMAND, or returned with TPM_RETURNCMD.
//
// While the loop runs, key messages of the thread drive the menu (arrows, Enter or Space, Escape, Alt,
// F10 and mnemonic characters), mouse messages are the menu's, and everything else is dispatched as
// usual, so timers and posted messages keep running. Submenus are not opened: an item that opens one
// is selected but not carried out.
#include "menus.hpp"
#include "text_util.hpp"

namespace {

using namespace winsim::detail;

struct Tracking {
  bool ended = false;
};

thread_local Tracking* t_tracking = nullptr;

struct ItemView {
  bool exists = false;
  bool separator = false;
  bool submenu = false;
  bool enabled = false;
  UINT id = 0;
  UINT flags = 0;  // as WM_MENUSELECT reports them
  wstring text;
};

ItemView item_at(HMENU menu, int position) {
  MenuTable& t = menu_table();
  std::lock_guard<std::mutex> lock(t.mutex);
  ItemView view;
  Menu* m = menu_or_fail(t, menu);
  if (!m || position < 0 || static_cast<std::size_t>(position) >= m->items.size()) return view;
  const MenuItem& item = m->items[static_cast<std::size_t>(position)];
  view.exists = true;
  view.separator = (item.type & MFT_SEPARATOR) != 0;
  view.submenu = item.submenu != nullptr;
  view.enabled = (item.state & (MF_GRAYED | MF_DISABLED)) == 0;
  view.id = item.id;
  view.flags = item.type | item.state | MF_HILITE | (item.submenu ? MF_POPUP : 0);
  view.text = item.text;
  return view;
}

// The next item that can be selected after `from`, going `step` (1 or -1) and wrapping; -1 for none.
int next_selectable(HMENU menu, int from, int step) {
  int count = GetMenuItemCount(menu);
  if (count <= 0) return -1;
  int position = from < 0 ? (step > 0 ? -1 : count) : from;
  for (int i = 0; i < count; ++i) {
    position = (position + step + count) % count;
    if (!item_at(menu, position).separator) return position;
  }
  return -1;
}

// The item whose mnemonic (the character after a single '&') is `key`, compared without case.
int mnemonic_item(HMENU menu, WCHAR key) {
  int count = GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    const wstring text = item_at(menu, position).text;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
      if (text[i] != u'&') continue;
      if (text[i + 1] == u'&') {
        ++i;
        continue;
      }
      if (upper(text[i + 1]) == upper(key)) return position;
      break;
    }
  }
  return -1;
}

bool is_key_message(UINT message) {
  return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}
bool is_mouse_message(UINT message) {
  return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
}

class MenuLoop {
 public:
  MenuLoop(HMENU menu, HWND owner, bool notify) : menu_(menu), owner_(owner), notify_(notify) {}

  // The chosen command, or 0 when the menu was closed without one.
  UINT run(Tracking& tracking) {
    if (notify_) SendMessageW(owner_, WM_ENTERMENULOOP, TRUE, 0);
    if (notify_) {
      SendMessageW(owner_, WM_INITMENU, reinterpret_cast<WPARAM>(menu_), 0);
      SendMessageW(owner_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu_), MAKELPARAM(0, FALSE));
    }
    bool idle_sent = false;
    while (!tracking.ended && !done_ && IsMenu(menu_) && IsWindow(owner_)) {
      MSG msg;
      if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!idle_sent) {
          idle_sent = true;
          SendMessageW(owner_, WM_ENTERIDLE, MSGF_MENU, 0);
          continue;
        }
        GetMessageW(&msg, nullptr, 0, 0);
      }
      if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
      if (is_key_message(msg.message)) {
        key(msg);
      } else if (!is_mouse_message(msg.message)) {
        DispatchMessageW(&msg);
      }
    }
    if (IsWindow(owner_)) {
      if (notify_) SendMessageW(owner_, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(menu_), 0);
      SendMessageW(owner_, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
      if (notify_) SendMessageW(owner_, WM_EXITMENULOOP, TRUE, 0);
    }
    return chosen_;
  }

 private:
  void select(int position) {
    selected_ = position;
    if (position < 0) return;
    ItemView item = item_at(menu_, position);
    WPARAM low = item.submenu ? static_cast<WPARAM>(position) : item.id;
    SendMessageW(owner_, WM_MENUSELECT, MAKEWPARAM(low, item.flags), reinterpret_cast<LPARAM>(menu_));
  }

  // Enter on the selection: a command item is chosen, a disabled one or none closes the menu, one that
  // opens a submenu stays selected.
  void execute() {
    ItemView item = item_at(menu_, selected_);
    if (item.exists && item.submenu) return;
    if (item.exists && item.enabled && !item.separator) chosen_ = item.id;
    done_ = true;
  }

  void key(MSG& msg) {
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
      switch (msg.wParam) {
        case VK_DOWN:
        case VK_UP:
          select(next_selectable(menu_, selected_, msg.wParam == VK_DOWN ? 1 : -1));
          break;
        case VK_ESCAPE:
        case VK_MENU:
        case VK_F10:
          done_ = true;
          break;
        default:
          TranslateMessage(&msg);
          break;
      }
    } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
      WCHAR c = static_cast<WCHAR>(msg.wParam);
      if (c == u'\r' || c == u' ') {
        execute();
      } else {
        int position = mnemonic_item(menu_, c);
        if (position >= 0) {
          select(position);
          execute();
        }
      }
    }
  }

  HMENU menu_;
  HWND owner_;
  bool notify_;
  int selected_ = -1;
  UINT chosen_ = 0;
  bool done_ = false;
};

}  // namespace

extern "C" {

BOOL WINAPI TrackPopupMenuEx(HMENU hMenu, UINT uFlags, int, int, HWND hwnd, LPTPMPARAMS) {
  if (!IsMenu(hMenu)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  if (!IsWindow(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (t_tracking) {
    SetLastError(ERROR_POPUP_ALREADY_ACTIVE);
    return FALSE;
  }
  Tracking tracking;
  t_tracking = &tracking;
  UINT chosen = MenuLoop(hMenu, hwnd, !(uFlags & TPM_NONOTIFY)).run(tracking);
  t_tracking = nullptr;
  if (uFlags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
  if (chosen != 0) PostMessageW(hwnd, WM_COMMAND, chosen, 0);
  return TRUE;
}

BOOL WINAPI TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int, HWND hWnd, const RECT*) {
  return TrackPopupMenuEx(hMenu, uFlags, x, y, hWnd, nullptr);
}

// Ends the calling thread's menu loop; true when one was running.
BOOL WINAPI EndMenu(void) {
  if (!t_tracking) return FALSE;
  t_tracking->ended = true;
  return TRUE;
}
}
