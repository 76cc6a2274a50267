// An open registry key, closed when it goes out of scope: every way out of a method that opened one,
// a raised Ruby exception included, closes it.
#pragma once

#include <utility>

#include "platform.hpp"
#include "system/registry_path.hpp"

namespace orven::system {

class RegistryKey {
 public:
  // The key of `path` (its root and subkey), opened; empty when it cannot be opened.
  static RegistryKey open(const RegistryPath& path) { return RegistryKey(path, &RegOpenKeyW); }
  // The same, creating the key and its missing parents first.
  static RegistryKey create(const RegistryPath& path) { return RegistryKey(path, &RegCreateKeyW); }

  RegistryKey(RegistryKey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;
  RegistryKey& operator=(RegistryKey&&) = delete;
  ~RegistryKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }

  explicit operator bool() const { return key_ != nullptr; }
  HKEY get() const { return key_; }

 private:
  using Opener = LSTATUS(WINAPI*)(HKEY, LPCWSTR, PHKEY);
  RegistryKey(const RegistryPath& path, Opener opener) {
    HKEY key = nullptr;
    if (opener(path.root, path.subkey.c_str(), &key) == ERROR_SUCCESS) key_ = key;
  }

  HKEY key_ = nullptr;
};

}  // namespace orven::system
