// Documented Windows behaviour that Wine (the only real Win32 we can run) does not follow, so it
// cannot live in the portable checks.
#include <gtest/gtest.h>
#include <winsim/windows.h>

#include <string>

namespace {

struct Conversion {
  const char* what;
  DWORD flags;
  bool default_char;
  DWORD error;
};

class WideToUtf8Refusals : public testing::TestWithParam<Conversion> {};

TEST_P(WideToUtf8Refusals, FailWithTheDocumentedError) {
  const Conversion& c = GetParam();
  char out[8];
  const char default_char = '?';
  SetLastError(0);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, c.flags, u"a", 1, out, 8, c.default_char ? &default_char : nullptr,
                                nullptr),
            0);
  EXPECT_EQ(GetLastError(), c.error);
}

INSTANTIATE_TEST_SUITE_P(Utf8, WideToUtf8Refusals,
                         testing::Values(Conversion{"a default character", 0, true, ERROR_INVALID_PARAMETER},
                                         Conversion{"WC_COMPOSITECHECK", 0x200, false, ERROR_INVALID_FLAGS}));

TEST(Utf8, MultiByteFlagsOtherThanErrInvalidCharsAreRefused) {
  char16_t out[8];
  SetLastError(0);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 1 /* MB_PRECOMPOSED */, "a", 1, out, 8), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
}

// One U+FFFD per maximal subpart of an ill-formed sequence, as Unicode recommends.
TEST(Utf8, IllFormedSequencesGiveOneReplacementPerMaximalSubpart) {
  struct Case {
    std::string input;
    std::u16string expected;
  };
  const Case cases[] = {
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xF0\x9F\x98"
       "a",
       u"\uFFFDa"},  // a cut four-byte form
  };
  for (const Case& c : cases) {
    char16_t out[8];
    int n = MultiByteToWideChar(CP_UTF8, 0, c.input.data(), static_cast<int>(c.input.size()), out, 8);
    EXPECT_EQ(std::u16string(out, n > 0 ? n : 0), c.expected);
  }
}

TEST(Windows, FindWindowDoesNotFindMessageOnlyWindows) {
  HWND hwnd = CreateWindowExW(0, u"Static", u"hidden post box", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                              nullptr);
  ASSERT_TRUE(hwnd);
  EXPECT_EQ(FindWindowW(u"Static", u"hidden post box"), nullptr);
  EXPECT_EQ(FindWindowExW(HWND_MESSAGE, nullptr, u"Static", u"hidden post box"), hwnd);
  EXPECT_EQ(GetParent(hwnd), nullptr);
  DestroyWindow(hwnd);
}

// GetVersionExW refuses a record of another size than the two version records (Wine does not).
TEST(Version, AnotherRecordSizeIsRefused) {
  OSVERSIONINFOW wrong{};
  wrong.dwOSVersionInfoSize = sizeof wrong - 4;
  SetLastError(0);
  EXPECT_EQ(FALSE, GetVersionExW(&wrong));
  EXPECT_EQ(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER), GetLastError());
}

}  // namespace
