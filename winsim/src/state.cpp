/*
 * Builds the process-wide State on the first call to state(): the start values of the virtual
 * clock and the handle counter, the cursor at the screen's centre, the clip at the whole screen,
 * the system classes, and then the desktop and message-only root windows, which the pseudo system
 * thread owns.
 */
#include "state.hpp"

#include "classes.hpp"
#include "metrics.hpp"

namespace winsim::detail {
namespace {

// Virtual boot time: a fixed, non-zero tick count, far from the 32-bit wrap.
constexpr std::uint64_t kClockStartMs = 10'000'000;
constexpr std::uintptr_t kFirstHandle = 0x10010;

void add_root(State& s, HWND& slot, const char16_t* class_name, DWORD style, RECT rect) {
  auto win = std::make_unique<Window>();
  win->handle = slot = new_handle(s);
  win->cls = find_class(s, class_name, nullptr);
  // Counting the root in its class keeps that class from being unregistered while the root exists.
  ++win->cls->windows;
  win->style = style;
  win->window_rect = win->client_rect = rect;
  win->proc = DefWindowProcW;
  win->thread_id = kSystemThreadId;
  s.windows.emplace(slot, std::move(win));
}

State* create_state() {
  auto* s = new State;
  s->clock_ms = kClockStartMs;
  s->next_handle = kFirstHandle;
  s->cursor = POINT{metrics::kScreenWidth / 2, metrics::kScreenHeight / 2};
  s->clip = RECT{0, 0, metrics::kScreenWidth, metrics::kScreenHeight};
  register_system_classes(*s);
  add_root(*s, s->desktop, u"#32769", WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VISIBLE,
           RECT{0, 0, metrics::kScreenWidth, metrics::kScreenHeight});
  add_root(*s, s->message_root, u"Message", WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
           RECT{0, 0, 100, 100});
  return s;
}

}  // namespace

State& state() {
  static State* s = create_state();
  return *s;
}

}  // namespace winsim::detail
