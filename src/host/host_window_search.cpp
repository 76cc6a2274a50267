// ORVEN::Sketchup's window searches: ORVEN::Window's matching, restricted to the windows of the host
// process. A partial search looks for the window's text within the given text, so a window with an
// empty text matches no partial search (as in ORVEN::Window's searches).
#include <vector>

#include "core/bridge.hpp"
#include "host/host_windows.hpp"
#include "host/sketchup_module.hpp"
#include "system/window_search.hpp"

namespace orven::host {

namespace {

using system::TextMatch;
using system::WindowText;

// find_window_by_*(text, full_match = true, case_sensitive = true)
VALUE find_top_level(int argc, const VALUE* argv, WindowText kind) {
  check_argc(argc, 1, 3);
  WideBuffer text = to_wide_string(argv[0]);
  TextMatch match{text.get(), kind, argc < 2 || to_bool(argv[1]), argc < 3 || to_bool(argv[2])};
  return from_handle_or_nil(system::first_match(system::top_level_windows(), match, is_host_window));
}

// find_child_window_by_*(parent, text, all_descendants = false, full_match = true, case_sensitive = true)
VALUE find_child(int argc, const VALUE* argv, WindowText kind) {
  check_argc(argc, 2, 5);
  HWND parent = to_window(argv[0]);
  WideBuffer text = to_wide_string(argv[1]);
  bool all_descendants = argc >= 3 && to_bool(argv[2]);
  TextMatch match{text.get(), kind, argc < 4 || to_bool(argv[3]), argc < 5 || to_bool(argv[4])};
  if (!is_host_window(parent)) return Qnil;
  return from_handle_or_nil(
      system::first_match(system::child_windows(parent), match, [parent, all_descendants](HWND hwnd) {
        return is_host_window(hwnd) && (all_descendants || GetAncestor(hwnd, GA_PARENT) == parent);
      }));
}

}  // namespace

namespace methods {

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

}  // namespace methods

}  // namespace orven::host
