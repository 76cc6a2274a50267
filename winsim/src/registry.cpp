// The registry (win32-semantics 10): a tree of keys under the predefined roots, names compared without
// case, paths separated by backslashes, values stored verbatim with their type. Handles stay valid until
// RegCloseKey; closing a predefined root does nothing.
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "text_util.hpp"

using namespace winsim::detail;

namespace {

// Upper-cases each UTF-16 unit, so "Run" and "RUN" give the same map key; every subkey and value
// lookup goes through it.
wstring folded(const wstring& name) {
  wstring result = name;
  for (char16_t& c : result)
    c = upper(c);
  return result;
}

struct Value {
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

struct Key {
  // A null entry here means the key is missing, which lets open_key use operator[] and then test
  // the result.
  std::map<wstring, std::unique_ptr<Key>> subkeys;  // by folded name
  std::map<wstring, Value> values;                  // by folded name
};

struct Registry {
  std::mutex mutex;
  // Root keys are created empty the first time key_of names them.
  std::map<HKEY, Key> roots;
  // Several handles may point at the same Key; closing one leaves the others valid.
  std::map<HKEY, Key*> open;  // handles that RegOpenKeyW and RegCreateKeyW gave out
  // Bumped by 4 before each use, so the first handle given out is 0x1004.
  std::uintptr_t next_handle = 0x1000;
};

Registry& registry() {
  static Registry* instance = new Registry;  // never destroyed: usable during process exit
  return *instance;
}

// Treats every value between HKEY_CLASSES_ROOT and HKEY_CURRENT_CONFIG as a predefined root.
bool is_predefined(HKEY key) {
  auto value = reinterpret_cast<std::uintptr_t>(key);
  return value >= reinterpret_cast<std::uintptr_t>(HKEY_CLASSES_ROOT) &&
         value <= reinterpret_cast<std::uintptr_t>(HKEY_CURRENT_CONFIG);
}

Key* key_of(Registry& r, HKEY handle) {
  if (is_predefined(handle)) return &r.roots[handle];
  auto found = r.open.find(handle);
  return found == r.open.end() ? nullptr : found->second;
}

// The path's components; empty ones (a doubled or trailing separator) are skipped.
std::vector<wstring> components(LPCWSTR path) {
  // For example, "Software\\\\App\\" gives {"SOFTWARE", "APP"}. A null or empty path gives no
  // parts, so open_key returns a new handle to the parent key itself.
  std::vector<wstring> parts;
  wstring part;
  for (const WCHAR* p = path; p && *p; ++p) {
    if (*p == u'\\') {
      if (!part.empty()) parts.push_back(folded(part));
      part.clear();
    } else {
      part.push_back(*p);
    }
  }
  if (!part.empty()) parts.push_back(folded(part));
  return parts;
}

LSTATUS open_key(HKEY parent, LPCWSTR path, PHKEY result, bool create) {
  if (!result) return ERROR_INVALID_PARAMETER;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  Key* key = key_of(r, parent);
  if (!key) return ERROR_INVALID_HANDLE;
  for (const wstring& name : components(path)) {
    // operator[] inserts a null placeholder for a missing name; the erase below removes it, so a
    // failed open leaves the tree unchanged.
    auto& child = key->subkeys[name];
    if (!child) {
      if (!create) {
        key->subkeys.erase(name);
        return ERROR_FILE_NOT_FOUND;
      }
      child = std::make_unique<Key>();
    }
    key = child.get();
  }
  // Every successful call gives a new handle, even for a key that is already open.
  HKEY handle = reinterpret_cast<HKEY>(r.next_handle += 4);
  r.open[handle] = key;
  *result = handle;
  return ERROR_SUCCESS;
}

}  // namespace

extern "C" {

LSTATUS WINAPI RegOpenKeyW(HKEY hKey, LPCWSTR lpSubKey, PHKEY phkResult) {
  return open_key(hKey, lpSubKey, phkResult, false);
}

LSTATUS WINAPI RegCreateKeyW(HKEY hKey, LPCWSTR lpSubKey, PHKEY phkResult) {
  return open_key(hKey, lpSubKey, phkResult, true);
}

LSTATUS WINAPI RegCloseKey(HKEY hKey) {
  if (is_predefined(hKey)) return ERROR_SUCCESS;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.open.erase(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS WINAPI RegQueryValueExW(HKEY hKey, LPCWSTR lpValueName, LPDWORD, LPDWORD lpType, LPBYTE lpData,
                                LPDWORD lpcbData) {
  if (lpData && !lpcbData) return ERROR_INVALID_PARAMETER;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  Key* key = key_of(r, hKey);
  if (!key) return ERROR_INVALID_HANDLE;
  auto found = key->values.find(folded(to_wstring(lpValueName)));
  if (found == key->values.end()) return ERROR_FILE_NOT_FOUND;
  const Value& value = found->second;
  if (lpType) *lpType = value.type;
  // Without a size pointer only the type is reported.
  if (!lpcbData) return ERROR_SUCCESS;
  DWORD size = static_cast<DWORD>(value.data.size());
  DWORD room = *lpcbData;
  *lpcbData = size;
  if (!lpData) return ERROR_SUCCESS;
  if (room < size) return ERROR_MORE_DATA;
  std::copy(value.data.begin(), value.data.end(), lpData);
  return ERROR_SUCCESS;
}

LSTATUS WINAPI RegSetValueExW(HKEY hKey, LPCWSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData,
                              DWORD cbData) {
  // A null pointer with a size of 0 stores an empty value.
  if (!lpData && cbData != 0) return ERROR_NOACCESS;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  Key* key = key_of(r, hKey);
  if (!key) return ERROR_INVALID_HANDLE;
  // Creates the value or replaces both its type and its data.
  Value& value = key->values[folded(to_wstring(lpValueName))];
  value.type = dwType;
  value.data.assign(lpData, lpData + cbData);
  return ERROR_SUCCESS;
}
}
