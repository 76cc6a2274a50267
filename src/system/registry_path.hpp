// Registry paths as scripts write them, with no interpreter involved: a root key name, then key names
// and perhaps a value name, separated by '\' or '/' ("HKEY_CURRENT_USER\Software\Vendor\Setting").
// Relative paths are read below the host's own settings key, whose location depends on its version.
#pragma once

#include <cstddef>
#include <optional>

#include "platform.hpp"

namespace orven::system {

struct RegistryPath {
  HKEY root;
  WString subkey;      // below the root, names joined by '\'; empty for the root itself
  WString value_name;  // empty for the key's default value
};

// What the last name of a path with two or more names stands for: a value of the key before it
// (read, write, delete), or a key (listing keys and values).
enum class LastName { value, key };

// Parses `length` UTF-16 units of `text`. Root names compare case-insensitively. Nothing for an empty
// text, an unknown root, a path that starts with a separator or has two in a row, or one that holds a
// NUL; one trailing separator is ignored.
std::optional<RegistryPath> parse_registry_path(const WCHAR* text, std::size_t length, LastName last);

// The host's settings key as a path with its trailing separator, for a host of `major_version`.
WString host_settings_prefix(int major_version);

}  // namespace orven::system
