/*
 * Removes and dispatches every message queued for the calling thread, never waiting.
 */
#include "pump.hpp"

namespace host {

void dispatch_waiting_messages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace host
