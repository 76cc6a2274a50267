// The simulation's controls of system services: open registry keys, monitors and network adapters.
#include <gtest/gtest.h>
#include <winsim/control.h>
#include <winsim/iphlpapi.h>
#include <winsim/windows.h>

#include <cstring>
#include <vector>

namespace {

TEST(SystemControl, CountsOpenRegistryKeys) {
  std::size_t before = winsim::open_registry_keys();
  HKEY key = nullptr;
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyW(HKEY_CURRENT_USER, u"Software\\ControlTest", &key));
  HKEY same = nullptr;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyW(HKEY_CURRENT_USER, u"", &same));
  EXPECT_EQ(before + 1, winsim::open_registry_keys()) << "predefined keys are not counted";
  EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(key));
  EXPECT_EQ(ERROR_INVALID_HANDLE, RegCloseKey(key));
  EXPECT_EQ(before, winsim::open_registry_keys());
  EXPECT_EQ(ERROR_SUCCESS, RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\ControlTest"));
  EXPECT_EQ(ERROR_INVALID_HANDLE, RegOpenKeyW(HKEY_DYN_DATA, u"x", &key))
      << "a root the system does not have";
}

TEST(SystemControl, MonitorsMakeTheScreenAndTheVirtualScreen) {
  EXPECT_FALSE(winsim::set_monitors({}));
  EXPECT_FALSE(winsim::set_monitors({RECT{10, 0, 100, 100}})) << "the primary starts at (0, 0)";
  EXPECT_FALSE(winsim::set_monitors({RECT{0, 0, 100, 100}, RECT{100, 0, 100, 50}})) << "an empty monitor";
  EXPECT_EQ(1920, GetSystemMetrics(SM_CXSCREEN)) << "refused monitors change nothing";
  ASSERT_TRUE(winsim::set_monitors({RECT{0, 0, 1280, 1024}, RECT{-800, -100, 0, 500}}));
  EXPECT_EQ(1280, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(1024, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(-800, GetSystemMetrics(SM_XVIRTUALSCREEN));
  EXPECT_EQ(-100, GetSystemMetrics(SM_YVIRTUALSCREEN));
  EXPECT_EQ(2080, GetSystemMetrics(SM_CXVIRTUALSCREEN));
  EXPECT_EQ(1124, GetSystemMetrics(SM_CYVIRTUALSCREEN));
  EXPECT_EQ(2, GetSystemMetrics(SM_CMONITORS));
  ASSERT_TRUE(winsim::set_monitors({RECT{0, 0, 1920, 1080}}));
}

TEST(SystemControl, AdaptersAreListedInOrder) {
  EXPECT_FALSE(winsim::set_adapters({{"too long", std::vector<BYTE>(9, 1)}}));
  ULONG size = 0;
  EXPECT_EQ(static_cast<ULONG>(ERROR_NO_DATA), GetAdaptersInfo(nullptr, &size));
  ASSERT_TRUE(winsim::set_adapters({{"first", {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}}, {"second", {}}}));
  ASSERT_EQ(static_cast<ULONG>(ERROR_BUFFER_OVERFLOW), GetAdaptersInfo(nullptr, &size));
  EXPECT_EQ(2 * sizeof(IP_ADAPTER_INFO), size);
  std::vector<IP_ADAPTER_INFO> buffer(2);
  ASSERT_EQ(static_cast<ULONG>(ERROR_SUCCESS), GetAdaptersInfo(buffer.data(), &size));
  EXPECT_STREQ("first", buffer[0].Description);
  EXPECT_EQ(6u, buffer[0].AddressLength);
  EXPECT_EQ(0, std::memcmp(buffer[0].Address, "\x00\x1A\x2B\x3C\x4D\x5E", 6));
  EXPECT_EQ(&buffer[1], buffer[0].Next);
  EXPECT_STREQ("second", buffer[1].Description);
  EXPECT_EQ(0u, buffer[1].AddressLength);
  EXPECT_EQ(nullptr, buffer[1].Next);
  ASSERT_TRUE(winsim::set_adapters({}));
}

}  // namespace

namespace {

std::u16string base_name_of(DWORD pid) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
  if (!process) return u"<not opened>";
  WCHAR base[64] = {};
  DWORD n = K32GetModuleBaseNameW(process, nullptr, base, 64);
  CloseHandle(process);
  return std::u16string(base, n);
}

TEST(SystemControl, LogicalProcessesOwnTheWindowsMadeWhileCurrent) {
  DWORD other = winsim::add_process(u"C:\\Program Files\\Other App\\Other.exe");
  ASSERT_NE(other, GetCurrentProcessId());
  EXPECT_FALSE(winsim::set_thread_process(other + 1)) << "an unknown process";
  ASSERT_TRUE(winsim::set_thread_process(other));
  HWND theirs =
      CreateWindowExW(0, u"Static", u"theirs", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(winsim::set_thread_process(0));
  HWND ours =
      CreateWindowExW(0, u"Static", u"ours", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  DWORD pid = 0;
  EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(theirs, &pid));
  EXPECT_EQ(other, pid);
  GetWindowThreadProcessId(ours, &pid);
  EXPECT_EQ(GetCurrentProcessId(), pid);
  EXPECT_EQ(u"Other.exe", base_name_of(other));

  winsim::set_executable_path(u"C:\\Program Files\\Host\\Host.exe");
  EXPECT_EQ(u"Host.exe", base_name_of(GetCurrentProcessId()));
  winsim::set_executable_path(u"");
  EXPECT_NE(u"Host.exe", base_name_of(GetCurrentProcessId())) << "the real executable again";

  EXPECT_TRUE(winsim::end_process(other));
  EXPECT_FALSE(IsWindow(theirs)) << "an ended process's windows go with it";
  EXPECT_TRUE(IsWindow(ours));
  EXPECT_EQ(u"<not opened>", base_name_of(other));
  EXPECT_FALSE(winsim::end_process(other));
  DestroyWindow(ours);
}

}  // namespace
