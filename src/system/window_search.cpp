// ORVEN::Window's listing and searching of windows. The enumeration procedures only read windows and
// append to the call's own list; nothing unwinds through EnumWindows: a failed append stops the
// enumeration and is raised afterwards.
#include "system/window_search.hpp"

#include <new>

#include "system/window_module.hpp"

namespace orven::system {

namespace {

// The class-name buffer is measured in WCHARs; GetClassNameW truncates a longer name, and the zero
// fill leaves an empty text when the read fails.
constexpr int kClassNameUnits = 256;

// Passed to the enumeration through its LPARAM; out_of_memory lets collected report a failed
// push_back after EnumWindows has returned.
struct Collection {
  std::vector<HWND> windows;
  bool out_of_memory = false;
};

BOOL CALLBACK collect(HWND hwnd, LPARAM param) {
  auto* collection = reinterpret_cast<Collection*>(param);
  try {
    collection->windows.push_back(hwnd);
    return TRUE;
  } catch (...) {
    // Any throw from push_back counts as running out of memory, and FALSE ends the enumeration
    // early.
    collection->out_of_memory = true;
    return FALSE;
  }
}

std::vector<HWND> collected(Collection& collection) {
  // The partial list is dropped; otherwise the windows are moved out, leaving the collection
  // empty.
  if (collection.out_of_memory) throw std::bad_alloc();
  return std::move(collection.windows);
}

// The window's text as the search reads it: the caption, or the class name.
std::vector<WCHAR> window_text(HWND hwnd, WindowText kind) {
  if (kind == WindowText::caption) return read_caption(hwnd);
  std::vector<WCHAR> name(kClassNameUnits, 0);
  GetClassNameW(hwnd, name.data(), kClassNameUnits);
  return name;
}

// Shared by both handle_list overloads; a std::set yields its handles in ascending order. A handle
// of 0x1A2B becomes the Integer 6699.
template <typename Windows>
VALUE list_of(const Windows& windows) {
  return protect([&]() {
    VALUE list = rb_ary_new_capa(static_cast<long>(windows.size()));
    for (HWND hwnd : windows)
      rb_ary_push(list, hwnd ? ULL2NUM(reinterpret_cast<std::uintptr_t>(hwnd)) : Qnil);
    return list;
  });
}

// The windows whose thread (thread true) or process matches `id`.
VALUE windows_of(DWORD id, bool thread) {
  // Only top-level windows are checked; a window gone since the listing reports 0 for its thread
  // and process.
  std::vector<HWND> all = top_level_windows();
  std::vector<HWND> matching;
  for (HWND hwnd : all) {
    DWORD process_id = 0;
    DWORD thread_id = GetWindowThreadProcessId(hwnd, &process_id);
    if ((thread ? thread_id : process_id) == id) matching.push_back(hwnd);
  }
  return handle_list(matching);
}

bool direct_child(HWND hwnd, HWND parent) {
  // GA_PARENT gives the true parent and never the owner, so only windows one level below `parent`
  // pass.
  return GetAncestor(hwnd, GA_PARENT) == parent;
}

// find_window_by_*(text, full_match = true, case_sensitive = true)
VALUE find_top_level(int argc, const VALUE* argv, WindowText kind) {
  check_argc(argc, 1, 3);
  WideBuffer text = to_wide_string(argv[0]);
  // An omitted argument counts as true, so full, case-sensitive matching is the default; to_bool
  // runs only on arguments that were given.
  TextMatch match{text.get(), kind, argc < 2 || to_bool(argv[1]), argc < 3 || to_bool(argv[2])};
  return from_handle_or_nil(first_match(top_level_windows(), match, [](HWND) { return true; }));
}

// find_child_window_by_*(h, text, all_descendants = false, full_match = true, case_sensitive = true)
VALUE find_child(int argc, const VALUE* argv, WindowText kind) {
  check_argc(argc, 2, 5);
  HWND parent = to_window(argv[0]);
  // The text goes into a wide buffer that first_match copies into its search, so the search's copy
  // outlives a released call.
  WideBuffer text = to_wide_string(argv[1]);
  bool all_descendants = argc >= 3 && to_bool(argv[2]);
  TextMatch match{text.get(), kind, argc < 4 || to_bool(argv[3]), argc < 5 || to_bool(argv[4])};
  // EnumChildWindows lists every descendant; the accept test keeps grandchildren only when
  // all_descendants is true.
  return from_handle_or_nil(first_match(child_windows(parent), match, [parent, all_descendants](HWND hwnd) {
    return all_descendants || direct_child(hwnd, parent);
  }));
}

}  // namespace

std::vector<WCHAR> read_caption(HWND hwnd) {
  int length = GetWindowTextLengthW(hwnd);
  // A failed or zero length still yields one unit, the terminator; a 5-unit caption gets 6 units.
  std::vector<WCHAR> caption(static_cast<std::size_t>(length > 0 ? length : 0) + 1, 0);
  GetWindowTextW(hwnd, caption.data(), static_cast<int>(caption.size()));
  return caption;
}

std::vector<WCHAR> window_caption(HWND hwnd) {
  if (!caption_waits(hwnd)) return read_caption(hwnd);
  return call_released([hwnd]() { return read_caption(hwnd); });
}

// Windows reads the stored caption of another process's window; its own windows get a message.
bool caption_waits(HWND hwnd) {
  DWORD process_id = 0;
  DWORD owner = GetWindowThreadProcessId(hwnd, &process_id);
  // An owner of 0 means the handle names no window, so reading its caption waits for nothing.
  return owner != 0 && owner != GetCurrentThreadId() && process_id == GetCurrentProcessId();
}

bool text_matches(HWND hwnd, const TextMatch& match) {
  std::vector<WCHAR> text = window_text(hwnd, match.kind);
  if (match.full_match) {
    return (match.case_sensitive ? StrCmpW(text.data(), match.text) : StrCmpIW(text.data(), match.text)) == 0;
  }
  // Given "Report - Draft", a window captioned "Draft" matches partially, while one captioned
  // "Draft 2" does not.
  return (match.case_sensitive ? StrStrW(match.text, text.data()) : StrStrIW(match.text, text.data())) !=
         nullptr;
}

std::vector<HWND> top_level_windows() {
  Collection collection;
  EnumWindows(collect, reinterpret_cast<LPARAM>(&collection));
  // The enumeration's own result is ignored; only the collected list and its memory failure decide
  // the outcome.
  return collected(collection);
}

std::vector<HWND> child_windows(HWND parent) {
  Collection collection;
  EnumChildWindows(parent, collect, reinterpret_cast<LPARAM>(&collection));
  return collected(collection);
}

VALUE handle_list(const std::vector<HWND>& windows) {
  return list_of(windows);
}

VALUE handle_list(const std::set<HWND>& windows) {
  return list_of(windows);
}

namespace window {

// The optional flag of the three listings (and the third argument of get_child_windows) changes nothing.
VALUE get_windows(int argc, const VALUE*, VALUE) {
  check_argc(argc, 0, 1);
  // argv is never read; check_argc only limits the count to at most one.
  return handle_list(top_level_windows());
}

VALUE get_process_windows(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 1, 2);
  return windows_of(to_u32(argv[0]), false);
}

VALUE get_thread_windows(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 1, 2);
  return windows_of(to_u32(argv[0]), true);
}

VALUE get_child_windows(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 1, 3);
  // The parent is converted before the flag, so a bad handle raises first.
  HWND parent = to_window(argv[0]);
  bool all_descendants = argc >= 2 && to_bool(argv[1]);
  std::vector<HWND> windows = child_windows(parent);
  if (!all_descendants) {
    std::vector<HWND> direct;
    for (HWND hwnd : windows) {
      if (direct_child(hwnd, parent)) direct.push_back(hwnd);
    }
    // swap puts the filtered list in place without copying.
    windows.swap(direct);
  }
  return handle_list(windows);
}

VALUE find_window_by_caption(int argc, const VALUE* argv, VALUE) {
  return find_top_level(argc, argv, WindowText::caption);
}

VALUE find_window_by_class_name(int argc, const VALUE* argv, VALUE) {
  return find_top_level(argc, argv, WindowText::class_name);
}

VALUE find_child_window_by_caption(int argc, const VALUE* argv, VALUE) {
  return find_child(argc, argv, WindowText::caption);
}

VALUE find_child_window_by_class_name(int argc, const VALUE* argv, VALUE) {
  return find_child(argc, argv, WindowText::class_name);
}

}  // namespace window

}  // namespace orven::system
