#include <algorithm>
#include <cstring>
#include <memory>

#include "core/bridge.hpp"
#include "system/system_modules.hpp"

namespace orven::system {
namespace {

// get_windows_version: major + minor / 10 as a Float (6.1 for Windows 7).
VALUE get_windows_version(VALUE) {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  GetVersionExW(&info);
  return from_double(static_cast<double>(info.dwMajorVersion) +
                     static_cast<double>(info.dwMinorVersion) * 0.1);
}

// get_metrics(index): GetSystemMetrics, 0 for an index Windows does not define.
VALUE get_metrics(VALUE, VALUE index) {
  return from_i32(GetSystemMetrics(to_i32(index)));
}

// "00:1A:2B:3C:4D:5E": each byte of the address as two upper-case hexadecimal digits.
std::string hardware_address(const IP_ADAPTER_INFO& adapter) {
  std::size_t length = std::min<std::size_t>(adapter.AddressLength, sizeof adapter.Address);
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < length; ++i) {
    if (i > 0) text += ':';
    text += kDigits[adapter.Address[i] >> 4];
    text += kDigits[adapter.Address[i] & 0xF];
  }
  return text;
}

// get_mac_addresses: adapter description => hardware address (a later adapter of the same description
// replaces an earlier one). The descriptions are the system's text, tagged UTF-8 as they are.
VALUE get_mac_addresses(VALUE) {
  VALUE addresses = protect([]() { return rb_hash_new(); });
  ULONG size = 0;
  if (GetAdaptersInfo(nullptr, &size) != ERROR_BUFFER_OVERFLOW) return addresses;
  // IP_ADAPTER_INFO units keep the records aligned.
  std::size_t count = (size + sizeof(IP_ADAPTER_INFO) - 1) / sizeof(IP_ADAPTER_INFO);
  std::unique_ptr<IP_ADAPTER_INFO[]> buffer(new IP_ADAPTER_INFO[count]);
  if (GetAdaptersInfo(buffer.get(), &size) != ERROR_SUCCESS) return addresses;
  for (const IP_ADAPTER_INFO* adapter = buffer.get(); adapter != nullptr; adapter = adapter->Next) {
    const char* description = adapter->Description;
    std::size_t description_length = strnlen(description, sizeof adapter->Description);
    std::string address = hardware_address(*adapter);
    protect([&]() {
      return rb_hash_aset(addresses, rb_utf8_str_new(description, static_cast<long>(description_length)),
                          rb_utf8_str_new(address.data(), static_cast<long>(address.size())));
    });
  }
  return addresses;
}

}  // namespace

void init_system(VALUE root) {
  VALUE m = protect([&]() { return rb_define_module_under(root, "System"); });
  define_module_function<get_windows_version>(m, "get_windows_version");
  define_module_function<get_metrics>(m, "get_metrics");
  define_module_function<get_mac_addresses>(m, "get_mac_addresses");
}

}  // namespace orven::system
