// What only the simulation has: the virtual clock and its control API, and the thread model.
#include <gtest/gtest.h>
#include <unistd.h>
#include <winsim/control.h>
#include <winsim/windows.h>

#include <thread>

namespace {

// A hidden 10×10 Static popup with no parent or owner, created on the calling thread.
HWND popup() {
  return CreateWindowExW(0, u"Static", nullptr, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

TEST(Control, ProcessIdIsTheHostPid) {
  EXPECT_EQ(GetCurrentProcessId(), static_cast<DWORD>(getpid()));
}

// GetTickCount64 reads the virtual clock, which moves only through advance_ms. GetTickCount gives
// its low 32 bits.
TEST(Control, TickCountFollowsTheVirtualClock) {
  std::uint64_t start = winsim::now_ms();
  EXPECT_EQ(GetTickCount64(), start);
  winsim::advance_ms(1234);
  EXPECT_EQ(GetTickCount64(), start + 1234);
  EXPECT_EQ(GetTickCount(), static_cast<DWORD>(start + 1234));
}

TEST(Control, TimersBecomeDueAsTheClockAdvances) {
  std::uint64_t due = 0;
  // Expects no timer to be pending when the test starts.
  ASSERT_FALSE(winsim::next_timer_due_ms(due));
  HWND hwnd = popup();
  std::uint64_t start = winsim::now_ms();
  SetTimer(hwnd, 1, 1, nullptr);  // raised to USER_TIMER_MINIMUM
  ASSERT_TRUE(winsim::next_timer_due_ms(due));
  EXPECT_EQ(due, start + USER_TIMER_MINIMUM);
  MSG msg;
  // Nothing is due until the clock has moved by the full USER_TIMER_MINIMUM.
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  winsim::advance_ms(USER_TIMER_MINIMUM);
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
  EXPECT_EQ(msg.time, GetTickCount());
  ASSERT_TRUE(winsim::next_timer_due_ms(due));
  EXPECT_EQ(due, winsim::now_ms() + USER_TIMER_MINIMUM);  // restarted at the retrieval
  DestroyWindow(hwnd);
  // Destroying the window kills its timers, so none is pending afterwards.
  EXPECT_FALSE(winsim::next_timer_due_ms(due));
}

// With only a 5000 ms thread timer pending, GetMessage moves the virtual clock straight to the due
// time instead of waiting, so the clock ends exactly 5000 ms on.
TEST(Control, GetMessageLetsVirtualTimePassToTheNextTimer) {
  std::uint64_t start = winsim::now_ms();
  UINT_PTR id = SetTimer(nullptr, 0, 5000, nullptr);
  MSG msg;
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
  EXPECT_EQ(msg.wParam, id);
  EXPECT_EQ(winsim::now_ms(), start + 5000);
  KillTimer(nullptr, id);
}

TEST(Control, GetMessageBlocksUntilAnotherThreadPosts) {
  DWORD me = GetCurrentThreadId();
  MSG msg;
  PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the queue exists before the worker posts
  std::thread worker([me] { PostThreadMessageW(me, WM_APP, 1, 2); });
  // Blocks until the worker's post arrives. A thread message carries no window.
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
  worker.join();
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP));
  EXPECT_EQ(msg.hwnd, nullptr);
}

// The quit, although posted first, is retrieved after the WM_APP posted later. GetMessage then
// answers FALSE, with the exit code 3 in wParam.
TEST(Control, QuitComesAfterPostedMessages) {
  PostQuitMessage(3);
  PostMessageW(nullptr, WM_APP, 0, 0);
  MSG msg;
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP));
  ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), FALSE);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 3u);
}

TEST(Control, AThreadsWindowsGoWithIt) {
  HWND hwnd = nullptr;
  // The window is created on a thread that ends at once. Its handle was handed out, but it no
  // longer names a window.
  std::thread([&] { hwnd = popup(); }).join();
  EXPECT_NE(hwnd, nullptr);
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST(Control, PredefinedCommonControlClassesExist) {
  WNDCLASSEXW wc{};
  for (LPCWSTR name : {u"SysTabControl32", u"msctls_statusbar32"})
    EXPECT_TRUE(GetClassInfoExW(nullptr, name, &wc));
}

// Procedures that destroy windows at awkward moments must leave a consistent window table.
LRESULT CALLBACK destroy_everything(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
  // Both destruction messages destroy the root and the first child again. This re-enters
  // DestroyWindow while an earlier call is still running.
  if (message == WM_DESTROY || message == WM_NCDESTROY) {
    if (HWND parent = GetAncestor(hwnd, GA_ROOT)) DestroyWindow(parent);
    if (HWND child = GetWindow(hwnd, GW_CHILD)) DestroyWindow(child);
  }
  return DefWindowProcW(hwnd, message, wp, lp);
}

TEST(Control, DestroyingWindowsFromTheirOwnDestructionIsSafe) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = destroy_everything;
  wc.lpszClassName = u"winsim_destroyer";
  ASSERT_TRUE(RegisterClassW(&wc));
  HWND top = CreateWindowExW(0, u"winsim_destroyer", nullptr, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                             nullptr, nullptr);
  HWND child = CreateWindowExW(0, u"winsim_destroyer", nullptr, WS_CHILD, 0, 0, 10, 10, top, nullptr, nullptr,
                               nullptr);
  HWND grandchild = CreateWindowExW(0, u"winsim_destroyer", nullptr, WS_CHILD, 0, 0, 10, 10, child, nullptr,
                                    nullptr, nullptr);
  HWND owned = CreateWindowExW(0, u"winsim_destroyer", nullptr, WS_POPUP, 0, 0, 10, 10, top, nullptr, nullptr,
                               nullptr);
  EXPECT_TRUE(DestroyWindow(child));  // its WM_DESTROY destroys the top-level window too
  // The owned popup goes too, destroyed along with its owner.
  for (HWND hwnd : {top, child, grandchild, owned})
    EXPECT_FALSE(IsWindow(hwnd));
  // As on Windows, unregistering a class fails while it still has windows, so success here shows
  // that none of the four remains.
  EXPECT_TRUE(UnregisterClassW(u"winsim_destroyer", nullptr));
}

}  // namespace
