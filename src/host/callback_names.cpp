/*
 * Interns every observer callback name into the global callbacks table and describes each interest
 * group as a static array of pointers to CallbackIds members. A caller can then walk a group's
 * identifiers by indexing callback_group's result. Static asserts tie the member count to the
 * X-macro lists.
 */
#include "host/callback_names.hpp"

#include <iterator>

#include "core/bridge.hpp"

namespace orven::host {

CallbackIds callbacks;

void intern_callback_names() {
  // The interning runs under protect so that a Ruby error does not unwind through C++ frames.
  protect([]() {
#define ORVEN_INTERN_CALLBACK(name) callbacks.name = rb_intern(#name);
    ORVEN_OBSERVER_CALLBACKS(ORVEN_INTERN_CALLBACK)
#undef ORVEN_INTERN_CALLBACK
  });
}

namespace {

#define ORVEN_CALLBACK_MEMBER(name) &CallbackIds::name,
constexpr const ID CallbackIds::*kMain[] = {ORVEN_MAIN_CALLBACKS(ORVEN_CALLBACK_MEMBER)};
constexpr const ID CallbackIds::*kKey[] = {ORVEN_KEY_CALLBACKS(ORVEN_CALLBACK_MEMBER)};
constexpr const ID CallbackIds::*kViewport[] = {ORVEN_VIEWPORT_CALLBACKS(ORVEN_CALLBACK_MEMBER)};
constexpr const ID CallbackIds::*kScenesTab[] = {ORVEN_SCENES_TAB_CALLBACKS(ORVEN_CALLBACK_MEMBER)};
constexpr const ID CallbackIds::*kStatusBar[] = {ORVEN_STATUS_BAR_CALLBACKS(ORVEN_CALLBACK_MEMBER)};
constexpr const ID CallbackIds::*kScenesBar[] = {ORVEN_SCENES_BAR_CALLBACKS(ORVEN_CALLBACK_MEMBER)};
constexpr const ID CallbackIds::*kContainer[] = {ORVEN_CONTAINER_CALLBACKS(ORVEN_CALLBACK_MEMBER)};
#undef ORVEN_CALLBACK_MEMBER

// N is deduced from the array reference, so each group's size follows its macro list.
template <std::size_t N>
constexpr CallbackGroup group_of(const ID CallbackIds::*const (&members)[N]) {
  return CallbackGroup{members, N};
}

// Indexed by InterestGroup, so the order here must match the enum's order.
constexpr CallbackGroup kGroups[kInterestGroupCount] = {
    group_of(kMain),      group_of(kKey),       group_of(kViewport), group_of(kScenesTab),
    group_of(kStatusBar), group_of(kScenesBar), group_of(kContainer)};

// Ungrouped 4, main 28, key 3, viewport 24, scenes tab 6, status bar 2, scenes bar 2 and container
// 6 add up to 75. The second assert fails if CallbackIds gains a member that no macro list names.
static_assert(std::size(kMain) == 28 && std::size(kViewport) == 24, "the main and viewport groups");
static_assert(sizeof(CallbackIds) / sizeof(ID) == 75, "75 callback names");

}  // namespace

CallbackGroup callback_group(InterestGroup group) {
  return kGroups[group];
}

}  // namespace orven::host
