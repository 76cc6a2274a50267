// The re-evaluation after every change of the observer list: the main window and the hooks stay in
// place and report only while their flag is set; every other host window is subclassed exactly while
// some observer defines one of its callbacks.
#include "core/bridge.hpp"
#include "core/callback_guard.hpp"
#include "host/callback_names.hpp"
#include "host/host_windows.hpp"
#include "host/observers.hpp"
#include "host/subclassing.hpp"

namespace orven::host {

namespace {

// The interest groups `observer` defines a callback of, as bits. An observer whose respond_to? raises
// is reported and counts for the groups found before.
unsigned interests_of(VALUE observer) noexcept {
  unsigned groups = 0;
  rescue_callback([&]() {
    protect([&]() {
      for (int g = 0; g < kInterestGroupCount; ++g) {
        CallbackGroup group = callback_group(static_cast<InterestGroup>(g));
        for (std::size_t i = 0; i < group.size; ++i) {
          if (rb_respond_to(observer, callbacks.*group.members[i])) {
            groups |= 1u << g;
            break;
          }
        }
      }
    });
  });
  return groups;
}

}  // namespace

void reevaluate_observer_interests() {
  refresh_viewport();
  sketchup_state.main_events = false;
  sketchup_state.key_events = false;
  unsubclass_parts();
  unsigned wanted = 0;
  VALUE list = sketchup_state.observers;
  for (std::uint32_t i = 0;
       i < sketchup_state.observer_count && i < static_cast<std::uint32_t>(RARRAY_LEN(list)); ++i) {
    wanted |= interests_of(rb_ary_entry(list, i));
  }
  auto wants = [&](InterestGroup group) { return (wanted & (1u << group)) != 0; };
  sketchup_state.main_events = wants(kMainGroup);
  sketchup_state.key_events = wants(kKeyGroup);
  if (wants(kViewportGroup)) subclass_viewport();
  if (wants(kScenesTabGroup)) subclass_scenes_tab_control();
  if (wants(kStatusBarGroup)) subclass_status_bar();
  if (wants(kScenesBarGroup)) subclass_scenes_bar();
  if (wants(kContainerGroup)) subclass_containers();
}

}  // namespace orven::host
