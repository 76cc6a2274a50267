// Portable Win32 checks. Each returns its mismatches: empty when the system under test (the
// simulation, or Windows/Wine) behaves as expected.
#pragma once

#include <string>
#include <vector>

using Mismatches = std::vector<std::string>;

// Pairs the name printed on failure with the function that runs one check; main runs each entry of
// all_checks in turn and counts an empty result as a pass.
struct Check {
  const char* name;
  // Takes no arguments, so a check builds the windows and hooks it needs itself; each returned
  // string describes one failed expectation.
  Mismatches (*run)();
};

// The list main walks in order; only the functions it holds are run, in the order it gives.
const std::vector<Check>& all_checks();

// One line per failed expectation, with its context.
void expect(Mismatches& out, bool ok, const std::string& what);

// The checks, one function per concern (defined in the seq_*.cpp and cases_*.cpp files).
Mismatches check_create_overlapped();
// check_create_child through check_system_close, like check_create_overlapped, begin with
// Recorder::fresh, which destroys windows of the current thread that the previous check left and
// drops its records and hook.
Mismatches check_create_child();
Mismatches check_create_aborted();
Mismatches check_destroy_tree();
Mismatches check_destroy_reentrant();
Mismatches check_system_close();
Mismatches check_style_changes();
Mismatches check_subclassing();
Mismatches check_text_messages();
Mismatches check_window_longs();
Mismatches check_posting_and_filters();
Mismatches check_position_followups();
Mismatches check_thread_timer();
Mismatches check_window_timers();
Mismatches check_timer_priority();
Mismatches check_timer_rearm_and_kill();
Mismatches check_send_to_other_thread();
Mismatches check_send_from_other_thread();
Mismatches check_send_with_timeout();
Mismatches check_message_wait();
Mismatches check_enumeration();
Mismatches check_relations();
Mismatches check_classes();
Mismatches check_frameless_geometry();
Mismatches check_utf8_conversion();
Mismatches check_string_functions();
// Expects SetFocus on a child to activate its top-level window first, and checks the active window
// as well as the focus.
Mismatches check_focus_changes();
Mismatches check_send_input_refusals();
Mismatches check_key_input();
Mismatches check_system_keys();
Mismatches check_key_state_codes();
Mismatches check_midi_output();
Mismatches check_keyboard_hooks();
Mismatches check_translation_in_a_hook();
Mismatches check_mouse_click();
Mismatches check_double_click();
Mismatches check_mouse_wheel();
Mismatches check_mouse_leave_and_capture();
Mismatches check_window_from_point();
Mismatches check_cursor();
Mismatches check_tab_control();
Mismatches check_menu_items();
Mismatches check_menu_item_text();
Mismatches check_menu_loop();
Mismatches check_show_state_queries();
Mismatches check_registry_keys();
Mismatches check_registry_values();
Mismatches check_environment_expansion();
Mismatches check_version();
Mismatches check_system_metrics();
Mismatches check_monitors();
Mismatches check_adapters();
Mismatches check_libraries();
Mismatches check_read_process_memory();
Mismatches check_threads_and_critical_sections();
Mismatches check_message_box();
Mismatches check_registered_messages();

// Position, show state, placement, painting, menu bar, class longs, layered windows, icons, processes.
Mismatches check_set_window_pos();
Mismatches check_show_child();
Mismatches check_show_states();
Mismatches check_enable_window();
Mismatches check_window_placement();
Mismatches check_activation();
Mismatches check_set_parent();
Mismatches check_menu_bar();
Mismatches check_painting();
Mismatches check_class_longs();
Mismatches check_layered_attributes();
Mismatches check_map_window_points();
Mismatches check_icons_from_files();
Mismatches check_process_names();
