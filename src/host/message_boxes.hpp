// Message boxes shown on threads of their own (ORVEN::Sketchup.threaded_messagebox). A box's thread makes
// no call into the interpreter: once the box closes it queues its request and wakes the main window with
// a message of the library's own, and the main window's procedure starts the block in a new Ruby thread.
#pragma once

#include "platform.hpp"

namespace orven::host {

// At attach: the message-box lock, the block list (which pins the blocks of open boxes) and the wake-up
// message.
void create_message_box_state();
// At detach: forgets the blocks and the closed boxes not started yet; a box that closes later only
// releases its own request.
void clear_message_box_state() noexcept;

// Whether `message` is the wake-up message of closed boxes; the main window's procedure then calls
// start_closed_message_boxes and answers 0.
bool is_message_box_wake_up(UINT message);
void start_closed_message_boxes() noexcept;

}  // namespace orven::host
