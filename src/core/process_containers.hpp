// The process-wide native containers. Each is a static object of the library: constructed, empty, when
// the library is mapped into the process (before the interpreter calls the initialiser) and destroyed
// when it is unmapped. They hold native values only; where a record refers to Ruby objects, its owner
// keeps those objects reachable for the garbage collector by other means, since nothing here is marked.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "core/ruby.hpp"
#include "host/accelerator_key.hpp"
#include "platform.hpp"

namespace orven {

// An observer event deferred to a one-shot timer, with the pre event's arguments.
struct PendingPost {
  ID callback;
  std::vector<VALUE> arguments;
};

// A running ORVEN::Timer. Its serial number tells it from a later timer that Windows gave the same id.
struct TimerRecord {
  VALUE procedure;  // pinned: the Timer module keeps it in its procedures while the record exists
  bool repeat;
  std::uint32_t count;
  std::uint32_t time;
  std::uint64_t serial;
};

using WindowSet = std::set<HWND>;

// Key names: code to name, primary name to code, alternative name to code.
extern std::map<int, WString> key_name_by_code;
extern std::map<WString, int> key_code_by_name;
extern std::map<WString, int> key_code_by_alias;

// Host dialogs and toolbars.
extern WindowSet hidden_dialogs;
extern WindowSet hidden_toolbars;
extern WindowSet ignored_dialogs;
extern WindowSet ignored_toolbars;

// The titles of the host's trays in its language (hosts before 16, whose trays are dialogs).
extern std::vector<WString> tray_titles;

// Host menu commands by key combination.
extern AcceleratorTable accelerator_table;

extern WindowSet hidden_trays;
extern WindowSet hidden_sliders;

// Deferred observer events and ORVEN::Timer records, by Windows timer id.
extern std::map<UINT_PTR, PendingPost> pending_posts;
extern std::map<UINT_PTR, TimerRecord> timer_table;

}  // namespace orven
