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

}  // namespace host
