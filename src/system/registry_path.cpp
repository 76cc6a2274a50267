/*
 * Turns a script's registry path text into a root handle, a subkey and a value name, and builds
 * the host's settings-key prefix from its major version. Parsing first turns '/' into '\' while
 * counting names, then matches the first name against a fixed table of roots, then splits the rest
 * according to LastName.
 */
#include "system/registry_path.hpp"

#include <string>

namespace orven::system {
namespace {

struct RootName {
  const char* name;
  HKEY key;
};

const RootName kRoots[] = {
    {"hkey_classes_root", HKEY_CLASSES_ROOT},
    {"hkey_current_user", HKEY_CURRENT_USER},
    {"hkey_local_machine", HKEY_LOCAL_MACHINE},
    {"hkey_users", HKEY_USERS},
    {"hkey_performance_data", HKEY_PERFORMANCE_DATA},
    {"hkey_performance_text", HKEY_PERFORMANCE_TEXT},
    {"hkey_performance_nlstext", HKEY_PERFORMANCE_NLSTEXT},
    {"hkey_current_config", HKEY_CURRENT_CONFIG},
    {"hkey_dyn_data", HKEY_DYN_DATA},
    {"hkey_current_user_local_settings", HKEY_CURRENT_USER_LOCAL_SETTINGS},
};

// The names are ASCII: folding ASCII letters is the whole of their case-insensitive comparison.
bool equal_folded(const WString& text, const char* name) {
  std::size_t i = 0;
  for (; i < text.size() && name[i] != 0; ++i) {
    WCHAR c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<WCHAR>(c + ('a' - 'A'));
    if (c != static_cast<WCHAR>(name[i])) return false;
  }
  // Both strings must end together, so a name that is only a prefix of a root fails.
  return i == text.size() && name[i] == 0;
}

std::optional<HKEY> root_named(const WString& name) {
  for (const RootName& root : kRoots) {
    if (equal_folded(name, root.name)) return root.key;
  }
  return std::nullopt;
}

WString widen(const std::string& ascii) {
  return WString(ascii.begin(), ascii.end());
}

}  // namespace

std::optional<RegistryPath> parse_registry_path(const WCHAR* text, std::size_t length, LastName last) {
  if (length == 0) return std::nullopt;
  WString path(text, length);
  std::size_t names = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == 0) return std::nullopt;  // Windows would end the name there
    if (path[i] == '/') path[i] = '\\';
    if (path[i] == '\\') {
      // A separator at the start, or right after another separator, would make an empty name.
      if (i == 0 || path[i - 1] == '\\') return std::nullopt;
      ++names;
    } else if (i + 1 == path.size()) {
      // The last unit ends a name when it is not a separator, so "HKEY_USERS\A\B" counts three
      // names and "HKEY_USERS\A\" counts two.
      ++names;
    }
  }
  if (path.back() == '\\') path.pop_back();

  std::size_t first = path.find('\\');
  std::optional<HKEY> root = root_named(path.substr(0, first));
  if (!root) return std::nullopt;
  RegistryPath parsed{*root, WString(), WString()};
  // A root on its own gets an empty subkey and an empty value name.
  if (names < 2) return parsed;
  std::size_t final = path.rfind('\\');
  parsed.value_name = path.substr(final + 1);
  if (last == LastName::key) {
    parsed.subkey = path.substr(first + 1);
  } else if (names > 2) {
    parsed.subkey = path.substr(first + 1, final - first - 1);
  }
  return parsed;
}

WString host_settings_prefix(int major_version) {
  std::string version = std::to_string(major_version);
  if (major_version == 5) return widen("HKEY_CURRENT_USER\\Software\\Google\\Google SketchUp5\\");
  if (major_version >= 6 && major_version <= 8)
    return widen("HKEY_CURRENT_USER\\Software\\Google\\SketchUp" + version + "\\");
  // Every other version, zero and negative numbers included, takes this form, with the number
  // written right after "20".
  return widen("HKEY_CURRENT_USER\\Software\\SketchUp\\SketchUp 20" + version + "\\");
}

}  // namespace orven::system
