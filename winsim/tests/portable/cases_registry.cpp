// Registry keys and values (win32-semantics 10): creating a path creates its missing keys, names are
// compared without case, values come back as stored, a small buffer gets ERROR_MORE_DATA and the size.
#include "portable/checks.hpp"
#include "portable/win32.hpp"

namespace {

// Every key here lives under this path in HKEY_CURRENT_USER, so the checks create "a\\b" below it
// and then reopen it by the same names in upper case.
const wstring kRoot = W("Software\\ORVEN portable checks");

// Reads a value into a four-byte DWORD and returns 0xFFFFFFFF when the call fails, the type is not
// REG_DWORD, or the stored size is not 4. The call's status is passed back through status, so a
// caller can test the error code apart from the value; for example, "absent" leaves
// ERROR_FILE_NOT_FOUND there.
DWORD query_dword(HKEY key, const char* name, LSTATUS& status) {
  DWORD value = 0, type = 0, size = sizeof value;
  status = RegQueryValueExW(key, W(name).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  return status == ERROR_SUCCESS && type == REG_DWORD && size == sizeof value ? value : 0xFFFFFFFF;
}

}  // namespace

Mismatches check_registry_keys() {
  Mismatches out;
  HKEY missing = nullptr;
  // Nothing in this file creates the "never created" path, so the open must fail and must not
  // create the key.
  expect(out,
         RegOpenKeyW(HKEY_CURRENT_USER, (kRoot + W("\\never created\\deeper")).c_str(), &missing) ==
             ERROR_FILE_NOT_FOUND,
         "opening a missing key fails with ERROR_FILE_NOT_FOUND");

  HKEY created = nullptr;
  // On a first run both "a" and "b" are missing, and the one call must create both.
  LSTATUS status = RegCreateKeyW(HKEY_CURRENT_USER, (kRoot + W("\\a\\b")).c_str(), &created);
  expect(out, status == ERROR_SUCCESS && created != nullptr,
         "RegCreateKeyW creates the missing keys of a path");
  DWORD seven = 7;
  expect(out,
         RegSetValueExW(created, W("Count").c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&seven),
                        sizeof seven) == ERROR_SUCCESS,
         "RegSetValueExW stores a REG_DWORD");
  // The key is closed before it is reopened under different case, so that open is a new lookup by
  // name and does not reuse this handle.
  expect(out, RegCloseKey(created) == ERROR_SUCCESS, "RegCloseKey closes an open key");

  HKEY opened = nullptr;
  status = RegOpenKeyW(HKEY_CURRENT_USER, (kRoot + W("\\A\\B")).c_str(), &opened);
  expect(out, status == ERROR_SUCCESS, "key names are compared without case");
  // Without an open key, the value checks below would have nothing to query.
  if (status != ERROR_SUCCESS) return out;
  expect(out, query_dword(opened, "COUNT", status) == 7 && status == ERROR_SUCCESS,
         "the value comes back as stored, its name compared without case");
  query_dword(opened, "absent", status);
  expect(out, status == ERROR_FILE_NOT_FOUND, "a missing value gives ERROR_FILE_NOT_FOUND");
  // A null data pointer with a size of 0 asks only for the stored size, which is 4 for the DWORD
  // written above.
  DWORD size = 0;
  expect(out,
         RegQueryValueExW(opened, W("Count").c_str(), nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS &&
             size == 4,
         "without a buffer the size is reported");
  // The two-byte buffer cannot hold the four-byte value, so the call must fail and rewrite size to
  // the 4 it needs.
  BYTE small[2] = {};
  size = sizeof small;
  expect(out,
         RegQueryValueExW(opened, W("Count").c_str(), nullptr, nullptr, small, &size) == ERROR_MORE_DATA &&
             size == 4,
         "a buffer too small gives ERROR_MORE_DATA and the size needed");
  RegCloseKey(opened);
  // Closing the predefined root handle is expected to report success.
  expect(out, RegCloseKey(HKEY_CURRENT_USER) == ERROR_SUCCESS, "closing a predefined key succeeds");
  return out;
}
