// The tab control (win32-semantics 11): items and the selection through its messages, which notify
// nobody, and the notifications of a click.
#include <vector>

#include "portable/recorder.hpp"
#include "portable/send_input.hpp"

namespace {

LRESULT insert(HWND tabs, int index, const char* text) {
  wstring label = W(text);
  TCITEMW item{};
  item.mask = TCIF_TEXT | TCIF_PARAM;
  // The label stays alive in the local wstring until SendMessageW returns, and &label[0] gives the
  // writable pointer that pszText takes.
  item.pszText = &label[0];
  // lParam records the index asked for, not where the tab lands: "Scene 2" asks for 5, lands at 1,
  // then moves to 2 when "Scene 0" goes in front, and still reads back as 105.
  item.lParam = 100 + index;
  return SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

// TCM_GETCURSEL gives -1 while no tab is selected.
LRESULT selected(HWND tabs) {
  return SendMessageW(tabs, TCM_GETCURSEL, 0, 0);
}

void click(POINT screen) {
  // The cursor is moved first so that the button press and release that follow happen over that
  // screen point.
  SetCursorPos(screen.x, screen.y);
  send_mouse(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP);
}

// The centre of a tab, in screen coordinates.
POINT centre_of(HWND tabs, int index) {
  RECT r{};
  // TCM_GETITEMRECT fills the tab's rectangle in the control's client coordinates, so the midpoint
  // is converted because SetCursorPos works on the screen: a rectangle {0, 0, 60, 20} gives (30,
  // 10) plus the control's screen origin.
  SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ClientToScreen(tabs, &p);
  return p;
}

}  // namespace

Mismatches check_tab_control() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
#if defined(_WIN32)
  // The common-controls class that SysTabControl32 belongs to is registered here only when
  // building for real Windows.
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TAB_CLASSES};
  InitCommonControlsEx(&icc);
