// The registry: keys, values and their sizes, enumeration and deletion (win32-semantics 10). The checks
// work below a key of their own under HKEY_CURRENT_USER and remove it.
#include <cstring>

#include "portable/checks.hpp"
#include "portable/win32.hpp"

namespace {

const wstring kRoot = W("Software\\WinsimPortableChecks");

HKEY create(const wstring& path) {
  HKEY key = nullptr;
  return RegCreateKeyW(HKEY_CURRENT_USER, path.c_str(), &key) == ERROR_SUCCESS ? key : nullptr;
}

// Deletes the checks' key, deepest first.
void remove_tree(HKEY parent, const wstring& path) {
  HKEY key = nullptr;
  if (RegOpenKeyW(parent, path.c_str(), &key) != ERROR_SUCCESS) return;
  WCHAR name[256];
  while (RegEnumKeyW(key, 0, name, 256) == ERROR_SUCCESS)
    remove_tree(key, name);
  RegCloseKey(key);
  RegDeleteKeyW(parent, path.c_str());
}

std::string text(const wstring& w) {
  return std::string(w.begin(), w.end());
}

}  // namespace

Mismatches check_registry_keys() {
  Mismatches out;
  remove_tree(HKEY_CURRENT_USER, kRoot);
  HKEY deep = create(kRoot + W("\\b\\deep"));
  expect(out, deep != nullptr, "RegCreateKeyW creates the missing parents");
  HKEY a = create(kRoot + W("\\A"));
  HKEY c = create(kRoot + W("\\C"));
  HKEY root = nullptr;
  expect(out,
         RegOpenKeyW(HKEY_CURRENT_USER, W("software\\WINSIMPORTABLECHECKS").c_str(), &root) == ERROR_SUCCESS,
         "RegOpenKeyW compares names case-insensitively");
  HKEY same = nullptr;
  expect(out, RegOpenKeyW(root, W("").c_str(), &same) == ERROR_SUCCESS && same == root,
         "RegOpenKeyW of an empty subkey gives the key's own handle");
  HKEY missing = nullptr;
  expect(out, RegOpenKeyW(root, W("missing").c_str(), &missing) == ERROR_FILE_NOT_FOUND,
         "RegOpenKeyW of a missing key: ERROR_FILE_NOT_FOUND");

  std::string names;
  WCHAR name[256];
  for (DWORD i = 0; RegEnumKeyW(root, i, name, 256) == ERROR_SUCCESS; ++i)
    names += text(name) + " ";
  expect(out, names == "A b C ", "RegEnumKeyW lists subkeys sorted case-insensitively, got " + names);
  expect(out, RegEnumKeyW(root, 0, name, 1) == ERROR_MORE_DATA, "RegEnumKeyW into a buffer too small");
  expect(out, RegEnumKeyW(root, 3, name, 256) == ERROR_NO_MORE_ITEMS, "RegEnumKeyW beyond the last subkey");

  expect(out, RegDeleteKeyW(root, W("b").c_str()) != ERROR_SUCCESS,
         "RegDeleteKeyW of a key with subkeys fails");
  expect(out, RegDeleteKeyW(root, W("b\\deep").c_str()) == ERROR_SUCCESS, "RegDeleteKeyW of a leaf");
  DWORD size = 0;
  expect(out, RegQueryValueExW(deep, nullptr, nullptr, nullptr, nullptr, &size) == ERROR_KEY_DELETED,
         "a handle to a deleted key: ERROR_KEY_DELETED");
  expect(out, RegCloseKey(HKEY_CURRENT_USER) == ERROR_SUCCESS, "RegCloseKey of a predefined key");
  for (HKEY key : {deep, a, c, root})
    RegCloseKey(key);
  remove_tree(HKEY_CURRENT_USER, kRoot);
  HKEY gone = nullptr;
  expect(out, RegOpenKeyW(HKEY_CURRENT_USER, kRoot.c_str(), &gone) == ERROR_FILE_NOT_FOUND,
         "the key is removed");
  return out;
}

