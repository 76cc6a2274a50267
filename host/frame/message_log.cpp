#include "message_log.hpp"

#include <map>
#include <mutex>

namespace host {

namespace {
std::mutex log_mutex;
std::map<HWND, std::vector<ReceivedMessage>> log_by_window;
}  // namespace

void record_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  std::lock_guard<std::mutex> lock(log_mutex);
  log_by_window[window].push_back({message, wparam, lparam});
}

std::vector<ReceivedMessage> received_messages(HWND window) {
  std::lock_guard<std::mutex> lock(log_mutex);
  auto found = log_by_window.find(window);
  return found == log_by_window.end() ? std::vector<ReceivedMessage>{} : found->second;
}

void clear_received_messages() {
  std::lock_guard<std::mutex> lock(log_mutex);
  log_by_window.clear();
}

}  // namespace host
