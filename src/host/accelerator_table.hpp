// The accelerator table: the host's menu shortcuts as key combinations mapped to the commands of its
// menu bar, so that they keep working while the menu bar is off the main window. Interpreter thread
// only (the main-window procedure and the keyboard hook both run there).
#pragma once

#include <cstdint>

#include "platform.hpp"

namespace orven::host {

// Replaces the table's content with the host's shortcuts (Sketchup.get_shortcuts, translated back to
// English through the "@strings" of a new LanguageHandler) whose menu paths the menu bar captured at
// set-up holds. Called from a window procedure, so nothing escapes: a Ruby error is reported and leaves
// the table empty.
void rebuild_accelerator_table() noexcept;
// Empties the table (at detach).
void clear_accelerator_table() noexcept;

// The command of a key combination; false when the table has none.
bool find_accelerator(bool control, bool alt, bool shift, std::int32_t virtual_key, std::uint64_t& command);

}  // namespace orven::host