Mismatches check_registry_values() {
  Mismatches out;
  remove_tree(HKEY_CURRENT_USER, kRoot);
  HKEY key = create(kRoot);
  HKEY sub = create(kRoot + W("\\sub"));
  HKEY named = create(kRoot + W("\\named"));
  const WCHAR abc[] = {'a', 'b', 'c'};
  expect(out,
         RegSetValueExW(key, W("plain").c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(abc), 6) ==
             ERROR_SUCCESS,
         "RegSetValueExW of a REG_SZ without terminator");
  expect(out, RegSetValueExW(key, W("none").c_str(), 0, REG_NONE, nullptr, 0) == ERROR_SUCCESS,
         "RegSetValueExW of REG_NONE without data");
  const WCHAR text_default[] = {'d', 0};
  RegSetValueExW(named, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text_default), 4);

  DWORD type = 99;
  DWORD size = 0;
  expect(out,
         RegQueryValueExW(key, W("PLAIN").c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
             type == REG_SZ && size == 6,
         "RegQueryValueExW size query: type and size as stored, no terminator added");
  BYTE data[16] = {};
  size = 4;
  expect(
      out,
      RegQueryValueExW(key, W("plain").c_str(), nullptr, &type, data, &size) == ERROR_MORE_DATA && size == 6,
      "RegQueryValueExW into a buffer too small: ERROR_MORE_DATA and the size needed");
  size = sizeof data;
  expect(out,
         RegQueryValueExW(key, W("plain").c_str(), nullptr, &type, data, &size) == ERROR_SUCCESS &&
             size == 6 && std::memcmp(data, abc, 6) == 0,
         "RegQueryValueExW returns the data exactly as stored");
  size = 5;
  expect(out,
         RegQueryValueExW(key, W("none").c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
             type == REG_NONE && size == 0,
         "a REG_NONE value without data exists");
  expect(out,
         RegQueryValueExW(key, W("missing").c_str(), nullptr, &type, nullptr, &size) == ERROR_FILE_NOT_FOUND,
         "RegQueryValueExW of a missing value");

  WCHAR buffer[8] = {'x', 'x'};
  LONG count = sizeof buffer;
  expect(
      out,
      RegQueryValueW(key, W("sub").c_str(), buffer, &count) == ERROR_SUCCESS && count == 2 && buffer[0] == 0,
      "RegQueryValueW of a subkey without a default value: the empty string");
  count = sizeof buffer;
  expect(out,
         RegQueryValueW(key, W("named").c_str(), buffer, &count) == ERROR_SUCCESS && count == 4 &&
             buffer[0] == 'd',
         "RegQueryValueW reads the subkey's default value");
  count = sizeof buffer;
  expect(out, RegQueryValueW(key, W("missing").c_str(), buffer, &count) == ERROR_FILE_NOT_FOUND,
         "RegQueryValueW of a missing subkey");

  // Enumeration: names without terminator in the count; the order of values is not asserted.
  std::string seen;
  for (DWORD i = 0;; ++i) {
    WCHAR name[16];
    DWORD name_count = 16;
    size = sizeof data;
    LSTATUS status = RegEnumValueW(key, i, name, &name_count, nullptr, &type, data, &size);
    if (status == ERROR_NO_MORE_ITEMS) break;
    expect(out, status == ERROR_SUCCESS, "RegEnumValueW of value " + std::to_string(i));
    if (status != ERROR_SUCCESS) break;
    std::string value_name = text(wstring(name, name_count));
    expect(out, (value_name == "plain" && size == 6) || (value_name == "none" && size == 0),
           "RegEnumValueW lists " + value_name + " with its size");
    seen += value_name;
  }
  expect(out, seen.size() == 9, "RegEnumValueW lists both values, got " + seen);
  WCHAR small_name[2];
  DWORD small_count = 2;
  size = sizeof data;
  expect(out, RegEnumValueW(key, 0, small_name, &small_count, nullptr, &type, data, &size) == ERROR_MORE_DATA,
         "RegEnumValueW with a name buffer too small");
  expect(out, RegDeleteValueW(key, W("plain").c_str()) == ERROR_SUCCESS, "RegDeleteValueW");
  expect(out, RegDeleteValueW(key, W("plain").c_str()) == ERROR_FILE_NOT_FOUND,
         "RegDeleteValueW of a missing value");
  for (HKEY k : {named, sub, key})
    RegCloseKey(k);
  remove_tree(HKEY_CURRENT_USER, kRoot);
  return out;
}

Mismatches check_environment_expansion() {
  Mismatches out;
  WCHAR buffer[64];
  const wstring undefined = W("a%WINSIM_SURELY_UNDEFINED%b%");
  DWORD needed = ExpandEnvironmentStringsW(undefined.c_str(), buffer, 64);
  expect(out, needed == undefined.size() + 1 && wstring(buffer) == undefined,
         "an undefined name stays with its % signs; the count includes the terminator");
  expect(out, ExpandEnvironmentStringsW(undefined.c_str(), nullptr, 0) == needed, "a size query");
  expect(out, ExpandEnvironmentStringsW(undefined.c_str(), buffer, 3) == needed,
         "a buffer too small still gives the size needed");
  DWORD upper = ExpandEnvironmentStringsW(W("%PATH%").c_str(), nullptr, 0);
  DWORD lower = ExpandEnvironmentStringsW(W("%path%").c_str(), nullptr, 0);
  expect(out, upper > 7 && upper == lower, "names compare case-insensitively");
  return out;
}
