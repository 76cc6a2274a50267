// What the host's own window procedures received, per window, oldest first.
#pragma once

#include <vector>

#include "platform.hpp"

namespace host {

struct ReceivedMessage {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
};

void record_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
std::vector<ReceivedMessage> received_messages(HWND window);
void clear_received_messages();

// The procedure that `window` had (GWLP_WNDPROC) when its WM_DESTROY reached the host, or 0: tells
// whether whoever subclassed it had given it back by then.
LONG_PTR procedure_at_destroy(HWND window);

}  // namespace host
