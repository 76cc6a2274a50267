// Showing, hiding and querying the four toolbar containers (top, bottom, left, right). From host version
// 13 on, a container that is shown is fitted to the toolbars visible in it and one that is hidden
// collapses onto its docking edge; older hosts only show and hide them.
#include <algorithm>
#include <string>

#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "host/host_windows.hpp"
#include "host/sketchup_module.hpp"

namespace orven::host {

namespace {

constexpr int kTop = 0;
constexpr int kBottom = 1;
constexpr int kLeft = 2;
constexpr int kRight = 3;

// Bar values of the methods: 1 to 4 one container, 5 the filled ones (or any), 6 all four, 7 (the
// visibility query only) every filled container.
constexpr std::int32_t kFilledContainers = 5;
constexpr std::int32_t kAllContainers = 6;
constexpr std::int32_t kEveryFilledVisible = 7;

bool visible(int index) {
  return IsWindowVisible(host_windows.containers[index]) == TRUE;
}

bool filled(int index) {
  return has_visible_grandchild(host_windows.containers[index]);
}

RECT window_rect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

// The main window's client origin on the screen, worked out from its frame as the host lays it out.
POINT main_client_origin() {
  HWND main = host_windows.main;
  RECT window = window_rect(main);
  RECT adjusted{};
  GetClientRect(main, &adjusted);
  AdjustWindowRectEx(&adjusted, static_cast<DWORD>(GetWindowLongPtrW(main, GWL_STYLE)),
                     GetMenu(main) != nullptr, static_cast<DWORD>(GetWindowLongPtrW(main, GWL_EXSTYLE)));
  return POINT{window.left - adjusted.left, window.top - adjusted.top};
}

void fit_container(int index, bool shown, bool refresh) {
  if (host_api.major_version > 12) {
    HWND container = host_windows.containers[index];
    POINT origin = main_client_origin();
    RECT r = window_rect(container);
    if (shown) {
      // Started inverted, the extent stays so (a negative size) when no toolbar is visible: zero then.
      RECT extent{r.right, r.bottom, r.left, r.top};
      widen_to_visible_grandchildren(container, extent);
      if (index == kTop) r.bottom = extent.bottom;
      if (index == kBottom) r.top = r.bottom - std::max(0L, static_cast<long>(extent.bottom - extent.top));
      if (index == kLeft) r.right = extent.right;
      if (index == kRight) r.left = r.right - std::max(0L, static_cast<long>(extent.right - extent.left));
    } else {
      if (index == kTop) r.bottom = r.top;
      if (index == kBottom) r.top = r.bottom;
      if (index == kLeft) r.right = r.left;
      if (index == kRight) r.left = r.right;
    }
    MoveWindow(container, r.left - origin.x, r.top - origin.y, r.right - r.left, r.bottom - r.top, TRUE);
  }
  if (refresh) refresh_layout();
}

// True when the container was shown, hidden or re-fitted to another size.
bool set_container_visible(int index, bool shown, bool refresh) {
  HWND container = host_windows.containers[index];
  if (visible(index) != shown) {
    ShowWindow(container, shown ? SW_SHOWNOACTIVATE : SW_HIDE);
    fit_container(index, shown, refresh);
    return true;
  }
  RECT before = window_rect(container);
  fit_container(index, shown, false);
  RECT after = window_rect(container);
  if (after.right - after.left == before.right - before.left &&
      after.bottom - after.top == before.bottom - before.top) {
    return false;
  }
  if (refresh) refresh_layout();
  return true;
}

// The bar value of a query, checked against its range.
std::int32_t queried_bar(VALUE bar, std::int32_t highest) {
  std::int32_t value = to_i32(bar);
  if (value < 1 || value > highest) {
    raise_type_error("Given bar value is invalid! Expected a Fixnum value between 1 and " +
                     std::to_string(highest) + ".");
  }
  return value;
}

template <typename Test>
bool any_container(Test test) {
  for (int i = 0; i < kContainerCount; ++i) {
    if (test(i)) return true;
  }
  return false;
}

template <typename Test>
bool all_containers(Test test) {
  for (int i = 0; i < kContainerCount; ++i) {
    if (!test(i)) return false;
  }
  return true;
}

// A container query by bar value: one container, any (5) or all four (6).
template <typename Test>
VALUE query(std::int32_t bar, Test test) {
  if (bar == kFilledContainers) return from_bool(any_container(test));
  if (bar == kAllContainers) return from_bool(all_containers(test));
  return from_bool(test(bar - 1));
}

}  // namespace

namespace methods {

// show_toolbar_container(bar, visible, refresh = true): the bar value is clamped to 1..6, never refused.
VALUE show_toolbar_container(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 2, 3);
  std::int32_t bar = std::clamp(to_i32(argv[0]), 1, kAllContainers);
  bool shown = to_bool(argv[1]);
  bool refresh = argc < 3 || to_bool(argv[2]);
  return from_bool(on_host_thread([=]() {
    if (bar < kFilledContainers) return set_container_visible(bar - 1, shown, refresh);
    bool changed = false;
    for (int i = 0; i < kContainerCount; ++i) {
      if (bar == kFilledContainers && !filled(i)) continue;
      changed = set_container_visible(i, shown, false) || changed;
    }
    if (refresh) refresh_layout();
    return changed;
  }));
}

VALUE is_toolbar_container_visible(VALUE, VALUE bar) {
  std::int32_t value = queried_bar(bar, kEveryFilledVisible);
  if (value == kEveryFilledVisible)
    return from_bool(all_containers([](int i) { return !filled(i) || visible(i); }));
  return query(value, visible);
}

VALUE is_toolbar_container_filled(VALUE, VALUE bar) {
  return query(queried_bar(bar, kAllContainers), filled);
}

VALUE is_toolbar_container_empty(VALUE, VALUE bar) {
  return query(queried_bar(bar, kAllContainers), [](int i) { return !filled(i); });
}

}  // namespace methods

}  // namespace orven::host
