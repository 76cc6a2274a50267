/*
 * Dispatches messages until ms milliseconds pass, sleeping between batches.
 */
#include "pump.hpp"

namespace host {

void pump(std::uint32_t ms) {
  const ULONGLONG deadline = GetTickCount64() + ms;
  for (;;) {
    dispatch_waiting_messages();
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return;
    // Wakes on any new input or when the remaining time runs out.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
  }
}

}  // namespace host
