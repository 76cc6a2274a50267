/*
 * Keeps, under one mutex, each window's received messages in arrival order and, for windows that
 * got WM_DESTROY, the procedure they had then. Readers get copies; clearing drops the messages but
 * keeps the destroy-time procedures.
 */
#include "message_log.hpp"

#include <map>
#include <mutex>

namespace host {

namespace {
std::mutex log_mutex;
std::map<HWND, std::vector<ReceivedMessage>> log_by_window;
std::map<HWND, LONG_PTR> procedure_by_destroyed_window;
}  // namespace

void record_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Read before the lock: GetWindowLongPtrW sends nothing, but the log must not be held across Win32.
  LONG_PTR procedure = message == WM_DESTROY ? GetWindowLongPtrW(window, GWLP_WNDPROC) : 0;
  std::lock_guard<std::mutex> lock(log_mutex);
  log_by_window[window].push_back({message, wparam, lparam});
  // A later WM_DESTROY for the same handle overwrites the earlier procedure.
  if (message == WM_DESTROY) procedure_by_destroyed_window[window] = procedure;
}

LONG_PTR procedure_at_destroy(HWND window) {
  std::lock_guard<std::mutex> lock(log_mutex);
  auto found = procedure_by_destroyed_window.find(window);
  return found == procedure_by_destroyed_window.end() ? 0 : found->second;
}

std::vector<ReceivedMessage> received_messages(HWND window) {
  std::lock_guard<std::mutex> lock(log_mutex);
  auto found = log_by_window.find(window);
  // An unknown window gives an empty list.
  return found == log_by_window.end() ? std::vector<ReceivedMessage>{} : found->second;
}

void clear_received_messages() {
  std::lock_guard<std::mutex> lock(log_mutex);
  log_by_window.clear();
}

}  // namespace host
