// TestHost's controls of system services: the registry as another program writes and reads it, the
// process's object counts and memory, and closing a handle (real Win32, on the simulation and on Windows
// alike), and, on the simulation only, the count of open registry keys, the monitors and the network
// adapters.
#include "test_host_system.hpp"
#include "core/bridge.hpp"
#include "system/registry_key.hpp"
#include "system_controls.hpp"

namespace {

using orven::protect;

// TestHost.set_registry_value(subkey, name, type, bytes): stores the bytes of a String as they are, with
// any type, in a key below HKEY_CURRENT_USER (created when missing); true when Windows stored them.
VALUE set_registry_value(VALUE, VALUE subkey, VALUE name, VALUE type, VALUE bytes) {
  orven::system::RegistryPath path{HKEY_CURRENT_USER, orven::to_wide_string(subkey).get(), {}};
  orven::WideBuffer value_name = orven::to_wide_string(name);
  DWORD value_type = orven::to_u32(type);
  VALUE data = protect([&]() { return rb_str_to_str(bytes); });
  orven::system::RegistryKey key = orven::system::RegistryKey::create(path);
  if (!key) return Qfalse;
  LSTATUS status =
      RegSetValueExW(key.get(), value_name.get(), 0, value_type,
                     reinterpret_cast<const BYTE*>(RSTRING_PTR(data)), static_cast<DWORD>(RSTRING_LEN(data)));
  RB_GC_GUARD(data);
  return orven::from_bool(status == ERROR_SUCCESS);
}

// TestHost.get_registry_value(subkey, name): [type, bytes] of a value below HKEY_CURRENT_USER as Windows
// stores it, or nil when there is none.
VALUE get_registry_value(VALUE, VALUE subkey, VALUE name) {
  orven::system::RegistryPath path{HKEY_CURRENT_USER, orven::to_wide_string(subkey).get(), {}};
  orven::WideBuffer value_name = orven::to_wide_string(name);
  orven::system::RegistryKey key = orven::system::RegistryKey::open(path);
  if (!key) return Qnil;
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(key.get(), value_name.get(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
    return Qnil;
  std::string bytes(size, '\0');
  if (RegQueryValueExW(key.get(), value_name.get(), nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()),
                       &size) != ERROR_SUCCESS) {
    return Qnil;
  }
  return protect([&]() { return rb_assoc_new(UINT2NUM(type), rb_str_new(bytes.data(), size)); });
}

VALUE open_registry_keys(VALUE) {
  return orven::from_u64(host::open_registry_keys());
}

// TestHost.object_counts: {kind => count} of the process's live objects, nil for a kind the system does
// not report (system_controls.hpp lists the kinds).
VALUE object_counts(VALUE) {
  std::vector<host::ObjectCount> counts = host::object_counts();
  return protect([&]() {
    VALUE hash = rb_hash_new();
    for (const host::ObjectCount& c : counts)
      rb_hash_aset(hash, ID2SYM(rb_intern(c.kind)), c.reported ? SIZET2NUM(c.count) : Qnil);
    return hash;
  });
}

// TestHost.resident_memory: the process's resident memory (working set) in bytes.
VALUE resident_memory(VALUE) {
  return orven::from_u64(host::resident_memory());
}

// TestHost.close_handle(handle): CloseHandle, as a script closes a handle it was given; true when Windows
// closed it.
VALUE close_handle(VALUE, VALUE handle) {
  return orven::from_bool(CloseHandle(reinterpret_cast<HANDLE>(orven::to_handle(handle))) == TRUE);
}

// An Array argument, or TypeError.
VALUE array_argument(VALUE value, const char* what) {
  if (!RB_TYPE_P(value, T_ARRAY)) orven::raise_type_error(std::string("expected an Array of ") + what);
  return value;
}

// TestHost.set_monitors([[left, top, right, bottom], ...]): the primary monitor first, at (0, 0).
VALUE set_monitors(VALUE, VALUE list) {
  array_argument(list, "monitor rectangles");
  std::vector<RECT> monitors;
  for (long i = 0; i < RARRAY_LEN(list); ++i) {
    VALUE rect = array_argument(rb_ary_entry(list, i), "monitor rectangles");
    if (RARRAY_LEN(rect) != 4) orven::raise_argument_error("a monitor is [left, top, right, bottom]");
    monitors.push_back(RECT{orven::to_i32(rb_ary_entry(rect, 0)), orven::to_i32(rb_ary_entry(rect, 1)),
                            orven::to_i32(rb_ary_entry(rect, 2)), orven::to_i32(rb_ary_entry(rect, 3))});
  }
  if (!host::set_monitors(monitors)) {
    orven::raise_argument_error("monitors need a primary at (0, 0) and no empty rectangle");
  }
  return Qnil;
}

// TestHost.set_adapters([[description, [byte, ...]], ...]): the network adapters, in order.
VALUE set_adapters(VALUE, VALUE list) {
  array_argument(list, "adapters");
  std::vector<host::Adapter> adapters;
  for (long i = 0; i < RARRAY_LEN(list); ++i) {
    VALUE entry = array_argument(rb_ary_entry(list, i), "adapters");
    if (RARRAY_LEN(entry) != 2) orven::raise_argument_error("an adapter is [description, address bytes]");
    VALUE description = protect([&]() { return rb_str_to_str(rb_ary_entry(entry, 0)); });
    VALUE bytes = array_argument(rb_ary_entry(entry, 1), "address bytes");
    host::Adapter adapter{std::string(RSTRING_PTR(description), RSTRING_LEN(description)), {}};
    for (long b = 0; b < RARRAY_LEN(bytes); ++b) {
      std::uint32_t byte = orven::to_u32(rb_ary_entry(bytes, b));
      if (byte > 0xFF) orven::raise_argument_error("an address byte is 0 to 255");
      adapter.address.push_back(static_cast<BYTE>(byte));
    }
    adapters.push_back(std::move(adapter));
  }
  if (!host::set_adapters(adapters)) orven::raise_argument_error("an address has at most 8 bytes");
  return Qnil;
}

}  // namespace

void init_test_host_system(VALUE test_host) {
  orven::define_module_function<set_registry_value>(test_host, "set_registry_value");
  orven::define_module_function<get_registry_value>(test_host, "get_registry_value");
  orven::define_module_function<open_registry_keys>(test_host, "open_registry_keys");
  orven::define_module_function<object_counts>(test_host, "object_counts");
  orven::define_module_function<resident_memory>(test_host, "resident_memory");
  orven::define_module_function<close_handle>(test_host, "close_handle");
  orven::define_module_function<set_monitors>(test_host, "set_monitors");
  orven::define_module_function<set_adapters>(test_host, "set_adapters");
}
