// The registry (win32-semantics 10): trees of keys under the predefined roots, each key with typed
// values kept as bytes exactly as they were stored. Opened keys are handles of their own; a handle
// to a key that was deleted stays valid but every use of it reports ERROR_KEY_DELETED.
#include <winsim/control.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "text_util.hpp"

namespace winsim::detail {
namespace {

struct Value {
  wstring name;
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

struct Key {
  wstring name;
  Key* parent = nullptr;
  std::vector<std::shared_ptr<Key>> subkeys;  // sorted by name, case-insensitively
  std::vector<Value> values;                  // in creation order, as Windows lists them
  bool deleted = false;
};

bool name_less(const wstring& a, const wstring& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char16_t x, char16_t y) { return upper(x) < upper(y); });
}

struct Registry {
  std::mutex mutex;
  // The roots the simulated system has; the other predefined handles are refused as invalid.
  std::map<HKEY, std::shared_ptr<Key>> roots{{HKEY_CLASSES_ROOT, std::make_shared<Key>()},
                                             {HKEY_CURRENT_USER, std::make_shared<Key>()},
                                             {HKEY_LOCAL_MACHINE, std::make_shared<Key>()},
                                             {HKEY_USERS, std::make_shared<Key>()},
                                             {HKEY_CURRENT_CONFIG, std::make_shared<Key>()}};
  std::map<HKEY, std::shared_ptr<Key>> open;  // handles RegOpenKeyW and RegCreateKeyW returned
  std::uintptr_t next_handle = 0x100;
};

Registry& registry() {
  static Registry* r = new Registry;  // never destroyed: usable during process exit
  return *r;
}

// The key a handle stands for, or the error to report.
LSTATUS resolve(Registry& r, HKEY handle, std::shared_ptr<Key>& key) {
  auto root = r.roots.find(handle);
  auto open = r.open.find(handle);
  if (root != r.roots.end()) {
    key = root->second;
  } else if (open != r.open.end()) {
    key = open->second;
  } else {
    return ERROR_INVALID_HANDLE;
  }
  return key->deleted ? ERROR_KEY_DELETED : ERROR_SUCCESS;
}

std::vector<wstring> split_path(const wstring& path) {
  std::vector<wstring> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(u'\\', start);
    if (end == wstring::npos) end = path.size();
    parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::vector<std::shared_ptr<Key>>::iterator find_subkey(Key& key, const wstring& name) {
  return std::find_if(key.subkeys.begin(), key.subkeys.end(),
                      [&](const std::shared_ptr<Key>& k) { return equal_ignore_case(k->name, name); });
}

std::vector<Value>::iterator find_value(Key& key, const wstring& name) {
  return std::find_if(key.values.begin(), key.values.end(),
                      [&](const Value& v) { return equal_ignore_case(v.name, name); });
}

// Walks `path` below `key`, creating the missing keys when `create` is set. An empty path is the key
// itself; an empty component names no key.
LSTATUS walk(std::shared_ptr<Key>& key, LPCWSTR path, bool create) {
  wstring text = to_wstring(path);
  if (text.empty()) return ERROR_SUCCESS;
  for (const wstring& part : split_path(text)) {
    if (part.empty()) return create ? ERROR_BAD_PATHNAME : ERROR_FILE_NOT_FOUND;
    auto it = find_subkey(*key, part);
    if (it == key->subkeys.end()) {
      if (!create) return ERROR_FILE_NOT_FOUND;
      auto child = std::make_shared<Key>();
      child->name = part;
      child->parent = key.get();
      auto at = std::lower_bound(key->subkeys.begin(), key->subkeys.end(), child,
                                 [](const auto& a, const auto& b) { return name_less(a->name, b->name); });
      it = key->subkeys.insert(at, child);
    }
    key = *it;
  }
  return ERROR_SUCCESS;
}

LSTATUS open_key(HKEY handle, LPCWSTR path, PHKEY result, bool create) {
  if (!result) return ERROR_INVALID_PARAMETER;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::shared_ptr<Key> key;
  if (LSTATUS status = resolve(r, handle, key)) return status;
  if (to_wstring(path).empty()) {
    // Documented: no subkey gives back the handle that was passed in.
    *result = handle;
    return ERROR_SUCCESS;
  }
  if (LSTATUS status = walk(key, path, create)) return status;
  HKEY opened = reinterpret_cast<HKEY>(r.next_handle);
  r.next_handle += 4;
  r.open.emplace(opened, key);
  *result = opened;
  return ERROR_SUCCESS;
}

// Copies `bytes` to a caller's buffer of *size bytes (none: a size query); *size becomes the count.
LSTATUS hand_out(const std::vector<BYTE>& bytes, LPBYTE data, LPDWORD size) {
  DWORD needed = static_cast<DWORD>(bytes.size());
  if (data && *size < needed) {
    *size = needed;
    return ERROR_MORE_DATA;
  }
  if (data && needed) std::memcpy(data, bytes.data(), needed);
  *size = needed;
  return ERROR_SUCCESS;
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

std::size_t winsim::open_registry_keys() {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.open.size();
}

extern "C" {

LSTATUS WINAPI RegOpenKeyW(HKEY hKey, LPCWSTR lpSubKey, PHKEY phkResult) {
  return open_key(hKey, lpSubKey, phkResult, false);
}

LSTATUS WINAPI RegCreateKeyW(HKEY hKey, LPCWSTR lpSubKey, PHKEY phkResult) {
  return open_key(hKey, lpSubKey, phkResult, true);
}

LSTATUS WINAPI RegCloseKey(HKEY hKey) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  if (r.roots.count(hKey)) return ERROR_SUCCESS;  // closing a predefined key does nothing
  return r.open.erase(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS WINAPI RegQueryValueExW(HKEY hKey, LPCWSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType,
                                LPBYTE lpData, LPDWORD lpcbData) {
  if (lpReserved || (lpData && !lpcbData)) return ERROR_INVALID_PARAMETER;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::shared_ptr<Key> key;
  if (LSTATUS status = resolve(r, hKey, key)) return status;
  auto value = find_value(*key, to_wstring(lpValueName));
  if (value == key->values.end()) return ERROR_FILE_NOT_FOUND;
  if (lpType) *lpType = value->type;
  if (!lpcbData) return ERROR_SUCCESS;
  return hand_out(value->data, lpData, lpcbData);
}

LSTATUS WINAPI RegQueryValueW(HKEY hKey, LPCWSTR lpSubKey, LPWSTR lpData, PLONG lpcbData) {
  if (lpData && !lpcbData) return ERROR_INVALID_PARAMETER;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::shared_ptr<Key> key;
  if (LSTATUS status = resolve(r, hKey, key)) return status;
  if (LSTATUS status = walk(key, lpSubKey, false)) return status;
  auto value = find_value(*key, wstring());
  // A key without a default value reads as the empty string.
  static const std::vector<BYTE> kEmpty(sizeof(WCHAR), 0);
  const std::vector<BYTE>& bytes = value == key->values.end() ? kEmpty : value->data;
  if (!lpcbData) return ERROR_SUCCESS;
  DWORD size = static_cast<DWORD>(std::max<LONG>(*lpcbData, 0));
  LSTATUS status = hand_out(bytes, reinterpret_cast<LPBYTE>(lpData), &size);
  *lpcbData = static_cast<LONG>(size);
  return status;
}

LSTATUS WINAPI RegSetValueExW(HKEY hKey, LPCWSTR lpValueName, DWORD Reserved, DWORD dwType,
                              const BYTE* lpData, DWORD cbData) {
  if (Reserved) return ERROR_INVALID_PARAMETER;
  if (!lpData && cbData) return ERROR_NOACCESS;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::shared_ptr<Key> key;
  if (LSTATUS status = resolve(r, hKey, key)) return status;
  wstring name = to_wstring(lpValueName);
  auto value = find_value(*key, name);
  if (value == key->values.end()) value = key->values.insert(key->values.end(), Value{name, REG_NONE, {}});
  value->type = dwType;
  value->data.assign(lpData, lpData + cbData);
  return ERROR_SUCCESS;
}

LSTATUS WINAPI RegDeleteValueW(HKEY hKey, LPCWSTR lpValueName) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::shared_ptr<Key> key;
  if (LSTATUS status = resolve(r, hKey, key)) return status;
  auto value = find_value(*key, to_wstring(lpValueName));
  if (value == key->values.end()) return ERROR_FILE_NOT_FOUND;
  key->values.erase(value);
  return ERROR_SUCCESS;
}

LSTATUS WINAPI RegDeleteKeyW(HKEY hKey, LPCWSTR lpSubKey) {
  if (!lpSubKey) return ERROR_INVALID_PARAMETER;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::shared_ptr<Key> key;
  if (LSTATUS status = resolve(r, hKey, key)) return status;
  if (LSTATUS status = walk(key, lpSubKey, false)) return status;
  // A root cannot be deleted, nor a key that still has subkeys.
  if (!key->parent || !key->subkeys.empty()) return ERROR_ACCESS_DENIED;
  Key& parent = *key->parent;
  parent.subkeys.erase(find_subkey(parent, key->name));
  key->deleted = true;
  key->parent = nullptr;
  return ERROR_SUCCESS;
}

LSTATUS WINAPI RegEnumKeyW(HKEY hKey, DWORD dwIndex, LPWSTR lpName, DWORD cchName) {
  if (!lpName) return ERROR_INVALID_PARAMETER;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::shared_ptr<Key> key;
  if (LSTATUS status = resolve(r, hKey, key)) return status;
  if (dwIndex >= key->subkeys.size()) return ERROR_NO_MORE_ITEMS;
  const wstring& name = key->subkeys[dwIndex]->name;
  if (name.size() + 1 > cchName) return ERROR_MORE_DATA;
  std::copy(name.begin(), name.end(), lpName);
  lpName[name.size()] = 0;
  return ERROR_SUCCESS;
}

LSTATUS WINAPI RegEnumValueW(HKEY hKey, DWORD dwIndex, LPWSTR lpValueName, LPDWORD lpcchValueName,
                             LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData) {
  if (!lpValueName || !lpcchValueName || lpReserved || (lpData && !lpcbData)) return ERROR_INVALID_PARAMETER;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::shared_ptr<Key> key;
  if (LSTATUS status = resolve(r, hKey, key)) return status;
  if (dwIndex >= key->values.size()) return ERROR_NO_MORE_ITEMS;
  const Value& value = key->values[dwIndex];
  if (lpType) *lpType = value.type;
  LSTATUS status = lpcbData ? hand_out(value.data, lpData, lpcbData) : ERROR_SUCCESS;
  if (value.name.size() + 1 > *lpcchValueName) return ERROR_MORE_DATA;
  if (status != ERROR_SUCCESS) return status;
  std::copy(value.name.begin(), value.name.end(), lpValueName);
  lpValueName[value.name.size()] = 0;
  *lpcchValueName = static_cast<DWORD>(value.name.size());
  return ERROR_SUCCESS;
}

}  // extern "C"
