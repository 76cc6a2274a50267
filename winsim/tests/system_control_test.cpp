// The simulation's controls of system services: open registry keys, live objects, monitors and network
// adapters.
#include <gtest/gtest.h>
#include <winsim/control.h>
#include <winsim/iphlpapi.h>
#include <winsim/windows.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Creating a subkey raises the open-key count by one. Opening an empty subkey of a root must leave
// the count alone, so the two calls together add only one. Closing the created key once brings the
// count back to where it started. A second close of the same handle fails with
// ERROR_INVALID_HANDLE.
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
  // HKEY_DYN_DATA is a root the simulation refuses, so the open fails with ERROR_INVALID_HANDLE.
  EXPECT_EQ(ERROR_INVALID_HANDLE, RegOpenKeyW(HKEY_DYN_DATA, u"x", &key))
      << "a root the system does not have";
}

// This hook procedure only forwards each call to the next hook, so installing it in the hooks case
// changes nothing except the hook count.
LRESULT CALLBACK pass_on(int code, WPARAM wparam, LPARAM lparam) {
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// This thread body ends at once with exit code 0, so the thread test can wait on it without delay.
DWORD WINAPI return_at_once(LPVOID) {
  return 0;
}

// A well-formed one-entry icon file, its path: the header, an entry of 16 x 16 pixels and 32 bits whose
// 40 bytes start at offset 22, and there the start of a BITMAPINFOHEADER.
std::string icon_file() {
  std::string path = ::testing::TempDir() + "live_objects.ico";
  // The 23 listed bytes cover the 6-byte header, the 16-byte entry and the first field at offset
  // 22. The remaining 39 bytes are zero. That gives a 62-byte file whose entry size of 40 matches
  // the bytes from offset 22 to the end.
  unsigned char data[6 + 16 + 40] = {0,  0, 1,  0, 1, 0, 16, 16, 0, 0, 1, 0,
                                     32, 0, 40, 0, 0, 0, 22, 0,  0, 0, 40};
  // The file is opened in binary mode so the bytes are written exactly as listed.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(data, 1, sizeof data, file);
  std::fclose(file);
  return path;
}

// Each kind of object counts while it is held and no longer once it is given back.
TEST(SystemControl, LiveObjectsCountWhatIsHeld) {
  using Count = std::size_t winsim::LiveObjects::*;
  // Each row pairs a kind with a pointer to its LiveObjects counter. Its make and free functions
  // pass the object around as void*, so one loop can drive every kind.
  struct Case {
    const char* kind;
    Count count;
    std::function<void*()> make;
    std::function<void(void*)> free;
  };
  std::string icon_path = icon_file();
  // Each byte of the path becomes one char16_t, which keeps an ASCII temp path unchanged.
  std::u16string icon_name(icon_path.begin(), icon_path.end());
  // This window hosts the device-context and timer cases. It is created before any count is read,
  // so its own window is already part of the "windows" baseline.
  HWND window =
      CreateWindowExW(0, u"Static", nullptr, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  std::vector<Case> cases = {
      {"windows", &winsim::LiveObjects::windows,
       [] {
         return CreateWindowExW(0, u"Static", nullptr, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                nullptr);
       },
       [](void* h) { DestroyWindow(static_cast<HWND>(h)); }},
      {"brushes", &winsim::LiveObjects::brushes, [] { return CreateSolidBrush(RGB(1, 2, 3)); },
       [](void* h) { DeleteObject(h); }},
      {"icons", &winsim::LiveObjects::icons,
       [&] { return LoadImageW(nullptr, icon_name.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE); },
       [](void* h) { DestroyIcon(static_cast<HICON>(h)); }},
      {"device contexts", &winsim::LiveObjects::device_contexts, [&] { return GetDC(window); },
       [&](void* h) { ReleaseDC(window, static_cast<HDC>(h)); }},
      {"registry keys", &winsim::LiveObjects::registry_keys,
       [] {
         HKEY key = nullptr;
         // The key is deleted again in the free function, so no key is left behind for later runs
         // or for CountsOpenRegistryKeys.
         RegCreateKeyW(HKEY_CURRENT_USER, u"Software\\LiveObjects", &key);
         return key;
       },
       [](void* h) {
         RegCloseKey(static_cast<HKEY>(h));
         RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\LiveObjects");
       }},
      {"process handles", &winsim::LiveObjects::process_handles,
       [] { return OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, GetCurrentProcessId()); },
       [](void* h) { CloseHandle(h); }},
      {"timers", &winsim::LiveObjects::timers,
       [&] { return reinterpret_cast<void*>(SetTimer(window, 7, 100, nullptr)); },
       [&](void*) { KillTimer(window, 7); }},
      {"hooks", &winsim::LiveObjects::hooks,
       [] { return SetWindowsHookExW(WH_KEYBOARD, pass_on, nullptr, GetCurrentThreadId()); },
       [](void* h) { UnhookWindowsHookEx(static_cast<HHOOK>(h)); }},
  };
  // For each row the loop reads its counter through the member pointer before make, after make and
  // after free. The ASSERT ends the whole test at the first kind whose make returns null.
  for (const Case& c : cases) {
    std::size_t before = winsim::live_objects().*c.count;
    void* held = c.make();
    ASSERT_NE(nullptr, held) << c.kind;
    EXPECT_EQ(before + 1, winsim::live_objects().*c.count) << c.kind;
    c.free(held);
    EXPECT_EQ(before, winsim::live_objects().*c.count) << c.kind;
  }
  DestroyWindow(window);
  std::remove(icon_path.c_str());
}

// A thread object lives while its thread runs or a handle to it is open.
TEST(SystemControl, ThreadsCountWhileRunningOrHeld) {
  std::size_t before = winsim::live_objects().threads;
  // A suspended thread has not started yet, so this step counts the object created with the handle
  // rather than a running thread.
  HANDLE thread = CreateThread(nullptr, 0, return_at_once, nullptr, CREATE_SUSPENDED, nullptr);
  ASSERT_NE(nullptr, thread);
  EXPECT_EQ(before + 1, winsim::live_objects().threads);
  ResumeThread(thread);
  ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, INFINITE));
  EXPECT_EQ(before + 1, winsim::live_objects().threads) << "ended, with its handle open";
  CloseHandle(thread);
  // The ended thread lets go of its object on its way out, which may still be under way.
  for (int i = 0; i < 1000 && winsim::live_objects().threads != before; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(before, winsim::live_objects().threads);
}

