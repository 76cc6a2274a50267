// The procedures of the host's bars: the scenes tab control (page selection, which observers may
// refuse, and the bar filling and emptying), the status bar and the scenes bar (shown and hidden), and
// the toolbar containers (shown and hidden at once, filled and emptied after a check 10 ms on).
#include "core/bridge.hpp"
#include "core/callback_guard.hpp"
#include "core/host_api_cache.hpp"
#include "host/callback_names.hpp"
#include "host/host_windows.hpp"
#include "host/observers.hpp"
#include "host/post_events.hpp"
#include "host/window_procedures.hpp"

namespace orven::host {

namespace {

// Each timer id is a base plus the container's index. The timer procedure reads the index from the
// last digit and the kind of check from the tens digit: container 2 filling gets 5112 (index 2,
// tens 1, so filled), and emptying gets 5102 (tens 0, so emptied). This holds only while there are
// fewer than ten containers.
constexpr UINT_PTR kEmptiedCheckTimer = 5100;
constexpr UINT_PTR kFilledCheckTimer = 5110;
constexpr UINT kCheckDelayMs = 10;

// Both pages of a selection change, from the model's pages; false when the host raised.
bool pages_of(int from, int to, VALUE* out) {
  // The lookups run under protect inside rescue_callback, so a Ruby error does not unwind through
  // the window procedure. After an error, out may hold only the first page.
  return rescue_callback([&]() {
    protect([&]() {
      const HostMethodIds& ids = host_api.ids;
      VALUE model = rb_funcall(host_api.sketchup, ids.active_model, 0);
      VALUE pages = rb_funcall(model, ids.pages, 0);
      out[0] = rb_funcall(pages, ids.aref, 1, INT2FIX(from));
      out[1] = rb_funcall(pages, ids.aref, 1, INT2FIX(to));
      return Qnil;
    });
  });
}

// notify_observers with (page(from), page(to), from, to); false when consumed.
bool page_selected(ID callback, int from, int to, bool consumable) {
  VALUE arguments[4] = {Qnil, Qnil, INT2FIX(from), INT2FIX(to)};
  // When the pages cannot be fetched, the event goes on to the host as if no observer had consumed
  // it.
  if (!pages_of(from, to, arguments)) return true;
  return notify_observers(callback, 4, arguments, consumable);
}

LRESULT item_count(HWND tabs) {
  return SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0);
}

// A press on a tab: false when an observer keeps it (and the release that follows) from the host.
bool tab_pressed(HWND tabs, LPARAM lparam) {
  // This is reset on every press, so a release is swallowed only after a press that an observer
  // consumed.
  sketchup_state.tab_button_up = true;
  // lparam holds client coordinates; casting each word to short keeps negative coordinates
  // negative.
  TCHITTESTINFO hit{{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))}, 0};
  int index = static_cast<int>(SendMessageW(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  // A press outside every tab (index -1) goes to the host without asking the observers.
  if (index < 0) return true;
  int current = static_cast<int>(SendMessageW(tabs, TCM_GETCURSEL, 0, 0));
  // From and to are equal when the selected tab is pressed again. An observer that answers 1 keeps
  // the selection from changing.
  if (page_selected(callbacks.swp_on_page_selected, current, index, true)) return true;
  sketchup_state.tab_button_up = false;
  return false;
}

void notify_and_post_flag(ID pre, ID post, bool flag) {
  VALUE argument = flag ? Qtrue : Qfalse;
  notify_and_post(pre, post, 1, &argument);
}

// Shown or hidden by a position change: a show or hide is told each time, without remembering.
void visibility_from_position(const WINDOWPOS* pos, ID pre, ID post) {
  if (pos == nullptr) return;
  // When one position change carries both flags, the show is reported.
  if (pos->flags & SWP_SHOWWINDOW) {
    notify_and_post_flag(pre, post, true);
  } else if (pos->flags & SWP_HIDEWINDOW) {
    notify_and_post_flag(pre, post, false);
  }
}

int container_index(HWND window) {
  for (int i = 0; i < kContainerCount; ++i) {
    if (host_windows.containers[i] == window) return i;
  }
  return -1;
}

void CALLBACK container_check_timer_procedure(HWND window, UINT, UINT_PTR id, DWORD) {
  // The timer is killed first, which makes each check run once.
  KillTimer(window, id);
  int i = static_cast<int>(id % 10);
  bool filled = id % 100 >= 10;
  // The check is dropped when the container's contents no longer match the size change that
  // scheduled it. This way a fill undone within the delay is not reported by this check.
  if (i >= kContainerCount || has_visible_grandchild(host_windows.containers[i]) != filled) return;
  sketchup_state.container_filled[i] = filled;
  // Observers see the containers numbered from 1.
  VALUE index = INT2FIX(i + 1);
  const CallbackIds& c = callbacks;
  notify_observers(filled ? c.swo_on_toolbar_container_filled : c.swo_on_toolbar_container_emptied, 1, &index,
                   false);
  notify_observers(filled ? c.swo_on_post_toolbar_container_filled : c.swo_on_post_toolbar_container_emptied,
                   1, &index, false);
}

void container_resized(int i, LPARAM lparam) {
  // A zero width or height counts as empty. The remembered state changes only in the timer
  // procedure, once the check confirms it.
  bool filled = LOWORD(lparam) != 0 && HIWORD(lparam) != 0;
  if (filled == sketchup_state.container_filled[i]) return;
  UINT_PTR id = (filled ? kFilledCheckTimer : kEmptiedCheckTimer) + static_cast<UINT_PTR>(i);
  // SetTimer with a pending id on the same window replaces that timer, so a burst of resizes
  // yields one check 10 ms after the last.
  SetTimer(host_windows.main, id, kCheckDelayMs, &container_check_timer_procedure);
}

void container_moved(int i, const WINDOWPOS* pos) {
  bool& visible = sketchup_state.container_visible[i];
  // Unlike the status bar and the scenes bar, a container reports a show or hide only when it
  // changes the remembered visibility.
  bool shown = (pos->flags & SWP_SHOWWINDOW) && !visible;
  bool hidden = !shown && (pos->flags & SWP_HIDEWINDOW) && visible;
  if (!shown && !hidden) return;
  visible = shown;
  VALUE arguments[] = {INT2FIX(i + 1), shown ? Qtrue : Qfalse};
  notify_and_post(callbacks.swo_on_toolbar_container_visibility_changed,
                  callbacks.swo_on_post_toolbar_container_visibility_changed, 2, arguments);
}

}  // namespace

