#include "system/registry_module.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "system/registry_key.hpp"
#include "system/registry_values.hpp"

namespace orven::system {
namespace {

// Registry names are at most 255 characters; value names at most 16383.
constexpr DWORD kKeyNameUnits = 256;
constexpr DWORD kValueNameUnits = 256;
constexpr DWORD kLongestValueNameUnits = 16384;
constexpr DWORD kValueDataBytes = 4096;

// The path of argv[0]: relative to the host's settings key unless argv[relative_at] is given and false.
std::optional<RegistryPath> path_argument(int argc, const VALUE* argv, int relative_at, LastName last) {
  std::size_t units = 0;
  WideBuffer path = to_wide_string(argv[0], units);
  if (argc > relative_at && !RTEST(argv[relative_at])) return parse_registry_path(path.get(), units, last);
  WString text = host_settings_prefix(host_api.major_version);
  text.append(path.get(), units);
  return parse_registry_path(text.data(), text.size(), last);
}

// Bytes that `query(data, size)` hands out: asked for their size first, then fetched, again with the
// new size should they have grown in between.
template <typename Query>
std::optional<std::vector<BYTE>> fetch(Query query) {
  DWORD size = 0;
  if (query(nullptr, size) != ERROR_SUCCESS) return std::nullopt;
  for (;;) {
    std::vector<BYTE> bytes(size);
    DWORD got = size;
    LSTATUS status = query(bytes.empty() ? nullptr : bytes.data(), got);
    if (status == ERROR_SUCCESS) {
      bytes.resize(std::min<DWORD>(got, size));
      return bytes;
    }
    if (status != ERROR_MORE_DATA) return std::nullopt;
    size = got;
  }
}

// The value `name` of `key`, or else the default value of its subkey `name`, read as REG_SZ.
std::optional<RegistryData> query_value(HKEY key, const WString& name) {
  DWORD type = REG_NONE;
  std::optional<std::vector<BYTE>> bytes = fetch([&](LPBYTE data, DWORD& size) {
    return RegQueryValueExW(key, name.c_str(), nullptr, &type, data, &size);
  });
  if (bytes) return RegistryData{type, std::move(*bytes)};
  bytes = fetch([&](LPBYTE data, DWORD& size) {
    LONG count = static_cast<LONG>(size);
    LSTATUS status = RegQueryValueW(key, name.c_str(), reinterpret_cast<LPWSTR>(data), &count);
    size = static_cast<DWORD>(count);
    return status;
  });
  if (bytes) return RegistryData{REG_SZ, std::move(*bytes)};
  return std::nullopt;
}

// read(path [, relative]) / get
VALUE read(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 1, 2);
  std::optional<RegistryPath> path = path_argument(argc, argv, 1, LastName::value);
  if (!path) return Qnil;
  std::optional<RegistryData> data;
  {
    RegistryKey key = RegistryKey::open(*path);
    if (!key) return Qnil;
    data = query_value(key.get(), path->value_name);
  }
  VALUE value = Qnil;
  if (data) ruby_value_of(*data, DwordAs::unsigned_value, value);
  return value;
}

// write(path, value [, relative]) / set. The value is converted before the key is created, so that a
// value that cannot be written leaves the registry as it was.
VALUE write(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 2, 3);
  std::optional<RegistryPath> path = path_argument(argc, argv, 2, LastName::value);
  if (!path) return Qnil;
  RegistryData data = registry_data_of(argv[1]);
  RegistryKey key = RegistryKey::create(*path);
  if (!key) return Qnil;
  LSTATUS status =
      RegSetValueExW(key.get(), path->value_name.c_str(), 0, data.type,
                     data.bytes.empty() ? nullptr : data.bytes.data(), static_cast<DWORD>(data.bytes.size()));
  return from_bool(status == ERROR_SUCCESS);
}

// delete(path [, relative]) / remove: the value, or else the subkey of that name (one without subkeys).
VALUE delete_value(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 1, 2);
  std::optional<RegistryPath> path = path_argument(argc, argv, 1, LastName::value);
  if (!path) return Qnil;
  RegistryKey key = RegistryKey::open(*path);
  if (!key) return Qnil;
  const WCHAR* name = path->value_name.c_str();
  if (RegDeleteValueW(key.get(), name) == ERROR_SUCCESS) return Qtrue;
  // An empty name names no subkey: deleting "" would mean the opened key itself.
  return from_bool(!path->value_name.empty() && RegDeleteKeyW(key.get(), name) == ERROR_SUCCESS);
}

// get_keys(path [, relative]): the names of the key's subkeys.
VALUE get_keys(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 1, 2);
  std::optional<RegistryPath> path = path_argument(argc, argv, 1, LastName::key);
  if (!path) return Qnil;
  VALUE names = protect([]() { return rb_ary_new(); });
  RegistryKey key = RegistryKey::open(*path);
  if (!key) return names;
  WCHAR name[kKeyNameUnits];
  for (DWORD index = 0;; ++index) {
    LSTATUS status = RegEnumKeyW(key.get(), index, name, kKeyNameUnits);
    if (status == ERROR_MORE_DATA) continue;
    if (status != ERROR_SUCCESS) break;  // no more items, or the key is gone
    VALUE text = from_wide_string(name);
    protect([&]() { return rb_ary_push(names, text); });
  }
  return names;
}

// get_values(path [, relative]): the key's values by name (nil for the default value). A name or data
// longer than the first buffers is read again with buffers of the size Windows reports, not left out.
VALUE get_values(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 1, 2);
  std::optional<RegistryPath> path = path_argument(argc, argv, 1, LastName::key);
  if (!path) return Qnil;
  VALUE values = protect([]() { return rb_hash_new(); });
  RegistryKey key = RegistryKey::open(*path);
  if (!key) return values;
  WString name(kValueNameUnits, 0);
  RegistryData data{REG_NONE, std::vector<BYTE>(kValueDataBytes)};
  for (DWORD index = 0;;) {
    DWORD name_units = static_cast<DWORD>(name.size());
    DWORD size = static_cast<DWORD>(data.bytes.size());
    LSTATUS status = RegEnumValueW(key.get(), index, name.data(), &name_units, nullptr, &data.type,
                                   data.bytes.data(), &size);
    if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA) break;  // no more items, or the key is gone
    if (status == ERROR_MORE_DATA) {
      if (size > data.bytes.size()) {
        data.bytes.resize(size);
        continue;
      }
      if (name.size() < kLongestValueNameUnits) {
        name.resize(kLongestValueNameUnits);
        continue;
      }
    }
    ++index;
    if (status != ERROR_SUCCESS) continue;  // changes size while it is read: left out
    RegistryData entry{data.type, std::vector<BYTE>(data.bytes.begin(), data.bytes.begin() + size)};
    VALUE value = Qnil;
    if (!ruby_value_of(entry, DwordAs::signed_value, value)) continue;
    VALUE label = from_wide_chars(name.data(), static_cast<int>(name_units));
    protect([&]() { return rb_hash_aset(values, label, value); });
  }
  return values;
}

}  // namespace

void init_registry(VALUE root) {
  VALUE m = protect([&]() { return rb_define_module_under(root, "Registry"); });
  define_module_function<read>(m, "read");
  define_module_function<read>(m, "get");
  define_module_function<write>(m, "write");
  define_module_function<write>(m, "set");
  define_module_function<delete_value>(m, "delete");
  define_module_function<delete_value>(m, "remove");
  define_module_function<get_keys>(m, "get_keys");
  define_module_function<get_values>(m, "get_values");
}

}  // namespace orven::system
