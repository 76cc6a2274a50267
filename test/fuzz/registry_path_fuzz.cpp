// libFuzzer target of the registry path parser: whatever the UTF-16 units, the parser returns without a
// crash or a sanitizer report, and a path it accepts is well formed: no forward slash, no empty name, the
// two readings of the last name agree, and no subkey or value name without a key or value name before
// it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "system/registry_path.hpp"

namespace {

using orven::WString;
using orven::system::LastName;
using orven::system::parse_registry_path;
using orven::system::RegistryPath;

void check_names(const WString& names) {
  if (names.find('/') != WString::npos) std::abort();
  if (names.empty()) return;
  if (names.front() == '\\' || names.back() == '\\' || names.find(WString(2, '\\')) != WString::npos)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<WCHAR> text(size / sizeof(WCHAR));
  if (!text.empty()) std::memcpy(text.data(), data, text.size() * sizeof(WCHAR));
  std::optional<RegistryPath> value = parse_registry_path(text.data(), text.size(), LastName::value);
  std::optional<RegistryPath> key = parse_registry_path(text.data(), text.size(), LastName::key);
  if (value.has_value() != key.has_value()) std::abort();
  if (!value) return 0;
  if (value->root != key->root || value->value_name != key->value_name) std::abort();
  for (const RegistryPath* path : {&*value, &*key}) {
    check_names(path->subkey);
    check_names(path->value_name);
    if (path->value_name.find('\\') != WString::npos) std::abort();
  }
  // The key reading is the value reading's subkey followed by the value name.
  WString joined =
      value->subkey.empty() ? value->value_name : value->subkey + WCHAR('\\') + value->value_name;
  if (key->subkey != joined) std::abort();
  return 0;
}
