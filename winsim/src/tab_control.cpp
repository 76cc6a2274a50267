// The tab control (SysTabControl32; win32-semantics 11): items, the selection, item rectangles and hit
// tests, and the notifications a click sends the parent. TCM_SETCURSEL notifies nobody; a press on a
// tab that is not selected sends TCN_SELCHANGING (a nonzero answer keeps the selection) then
// TCN_SELCHANGE; a release sends NM_CLICK (NM_RCLICK for the right button). Without TCS_BUTTONS the
// focus tab is the selected one: moving the focus (TCM_SETCURFOCUS) selects, with the notifications of
// a press. TCM_HIGHLIGHTITEM sets or clears an item's TCIS_HIGHLIGHTED state.
//
// Tabs are laid out in one row from the left, each as wide as its text needs in the simulation's
// fixed-width font.
#include <algorithm>
#include <map>

#include "state.hpp"
#include "text_util.hpp"

namespace winsim::detail {
namespace {

constexpr int kMargin = 2;
constexpr int kPadding = 6;
constexpr int kCharWidth = 7;
constexpr int kMinWidth = 40;
constexpr int kRowHeight = 20;

struct Item {
  wstring text;
  int image = -1;
  LPARAM param = 0;
  DWORD state = 0;
};

struct Tabs {
  std::vector<Item> items;
  int selected = -1;
  int focus = -1;  // differs from the selection only with TCS_BUTTONS
};

// Per control, guarded by the simulation's lock.
std::map<HWND, Tabs>& all_tabs() {
  static auto* tabs = new std::map<HWND, Tabs>;
  return *tabs;
}

template <typename F>
auto with_tabs(HWND hwnd, F&& f) {
  State& s = state();
  Lock lock(s.mutex);
  return f(all_tabs()[hwnd]);
}

RECT item_rect(const Tabs& tabs, int index) {
  int left = kMargin;
  for (int i = 0;; ++i) {
    int width = std::max(kMinWidth, 2 * kPadding + kCharWidth * static_cast<int>(tabs.items[i].text.size()));
    if (i == index) return RECT{left, kMargin, left + width, kMargin + kRowHeight};
    left += width;
  }
}

int hit_test(const Tabs& tabs, POINT p) {
  for (int i = 0; i < static_cast<int>(tabs.items.size()); ++i) {
    RECT r = item_rect(tabs, i);
    if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return i;
  }
  return -1;
}

bool valid(const Tabs& tabs, WPARAM index) {
  return static_cast<int>(index) >= 0 && static_cast<int>(index) < static_cast<int>(tabs.items.size());
}

void set_item(Item& item, const TCITEMW& tc) {
  if (tc.mask & TCIF_TEXT) item.text = to_wstring(tc.pszText);
  if (tc.mask & TCIF_IMAGE) item.image = tc.iImage;
  if (tc.mask & TCIF_PARAM) item.param = tc.lParam;
  if (tc.mask & TCIF_STATE) item.state = (item.state & ~tc.dwStateMask) | (tc.dwState & tc.dwStateMask);
}

void get_item(const Item& item, TCITEMW& tc) {
  if ((tc.mask & TCIF_TEXT) && tc.pszText) copy_truncated(item.text, tc.pszText, tc.cchTextMax);
  if (tc.mask & TCIF_IMAGE) tc.iImage = item.image;
  if (tc.mask & TCIF_PARAM) tc.lParam = item.param;
  if (tc.mask & TCIF_STATE) tc.dwState = item.state & tc.dwStateMask;
}

LRESULT insert(Tabs& tabs, WPARAM wparam, const TCITEMW* tc) {
  int index = static_cast<int>(wparam);
  if (!tc || index < 0) return -1;
  index = std::min(index, static_cast<int>(tabs.items.size()));
  Item item;
  set_item(item, *tc);
  tabs.items.insert(tabs.items.begin() + index, item);
  // The first tab becomes the selected one; an insert at or before the selection moves it along.
  if (tabs.items.size() == 1) {
    tabs.selected = 0;
  } else if (index <= tabs.selected) {
    ++tabs.selected;
  }
  return index;
}

LRESULT remove(Tabs& tabs, WPARAM wparam) {
  if (!valid(tabs, wparam)) return FALSE;
  int index = static_cast<int>(wparam);
  tabs.items.erase(tabs.items.begin() + index);
  // Deleting the selected tab leaves none selected.
  if (index == tabs.selected) {
    tabs.selected = -1;
  } else if (index < tabs.selected) {
    --tabs.selected;
  }
  return TRUE;
}

LRESULT select(Tabs& tabs, WPARAM wparam) {
  int index = static_cast<int>(wparam);
  if (index >= static_cast<int>(tabs.items.size())) return -1;
  int previous = tabs.selected;
  tabs.selected = tabs.focus = index < 0 ? -1 : index;
  return previous;
}

LRESULT highlight(Tabs& tabs, WPARAM wparam, LPARAM lparam) {
  if (!valid(tabs, wparam)) return FALSE;
  DWORD& state = tabs.items[wparam].state;
  state = LOWORD(lparam) ? state | TCIS_HIGHLIGHTED : state & ~static_cast<DWORD>(TCIS_HIGHLIGHTED);
  return TRUE;
}

LRESULT notify_parent(HWND hwnd, UINT code) {
  NMHDR header{hwnd, static_cast<UINT_PTR>(GetWindowLongPtrW(hwnd, GWLP_ID)), code};
  return SendMessageW(GetParent(hwnd), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void press(HWND hwnd, LPARAM lparam) {
  if (!(GetWindowLongW(hwnd, GWL_STYLE) & TCS_FOCUSNEVER)) SetFocus(hwnd);
  POINT p{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  int hit = with_tabs(
      hwnd, [&](Tabs& tabs) { return hit_test(tabs, p) == tabs.selected ? -1 : hit_test(tabs, p); });
  if (hit < 0 || notify_parent(hwnd, TCN_SELCHANGING)) return;
  with_tabs(hwnd, [&](Tabs& tabs) { return valid(tabs, hit) ? select(tabs, hit) : 0; });
  notify_parent(hwnd, TCN_SELCHANGE);
}

// A negative index takes the focus and the selection away (Wine); an index past the last tab is ignored.
void set_focus_tab(HWND hwnd, WPARAM wparam) {
  int index = static_cast<int>(wparam);
  bool buttons = (GetWindowLongW(hwnd, GWL_STYLE) & TCS_BUTTONS) != 0;
  enum {
    nothing,
    changed,
    selecting
  } step = with_tabs(hwnd, [&](Tabs& tabs) {
    if (index < 0) {
      tabs.focus = -1;
      if (tabs.selected == -1) return nothing;
      tabs.selected = -1;
      return changed;
    }
    if (index >= static_cast<int>(tabs.items.size())) return nothing;
    tabs.focus = index;
    return !buttons && tabs.selected != index ? selecting : nothing;
  });
  if (step == selecting) {
    if (notify_parent(hwnd, TCN_SELCHANGING)) return;
    with_tabs(hwnd, [&](Tabs& tabs) { return valid(tabs, index) ? select(tabs, index) : 0; });
  }
  if (step != nothing) notify_parent(hwnd, TCN_SELCHANGE);
}

}  // namespace

LRESULT CALLBACK tab_control_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case TCM_GETITEMCOUNT:
      return with_tabs(hwnd, [](Tabs& tabs) { return static_cast<LRESULT>(tabs.items.size()); });
    case TCM_INSERTITEMW:
      return with_tabs(hwnd,
                       [&](Tabs& tabs) { return insert(tabs, wparam, reinterpret_cast<TCITEMW*>(lparam)); });
    case TCM_DELETEITEM:
      return with_tabs(hwnd, [&](Tabs& tabs) { return remove(tabs, wparam); });
    case TCM_DELETEALLITEMS:
      return with_tabs(hwnd, [](Tabs& tabs) {
        tabs = Tabs{};
        return LRESULT{TRUE};
      });
    case TCM_GETITEMW:
    case TCM_SETITEMW:
      return with_tabs(hwnd, [&](Tabs& tabs) -> LRESULT {
        auto* tc = reinterpret_cast<TCITEMW*>(lparam);
        if (!tc || !valid(tabs, wparam)) return FALSE;
        if (message == TCM_GETITEMW) {
          get_item(tabs.items[wparam], *tc);
        } else {
          set_item(tabs.items[wparam], *tc);
        }
        return TRUE;
      });
    case TCM_GETITEMRECT:
      return with_tabs(hwnd, [&](Tabs& tabs) -> LRESULT {
        if (!lparam || !valid(tabs, wparam)) return FALSE;
        *reinterpret_cast<RECT*>(lparam) = item_rect(tabs, static_cast<int>(wparam));
        return TRUE;
      });
    case TCM_GETCURSEL:
      return with_tabs(hwnd, [](Tabs& tabs) { return static_cast<LRESULT>(tabs.selected); });
    case TCM_SETCURSEL:
      return with_tabs(hwnd, [&](Tabs& tabs) { return select(tabs, wparam); });
    case TCM_GETCURFOCUS:
      return with_tabs(hwnd, [](Tabs& tabs) { return static_cast<LRESULT>(tabs.focus); });
    case TCM_SETCURFOCUS:
      set_focus_tab(hwnd, wparam);
      return 0;
    case TCM_HIGHLIGHTITEM:
      return with_tabs(hwnd, [&](Tabs& tabs) { return highlight(tabs, wparam, lparam); });
    case TCM_HITTEST:
      return with_tabs(hwnd, [&](Tabs& tabs) -> LRESULT {
        auto* info = reinterpret_cast<TCHITTESTINFO*>(lparam);
        if (!info) return -1;
        int hit = hit_test(tabs, info->pt);
        info->flags = hit < 0 ? TCHT_NOWHERE : TCHT_ONITEM;
        return hit;
      });
    case WM_LBUTTONDOWN:
      press(hwnd, lparam);
      return 0;
    case WM_LBUTTONUP:
      notify_parent(hwnd, NM_CLICK);
      return 0;
    case WM_RBUTTONUP:
      notify_parent(hwnd, NM_RCLICK);
      return 0;
    case WM_NCDESTROY:
      with_tabs(hwnd, [&](Tabs&) { return all_tabs().erase(hwnd); });
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace winsim::detail

extern "C" BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce) {
  return picce && picce->dwSize == sizeof(INITCOMMONCONTROLSEX);
}
