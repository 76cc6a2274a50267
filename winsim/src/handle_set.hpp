// Handles of one kind of object that the simulation hands out (icons, processes): each kind from a range
// of its own, never reused, valid until closed. Thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_set>

namespace winsim::detail {

template <typename Handle>
class HandleSet {
 public:
  explicit HandleSet(std::uintptr_t first) : next_(first) {}

  Handle open() {
    std::lock_guard<std::mutex> lock(mutex_);
    auto handle = reinterpret_cast<Handle>(next_);
    next_ += 4;
    live_.insert(handle);
    return handle;
  }
  bool contains(Handle handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    return live_.count(handle) != 0;
  }
  bool close(Handle handle) {
    std::lock_guard<std::mutex> lock(mutex_);
    return live_.erase(handle) != 0;
  }
  std::size_t size() {
    std::lock_guard<std::mutex> lock(mutex_);
    return live_.size();
  }

 private:
  std::mutex mutex_;
  std::uintptr_t next_;
  std::unordered_set<Handle> live_;
};

}  // namespace winsim::detail