#endif
  HWND parent = r.create("parent", 0, WS_POPUP | WS_VISIBLE, 0, 0, 600, 200, nullptr);
  // For a child window the HMENU argument carries the control id, 7 here.
  HWND tabs = CreateWindowExW(0, W("SysTabControl32").c_str(), nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 600, 100,
                              parent, reinterpret_cast<HMENU>(7), GetModuleHandleW(nullptr), nullptr);
  expect(out, tabs != nullptr, "a tab control is created");
  SetFocus(parent);
  r.pump();
  // The record is emptied so the checks below see only what the tab messages cause.
  r.clear();

  expect(out, selected(tabs) == -1, "a new tab control has no selection");
  // Inserting into an empty control selects the new tab, so both the returned index and the
  // selection are 0.
  expect(out, insert(tabs, 0, "Scene 1") == 0 && selected(tabs) == 0,
         "the first tab becomes the selected one");
  expect(out, insert(tabs, 5, "Scene 2") == 1, "an index past the end appends");
  // "Scene 0" at index 0 pushes "Scene 1" to index 1, and the selection follows it to 1.
  expect(out, insert(tabs, 0, "Scene 0") == 0 && selected(tabs) == 1,
         "an insert before the selection moves it");
  expect(out, insert(tabs, -1, "none") == -1, "a negative index inserts nothing");
  expect(out, SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0) == 3, "three tabs");
  // The tabs are now "Scene 0", "Scene 1", "Scene 2"; a buffer of 4 WCHARs holds 3 characters and
  // the terminator, hence "Sce".
  WCHAR text[4] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT | TCIF_PARAM;
  item.pszText = text;
  item.cchTextMax = 4;
  expect(out,
         SendMessageW(tabs, TCM_GETITEMW, 2, reinterpret_cast<LPARAM>(&item)) && wstring(text) == W("Sce") &&
             item.lParam == 105,
         "TCM_GETITEMW reads a tab, its text cut to the buffer");
  // The previous selection was 1, after the insert before it.
  expect(out, SendMessageW(tabs, TCM_SETCURSEL, 2, 0) == 1 && selected(tabs) == 2,
         "TCM_SETCURSEL returns the previous selection");
  // Index 3 equals the tab count, so it is past the end.
  expect(out, SendMessageW(tabs, TCM_SETCURSEL, 3, 0) == -1 && selected(tabs) == 2,
         "TCM_SETCURSEL past the end changes nothing");

  for (int i = 0; i < 3; ++i) {
    RECT rect{};
    SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&rect));
    // TCM_HITTEST takes client coordinates, the same ones TCM_GETITEMRECT returned.
    TCHITTESTINFO hit{{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, 0};
    expect(
        out,
        SendMessageW(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) == i && (hit.flags & TCHT_ONITEM),
        "the centre of tab " + std::to_string(i) + " hits it");
  }
  // (590, 90) lies inside the control's 600 by 100 client area.
  TCHITTESTINFO nowhere{{590, 90}, 0};
  expect(out,
         SendMessageW(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&nowhere)) == -1 &&
             nowhere.flags == TCHT_NOWHERE,
         "a point beside the tabs hits none");

  // A click on another tab asks the parent, then tells it; a parent that refuses keeps the selection.
  std::vector<UINT> codes;
  bool refuse = false;
  // The hook sees the parent's WM_NOTIFY messages; a nonzero result to TCN_SELCHANGING is the
  // parent refusing the change.
  r.set_hook([&](HWND, UINT m, WPARAM, LPARAM lp, LRESULT& result) {
    if (m != WM_NOTIFY) return false;
    UINT code = reinterpret_cast<NMHDR*>(lp)->code;
    codes.push_back(code);
    result = refuse && code == TCN_SELCHANGING;
    return true;
  });
  // The selection is 2 here, after TCM_SETCURSEL, so clicking tab 0 is a change.
  click(centre_of(tabs, 0));
  r.pump();
  expect(out, selected(tabs) == 0, "a click selects the tab");
  expect(out, codes == std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE, NM_CLICK},
         "a click notifies TCN_SELCHANGING, TCN_SELCHANGE, NM_CLICK");
  codes.clear();
  refuse = true;
  click(centre_of(tabs, 1));
  r.pump();
  expect(out, selected(tabs) == 0, "a refused change keeps the selection");
  expect(out, codes == std::vector<UINT>{TCN_SELCHANGING, NM_CLICK},
         "a refused change sends no TCN_SELCHANGE");

  // Moving the focus selects (no TCS_BUTTONS) with the notifications of a click; the selected tab and a
  // tab past the end change nothing.
  refuse = false;
  codes.clear();
  SendMessageW(tabs, TCM_SETCURFOCUS, 0, 0);
  SendMessageW(tabs, TCM_SETCURFOCUS, 7, 0);
  // Tab 0 is already selected and index 7 is past the end of the three tabs.
  expect(out, codes.empty() && selected(tabs) == 0, "focusing the selected tab or none notifies nobody");
  SendMessageW(tabs, TCM_SETCURFOCUS, 2, 0);
  expect(out, selected(tabs) == 2 && SendMessageW(tabs, TCM_GETCURFOCUS, 0, 0) == 2,
         "focusing another tab selects it");
  expect(out, codes == std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE},
         "focusing another tab notifies TCN_SELCHANGING, TCN_SELCHANGE");
  // Later notifications no longer go into codes or depend on refuse.
  r.set_hook(nullptr);

  TCITEMW state{};
  state.mask = TCIF_STATE;
  // dwStateMask limits the reported bits to TCIS_HIGHLIGHTED, so dwState compares exactly.
  state.dwStateMask = TCIS_HIGHLIGHTED;
  // The low word of lParam is the highlight flag.
  expect(out, SendMessageW(tabs, TCM_HIGHLIGHTITEM, 1, MAKELPARAM(TRUE, 0)) == TRUE,
         "TCM_HIGHLIGHTITEM highlights a tab");
  SendMessageW(tabs, TCM_GETITEMW, 1, reinterpret_cast<LPARAM>(&state));
  expect(out, state.dwState == TCIS_HIGHLIGHTED, "a highlighted tab has TCIS_HIGHLIGHTED");
  SendMessageW(tabs, TCM_HIGHLIGHTITEM, 1, MAKELPARAM(FALSE, 0));
  SendMessageW(tabs, TCM_GETITEMW, 1, reinterpret_cast<LPARAM>(&state));
  expect(out, state.dwState == 0, "TCM_HIGHLIGHTITEM with FALSE clears it");
  // Index 9 is past the end of the three tabs.
  expect(out, SendMessageW(tabs, TCM_HIGHLIGHTITEM, 9, MAKELPARAM(TRUE, 0)) == FALSE,
         "a tab past the end cannot be highlighted");

  // Tab 2 is selected since the focus change, so deleting it leaves -1.
  expect(out, SendMessageW(tabs, TCM_DELETEITEM, 2, 0) && selected(tabs) == -1,
         "deleting the selected tab leaves none selected");
  // Only indexes 0 and 1 remain.
  expect(out, !SendMessageW(tabs, TCM_DELETEITEM, 5, 0), "deleting a tab that is not there fails");
  expect(out, SendMessageW(tabs, TCM_DELETEALLITEMS, 0, 0) && SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0) == 0,
         "TCM_DELETEALLITEMS empties it");
  return out;
}
