// Frame arithmetic, which depends on the simulated system metrics (Windows 10 at 96 DPI).
#include <gtest/gtest.h>
#include <winsim/windows.h>

namespace {

// One AdjustWindowRectEx call: its style, menu flag and extended style, and the rectangle it
// should give.
struct AdjustCase {
  DWORD style;
  BOOL menu;
  DWORD ex_style;
  RECT expected;  // for the client rect {0, 0, 0, 0}
};

class AdjustWindowRectExTest : public testing::TestWithParam<AdjustCase> {};

// Starting from an empty client rectangle, the result is the frame itself. The negated left and
// top are the frame widths on those sides; right and bottom are the widths on the other two.
TEST_P(AdjustWindowRectExTest, MatchesWindows10) {
  const AdjustCase& c = GetParam();
  RECT rect{0, 0, 0, 0};
  ASSERT_TRUE(AdjustWindowRectEx(&rect, c.style, c.menu, c.ex_style));
  EXPECT_EQ(rect.left, c.expected.left);
  EXPECT_EQ(rect.top, c.expected.top);
  EXPECT_EQ(rect.right, c.expected.right);
  EXPECT_EQ(rect.bottom, c.expected.bottom);
}

// Read the cases as frame widths. A sizing frame is 8 on each side, with a 23-pixel caption above,
// giving 31. A menu bar adds 20, giving 51. A caption without a sizing frame sits on a frame of 3,
// giving 26. WS_BORDER and a static edge add 1, and a client edge adds 2.
INSTANTIATE_TEST_SUITE_P(Frames, AdjustWindowRectExTest,
                         testing::Values(AdjustCase{WS_OVERLAPPEDWINDOW, FALSE, 0, {-8, -31, 8, 8}},
                                         AdjustCase{WS_OVERLAPPEDWINDOW, TRUE, 0, {-8, -51, 8, 8}},
                                         AdjustCase{WS_CAPTION | WS_SYSMENU, FALSE, 0, {-3, -26, 3, 3}},
                                         AdjustCase{WS_POPUP | WS_BORDER, FALSE, 0, {-1, -1, 1, 1}},
                                         AdjustCase{WS_POPUP, FALSE, 0, {0, 0, 0, 0}},
                                         AdjustCase{WS_CHILD, FALSE, 0, {0, 0, 0, 0}},
                                         AdjustCase{WS_CHILD, FALSE, WS_EX_CLIENTEDGE, {-2, -2, 2, 2}},
                                         AdjustCase{WS_POPUP, FALSE, WS_EX_STATICEDGE, {-1, -1, 1, 1}},
                                         AdjustCase{WS_CAPTION, FALSE, WS_EX_TOOLWINDOW, {-3, -26, 3, 3}}));

// The 300×200 window at (10, 20) loses 8 + 8 across and 31 + 8 down. That leaves a 284×161 client
// area whose screen origin is (10 + 8, 20 + 31) = (18, 51).
TEST(Geometry, ClientRectOfAFramedWindowLeavesTheFrame) {
  HWND hwnd = CreateWindowExW(0, u"Static", nullptr, WS_OVERLAPPEDWINDOW, 10, 20, 300, 200, nullptr, nullptr,
                              nullptr, nullptr);
  RECT client{};
  RECT window{};
  ASSERT_TRUE(GetClientRect(hwnd, &client));
  ASSERT_TRUE(GetWindowRect(hwnd, &window));
  EXPECT_EQ(client.right, 300 - 16);
  EXPECT_EQ(client.bottom, 200 - 39);
  EXPECT_EQ(window.left, 10);
  EXPECT_EQ(window.bottom, 220);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  EXPECT_EQ(origin.x, 18);
  EXPECT_EQ(origin.y, 51);
  DestroyWindow(hwnd);
}

// CW_USEDEFAULT puts the window at the left edge and makes it three quarters of the 1920×1080
// screen, that is 1440×810. A 1×1 request is raised to the minimum tracking size.
TEST(Geometry, OverlappedDefaultsAndTrackingLimits) {
  HWND hwnd = CreateWindowExW(0, u"Static", nullptr, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                              nullptr, nullptr, nullptr, nullptr);
  RECT window{};
  GetWindowRect(hwnd, &window);
  EXPECT_EQ(window.left, 0);
  EXPECT_EQ(window.right, 1920 * 3 / 4);
  EXPECT_EQ(window.bottom, 1080 * 3 / 4);
  DestroyWindow(hwnd);
  hwnd = CreateWindowExW(0, u"Static", nullptr, WS_OVERLAPPEDWINDOW, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                         nullptr);
  GetWindowRect(hwnd, &window);
  EXPECT_EQ(window.right, 136);  // SM_CXMINTRACK
  EXPECT_EQ(window.bottom, 39);  // SM_CYMINTRACK
  DestroyWindow(hwnd);
}

}  // namespace

// The simulation creates no menus, but a top-level window's menu slot set at creation shows the frame
// arithmetic of a menu bar: one row of SM_CYMENU, given back to the client area when SetMenu removes it.
TEST(Geometry, MenuBarTakesOneRowOfTheClientArea) {
  // The handle given at creation fills the top-level window's menu slot. The menu bar takes 20
  // more pixels, so the client height is 200 − 39 − 20 = 141.
  HWND hwnd = CreateWindowExW(0, u"Static", nullptr, WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                              reinterpret_cast<HMENU>(0x5000), nullptr, nullptr);
  RECT client{};
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.bottom, 200 - 39 - 20);
  EXPECT_EQ(GetMenu(hwnd), reinterpret_cast<HMENU>(0x5000));
  EXPECT_TRUE(DrawMenuBar(hwnd));
  // Removing the menu gives those 20 pixels back, and the client origin moves up from 51 to 31.
  ASSERT_TRUE(SetMenu(hwnd, nullptr));
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.bottom, 200 - 39);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  EXPECT_EQ(origin.y, 31);
  DestroyWindow(hwnd);
}
