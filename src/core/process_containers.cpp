#include "core/process_containers.hpp"

namespace orven {

// Defined in one translation unit so that they are constructed in this order and destroyed in reverse.
std::map<int, WString> key_name_by_code;
std::map<WString, int> key_code_by_name;
std::map<WString, int> key_code_by_alias;
WindowSet hidden_dialogs;
WindowSet hidden_toolbars;
WindowSet ignored_dialogs;
WindowSet ignored_toolbars;
std::vector<WString> tray_titles;
AcceleratorTable accelerator_table;
WindowSet hidden_trays;
WindowSet hidden_sliders;
std::map<UINT_PTR, PendingPost> pending_posts;
std::map<UINT_PTR, TimerRecord> timer_table;

}  // namespace orven
