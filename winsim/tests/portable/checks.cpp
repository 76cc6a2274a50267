/*
 * Holds the helpers shared by the checks and the table of every check. W widens ASCII text to wide
 * strings for the W calls, and expect adds a message to a Mismatches list only when a condition is
 * false. Each check builds its own Mismatches through expect and returns it, so an empty list
 * means every expectation held. all_checks pairs a short name with each check function in one
 * table, built once.
 */
#include "portable/checks.hpp"

#include "portable/win32.hpp"

// Copies each byte to one wide unit with no UTF-8 decoding, which is why every caller passes plain
// ASCII.
wstring W(const char* ascii) {
  return wstring(ascii, ascii + std::char_traits<char>::length(ascii));
}

// Only failures are recorded. The message is the sole trace of a failure, so it describes what was
// expected.
void expect(Mismatches& out, bool ok, const std::string& what) {
  if (!ok) out.push_back(what);
}

// The table is a function-local static, built on the first call and kept for the rest of the
// program, so the returned reference stays valid. Entries keep the order listed.
const std::vector<Check>& all_checks() {
  // Each name is the check function's name without "check_", and no two names repeat.
  static const std::vector<Check> checks = {
      {"create_overlapped", check_create_overlapped},
      {"create_child", check_create_child},
      {"create_aborted", check_create_aborted},
      {"destroy_tree", check_destroy_tree},
      {"destroy_reentrant", check_destroy_reentrant},
      {"system_close", check_system_close},
      {"style_changes", check_style_changes},
      {"subclassing", check_subclassing},
      {"text_messages", check_text_messages},
      {"window_longs", check_window_longs},
      {"posting_and_filters", check_posting_and_filters},
      {"position_followups", check_position_followups},
      {"thread_timer", check_thread_timer},
      {"window_timers", check_window_timers},
      {"timer_priority", check_timer_priority},
      {"timer_rearm_and_kill", check_timer_rearm_and_kill},
      {"send_to_other_thread", check_send_to_other_thread},
      {"send_from_other_thread", check_send_from_other_thread},
      {"send_with_timeout", check_send_with_timeout},
      {"message_wait", check_message_wait},
      {"enumeration", check_enumeration},
      {"relations", check_relations},
      {"classes", check_classes},
      {"frameless_geometry", check_frameless_geometry},
      {"utf8_conversion", check_utf8_conversion},
      {"string_functions", check_string_functions},
      {"focus_changes", check_focus_changes},
      {"send_input_refusals", check_send_input_refusals},
      {"key_input", check_key_input},
      {"system_keys", check_system_keys},
      {"key_state_codes", check_key_state_codes},
      {"midi_output", check_midi_output},
      {"keyboard_hooks", check_keyboard_hooks},
      {"translation_in_a_hook", check_translation_in_a_hook},
      {"mouse_click", check_mouse_click},
      {"double_click", check_double_click},
      {"mouse_wheel", check_mouse_wheel},
      {"mouse_leave_and_capture", check_mouse_leave_and_capture},
      {"window_from_point", check_window_from_point},
      {"cursor", check_cursor},
      {"tab_control", check_tab_control},
      {"menu_items", check_menu_items},
      {"menu_item_text", check_menu_item_text},
      {"menu_loop", check_menu_loop},
      {"show_state_queries", check_show_state_queries},
      {"registry_keys", check_registry_keys},
      {"registry_values", check_registry_values},
      {"environment_expansion", check_environment_expansion},
      {"version", check_version},
      {"system_metrics", check_system_metrics},
      {"monitors", check_monitors},
      {"adapters", check_adapters},
      {"libraries", check_libraries},
      {"set_window_pos", check_set_window_pos},
      {"show_child", check_show_child},
      {"show_states", check_show_states},
      {"enable_window", check_enable_window},
      {"window_placement", check_window_placement},
      {"activation", check_activation},
      {"set_parent", check_set_parent},
      {"menu_bar", check_menu_bar},
      {"painting", check_painting},
      {"class_longs", check_class_longs},
      {"layered_attributes", check_layered_attributes},
      {"map_window_points", check_map_window_points},
      {"icons_from_files", check_icons_from_files},
      {"process_names", check_process_names},
      {"read_process_memory", check_read_process_memory},
      {"threads_and_critical_sections", check_threads_and_critical_sections},
      {"message_box", check_message_box},
      {"registered_messages", check_registered_messages},
  };
  return checks;
}