LRESULT CALLBACK scenes_tab_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const CallbackIds& c = callbacks;
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // Returning 0 without calling the host keeps a consumed press from selecting the tab.
      if (!tab_pressed(window, lparam)) return 0;
      break;
    case WM_LBUTTONUP:
      // The release that follows a consumed press is swallowed as well.
      if (!sketchup_state.tab_button_up) return 0;
      break;
    // The counts are those before the host inserts or deletes.
    case TCM_INSERTITEMA:
    case TCM_INSERTITEMW:
      // Inserting into an empty control means the bar is being filled; observers hear it before
      // the host inserts.
      if (item_count(window) == 0)
        notify_and_post(c.swo_on_scenes_bar_filled, c.swo_on_post_scenes_bar_filled, 0, nullptr);
      break;
    case TCM_DELETEITEM:
      if (item_count(window) == 1)
        notify_and_post(c.swo_on_scenes_bar_emptied, c.swo_on_post_scenes_bar_emptied, 0, nullptr);
      break;
    case TCM_DELETEALLITEMS:
      if (item_count(window) > 0)
        notify_and_post(c.swo_on_scenes_bar_emptied, c.swo_on_post_scenes_bar_emptied, 0, nullptr);
      break;
    case TCM_SETCURSEL:
      // A selection made by code is only announced: the result is ignored, and the message always
      // reaches the host.
      page_selected(c.swo_on_page_selected, static_cast<int>(SendMessageW(window, TCM_GETCURSEL, 0, 0)),
                    static_cast<std::int32_t>(wparam), false);
      break;
    default:
      break;
  }
  return call_host_procedure(sketchup_state.saved.scenes_tab_control, window, message, wparam, lparam);
}

LRESULT CALLBACK status_bar_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const CallbackIds& c = callbacks;
  ID pre = c.swo_on_status_bar_visibility_changed;
  ID post = c.swo_on_post_status_bar_visibility_changed;
  if (message == WM_WINDOWPOSCHANGED)
    visibility_from_position(reinterpret_cast<const WINDOWPOS*>(lparam), pre, post);
  // Visibility can also change by setting the style alone, without a position change, so a flip of
  // WS_VISIBLE in the style is reported too.
  if (message == WM_STYLECHANGED && static_cast<int>(wparam) == GWL_STYLE && lparam != 0) {
    const auto* styles = reinterpret_cast<const STYLESTRUCT*>(lparam);
    bool was = (styles->styleOld & WS_VISIBLE) != 0;
    bool is = (styles->styleNew & WS_VISIBLE) != 0;
    if (was != is) notify_and_post_flag(pre, post, is);
  }
  return call_host_procedure(sketchup_state.saved.status_bar, window, message, wparam, lparam);
}

LRESULT CALLBACK scenes_bar_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_WINDOWPOSCHANGED) {
    visibility_from_position(reinterpret_cast<const WINDOWPOS*>(lparam),
                             callbacks.swo_on_scenes_bar_visibility_changed,
                             callbacks.swo_on_post_scenes_bar_visibility_changed);
  }
  return call_host_procedure(sketchup_state.saved.scenes_bar, window, message, wparam, lparam);
}

LRESULT CALLBACK container_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  int i = container_index(window);
  // A window that is none of the containers has no saved procedure to forward to, so the message
  // gets 0.
  if (i < 0) return 0;
  if (message == WM_SIZE) container_resized(i, lparam);
  if (message == WM_WINDOWPOSCHANGED && lparam != 0)
    container_moved(i, reinterpret_cast<const WINDOWPOS*>(lparam));
  return call_host_procedure(sketchup_state.saved.containers[i], window, message, wparam, lparam);
}

}  // namespace orven::host
