// GetAdaptersInfo (win32-semantics 12.10) over the adapters that tests set: the two-call protocol, and
// the list linked inside the caller's buffer.
#include <winsim/control.h>
#include <winsim/iphlpapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "state.hpp"

namespace winsim::detail {
namespace {

// One mutex guards the list: set_adapters replaces it whole and GetAdaptersInfo reads it, each
// under the lock, so a reader sees either the old list or the new one.
struct Adapters {
  std::mutex mutex;
  std::vector<NetworkAdapter> list;
};

Adapters& adapters() {
  static Adapters* a = new Adapters;  // never destroyed: usable during process exit
  return *a;
}

// Both strings go through snprintf with the field's size, so a longer text is cut and still ends
// with a terminator.
void set_address_string(IP_ADDR_STRING& entry, const char* address) {
  std::snprintf(entry.IpAddress.String, sizeof entry.IpAddress.String, "%s", address);
  std::snprintf(entry.IpMask.String, sizeof entry.IpMask.String, "%s", address);
}

void fill(IP_ADAPTER_INFO& info, const NetworkAdapter& adapter, DWORD index) {
  std::memset(&info, 0, sizeof info);
  info.ComboIndex = index;
  // The name is built from the 1-based index, zero-padded to twelve digits: index 3 ends in
  // 000000000003.
  std::snprintf(info.AdapterName, sizeof info.AdapterName, "{5A1D0000-0000-0000-0000-%012u}", index);
  std::snprintf(info.Description, sizeof info.Description, "%s", adapter.description.c_str());
  info.AddressLength = static_cast<UINT>(adapter.address.size());
  // set_adapters refuses any address longer than MAX_ADAPTER_ADDRESS_LENGTH, so the copy stays
  // inside Address.
  std::copy(adapter.address.begin(), adapter.address.end(), info.Address);
  info.Index = index;
  info.Type = MIB_IF_TYPE_ETHERNET;
  set_address_string(info.IpAddressList, "0.0.0.0");
  set_address_string(info.GatewayList, "0.0.0.0");
  set_address_string(info.DhcpServer, "");
  set_address_string(info.PrimaryWinsServer, "");
  set_address_string(info.SecondaryWinsServer, "");
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

bool winsim::set_adapters(const std::vector<NetworkAdapter>& list) {
  for (const NetworkAdapter& adapter : list) {
    // The check runs before the lock is taken, and a refusal leaves the previous list in place.
    if (adapter.address.size() > MAX_ADAPTER_ADDRESS_LENGTH) return false;
  }
  Adapters& a = adapters();
  std::lock_guard<std::mutex> lock(a.mutex);
  a.list = list;
  return true;
}

extern "C" ULONG WINAPI GetAdaptersInfo(PIP_ADAPTER_INFO AdapterInfo, PULONG SizePointer) {
  if (!SizePointer) return ERROR_INVALID_PARAMETER;
  Adapters& a = adapters();
  std::lock_guard<std::mutex> lock(a.mutex);
  if (a.list.empty()) return ERROR_NO_DATA;
  // Each adapter takes one whole structure: two adapters need 2 * sizeof(IP_ADAPTER_INFO).
  ULONG needed = static_cast<ULONG>(a.list.size() * sizeof(IP_ADAPTER_INFO));
  // A null buffer counts as too small, so the first call of the protocol learns the size and the
  // caller calls again with a buffer that large.
  if (!AdapterInfo || *SizePointer < needed) {
    *SizePointer = needed;
    return ERROR_BUFFER_OVERFLOW;
  }
  for (std::size_t i = 0; i < a.list.size(); ++i) {
    fill(AdapterInfo[i], a.list[i], static_cast<DWORD>(i + 1));
    // Next points at the following element of the caller's own buffer; the last element ends the
    // list with nullptr.
    AdapterInfo[i].Next = i + 1 < a.list.size() ? &AdapterInfo[i + 1] : nullptr;
  }
  return ERROR_SUCCESS;
}