// The system deletes a class's background brush when the class is unregistered.
TEST(SystemControl, UnregisteringAClassDeletesItsBrush) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = u"LiveObjectsBrushClass";
  // The brush is created before the baseline is read, so the drop of one can only come from
  // UnregisterClassW deleting it.
  wc.hbrBackground = CreateSolidBrush(RGB(4, 5, 6));
  std::size_t before = winsim::live_objects().brushes;
  ASSERT_NE(0, RegisterClassExW(&wc));
  ASSERT_TRUE(UnregisterClassW(wc.lpszClassName, nullptr));
  EXPECT_EQ(before - 1, winsim::live_objects().brushes);
  // GetObjectW returns 0 for the handle because the brush no longer exists.
  EXPECT_EQ(0, GetObjectW(wc.hbrBackground, 0, nullptr));
}

TEST(SystemControl, MonitorsMakeTheScreenAndTheVirtualScreen) {
  // The empty list, the primary monitor off the origin and the zero-width second monitor are all
  // refused. The default width of 1920 then shows that none of them applied.
  EXPECT_FALSE(winsim::set_monitors({}));
  EXPECT_FALSE(winsim::set_monitors({RECT{10, 0, 100, 100}})) << "the primary starts at (0, 0)";
  EXPECT_FALSE(winsim::set_monitors({RECT{0, 0, 100, 100}, RECT{100, 0, 100, 50}})) << "an empty monitor";
  EXPECT_EQ(1920, GetSystemMetrics(SM_CXSCREEN)) << "refused monitors change nothing";
  ASSERT_TRUE(winsim::set_monitors({RECT{0, 0, 1280, 1024}, RECT{-800, -100, 0, 500}}));
  EXPECT_EQ(1280, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(1024, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(-800, GetSystemMetrics(SM_XVIRTUALSCREEN));
  EXPECT_EQ(-100, GetSystemMetrics(SM_YVIRTUALSCREEN));
  // The virtual screen is the union of both monitors: x runs from -800 to 1280 (2080 wide) and y
  // from -100 to 1024 (1124 high).
  EXPECT_EQ(2080, GetSystemMetrics(SM_CXVIRTUALSCREEN));
  EXPECT_EQ(1124, GetSystemMetrics(SM_CYVIRTUALSCREEN));
  EXPECT_EQ(2, GetSystemMetrics(SM_CMONITORS));
  // This restores the single 1920 x 1080 monitor that other tests expect.
  ASSERT_TRUE(winsim::set_monitors({RECT{0, 0, 1920, 1080}}));
}

TEST(SystemControl, AdaptersAreListedInOrder) {
  // An address of 9 bytes is refused. With no adapters set, a size query reports ERROR_NO_DATA.
  EXPECT_FALSE(winsim::set_adapters({{"too long", std::vector<BYTE>(9, 1)}}));
  ULONG size = 0;
  EXPECT_EQ(static_cast<ULONG>(ERROR_NO_DATA), GetAdaptersInfo(nullptr, &size));
  ASSERT_TRUE(winsim::set_adapters({{"first", {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}}, {"second", {}}}));
  // Given a null buffer, the call reports overflow and sets size to one IP_ADAPTER_INFO per
  // adapter.
  ASSERT_EQ(static_cast<ULONG>(ERROR_BUFFER_OVERFLOW), GetAdaptersInfo(nullptr, &size));
  EXPECT_EQ(2 * sizeof(IP_ADAPTER_INFO), size);
  std::vector<IP_ADAPTER_INFO> buffer(2);
  ASSERT_EQ(static_cast<ULONG>(ERROR_SUCCESS), GetAdaptersInfo(buffer.data(), &size));
  EXPECT_STREQ("first", buffer[0].Description);
  EXPECT_EQ(6u, buffer[0].AddressLength);
  EXPECT_EQ(0, std::memcmp(buffer[0].Address, "\x00\x1A\x2B\x3C\x4D\x5E", 6));
  // The entries are chained through Next in the order they were given, and the last entry ends the
  // chain with null.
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
  // "<not opened>" marks a process that OpenProcess refuses, such as an ended one.
  if (!process) return u"<not opened>";
  WCHAR base[64] = {};
  // A null module asks for the executable's base name. The returned count n builds the string, so
  // a failed call yields an empty string.
  DWORD n = K32GetModuleBaseNameW(process, nullptr, base, 64);
  CloseHandle(process);
  return std::u16string(base, n);
}

TEST(SystemControl, LogicalProcessesOwnTheWindowsMadeWhileCurrent) {
  // add_process registers a logical process under this path and returns its id. The id must differ
  // from the real process id for the ownership checks to mean anything.
  DWORD other = winsim::add_process(u"C:\\Program Files\\Other App\\Other.exe");
  ASSERT_NE(other, GetCurrentProcessId());
  EXPECT_FALSE(winsim::set_thread_process(other + 1)) << "an unknown process";
  ASSERT_TRUE(winsim::set_thread_process(other));
  HWND theirs =
      CreateWindowExW(0, u"Static", u"theirs", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  // Passing 0 hands the thread back to its own process, so windows made after this belong to it
  // again.
  ASSERT_TRUE(winsim::set_thread_process(0));
  HWND ours =
      CreateWindowExW(0, u"Static", u"ours", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  DWORD pid = 0;
  // The window reports the other process as its owner but the calling thread as its thread, since
  // only the process was switched.
  EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(theirs, &pid));
  EXPECT_EQ(other, pid);
  GetWindowThreadProcessId(ours, &pid);
  EXPECT_EQ(GetCurrentProcessId(), pid);
  EXPECT_EQ(u"Other.exe", base_name_of(other));

  winsim::set_executable_path(u"C:\\Program Files\\Host\\Host.exe");
  EXPECT_EQ(u"Host.exe", base_name_of(GetCurrentProcessId()));
  // An empty path drops the override, so the real executable's name comes back.
  winsim::set_executable_path(u"");
  EXPECT_NE(u"Host.exe", base_name_of(GetCurrentProcessId())) << "the real executable again";

  // Ending the process destroys its windows and makes it unopenable. Ending the same id a second
  // time fails.
  EXPECT_TRUE(winsim::end_process(other));
  EXPECT_FALSE(IsWindow(theirs)) << "an ended process's windows go with it";
  EXPECT_TRUE(IsWindow(ours));
  EXPECT_EQ(u"<not opened>", base_name_of(other));
  EXPECT_FALSE(winsim::end_process(other));
  DestroyWindow(ours);
}

}  // namespace
