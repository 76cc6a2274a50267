// UTF-8 conversion and string functions (win32-semantics 12.1, 12.2).
#include <cstdio>
#include <vector>

#include "portable/recorder.hpp"

namespace {

// Writes each byte as two upper-case hex digits and a space for mismatch messages; for example,
// "ab" gives "61 62 ".
std::string bytes_of(const std::string& s) {
  std::string text;
  for (unsigned char c : s) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X ", c);
    text += buf;
  }
  return text;
}

// One WideCharToMultiByte case. The error is compared only when the expected result is 0. The
// bytes are compared only when both the result and the capacity are non-zero.
struct ToUtf8 {
  const char* what;
  std::vector<WCHAR> input;
  int input_count;  // -1: NUL-terminated
  DWORD flags;
  int capacity;  // 0: size query
  int result;
  DWORD error;         // when result is 0
  std::string output;  // when result is not 0 and capacity is not 0
};

// Each row gives the name, the UTF-16 input, the count, the flags, the capacity, the expected
// result, the expected error and the expected bytes. With a count of -1 the terminator is counted,
// so {'a', 'b', 'c', 0} gives 4. With a count of 1, a pair keeps only its high surrogate and gives
// 3 bytes.
const ToUtf8 kToUtf8[] = {
    {"size query of a terminated string", {'a', 'b', 'c', 0}, -1, 0, 0, 4, 0, ""},
    {"ASCII", {'a', 'b', 'c'}, 3, 0, 16, 3, 0, "abc"},
    {"the terminator is converted with -1", {'a', 0}, -1, 0, 16, 2, 0, std::string("a\0", 2)},
    {"two-, three- and four-byte forms",
     {0xE9, 0x20AC, 0xD83D, 0xDE00},
     4,
     0,
     16,
     9,
     0,
     "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
    {"a lone high surrogate becomes U+FFFD",
     {0xD800, 'a'},
     2,
     0,
     16,
     4,
     0,
     "\xEF\xBF\xBD"
     "a"},
    {"a lone low surrogate becomes U+FFFD", {0xDC00}, 1, 0, 16, 3, 0, "\xEF\xBF\xBD"},
    {"a pair cut by the count", {0xD83D, 0xDE00}, 1, 0, 16, 3, 0, "\xEF\xBF\xBD"},
    {"WC_ERR_INVALID_CHARS refuses a lone surrogate",
     {0xD800},
     1,
     WC_ERR_INVALID_CHARS,
     16,
     0,
     ERROR_NO_UNICODE_TRANSLATION,
     ""},
    {"WC_ERR_INVALID_CHARS in a size query",
     {'a', 0xDC00},
     2,
     WC_ERR_INVALID_CHARS,
     0,
     0,
     ERROR_NO_UNICODE_TRANSLATION,
     ""},
    {"WC_ERR_INVALID_CHARS with valid text",
     {'a', 0xD83D, 0xDE00},
     3,
     WC_ERR_INVALID_CHARS,
     16,
     5,
     0,
     "a\xF0\x9F\x98\x80"},
    {"a buffer too small", {'a', 'b', 'c'}, 3, 0, 2, 0, ERROR_INSUFFICIENT_BUFFER, ""},
    {"no room for a two-byte form", {0xE9}, 1, 0, 1, 0, ERROR_INSUFFICIENT_BUFFER, ""},
    {"an empty count", {'a'}, 0, 0, 16, 0, ERROR_INVALID_PARAMETER, ""},
};

// The same layout for MultiByteToWideChar. Here the expected output is UTF-16 units.
struct FromUtf8 {
  const char* what;
  std::string input;
  int input_count;  // -1: NUL-terminated
  DWORD flags;
  int capacity;
  int result;
  DWORD error;
  std::vector<WCHAR> output;
};

// A count of 0 is expected to fail with ERROR_INVALID_PARAMETER rather than return an empty
// result. The overlong row expects one U+FFFD for each of its two bytes.
const FromUtf8 kFromUtf8[] = {
    {"size query of a terminated string", "h\xC3\xA9", -1, 0, 0, 3, 0, {}},
    {"two-, three- and four-byte forms",
     "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
     9,
     0,
     16,
     4,
     0,
     {0xE9, 0x20AC, 0xD83D, 0xDE00}},
    {"an invalid byte becomes U+FFFD",
     "a\xFF"
     "b",
     3,
     0,
     16,
     3,
     0,
     {'a', 0xFFFD, 'b'}},
    {"a cut sequence becomes one U+FFFD",
     "\xE2\x82"
     "a",
     3,
     0,
     16,
     2,
     0,
     {0xFFFD, 'a'}},
    {"an overlong form: two invalid bytes", "\xC0\x80", 2, 0, 16, 2, 0, {0xFFFD, 0xFFFD}},
    {"MB_ERR_INVALID_CHARS refuses an invalid byte",
     "a\xFF",
     2,
     MB_ERR_INVALID_CHARS,
     16,
     0,
     ERROR_NO_UNICODE_TRANSLATION,
     {}},
    {"a buffer too small", "abc", 3, 0, 2, 0, ERROR_INSUFFICIENT_BUFFER, {}},
    {"an empty count", "a", 0, 0, 16, 0, ERROR_INVALID_PARAMETER, {}},
};

// Formats v as an unsigned decimal number for mismatch messages.
std::string hexs(unsigned v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%u", v);
  return buf;
}

}  // namespace

Mismatches check_utf8_conversion() {
  Mismatches out;
  for (const ToUtf8& c : kToUtf8) {
    // No capacity in the table exceeds 16, so the 32-byte buffer always has room for what the call
    // may write.
    char buf[32] = {};
    // The last error is cleared so that the error read after the call comes from this call alone.
    SetLastError(0);
    // A capacity of 0 passes a null buffer, which is the size-query form.
    int result = WideCharToMultiByte(CP_UTF8, c.flags, c.input.data(), c.input_count,
                                     c.capacity ? buf : nullptr, c.capacity, nullptr, nullptr);
    DWORD error = GetLastError();
    // For example, "a buffer too small" offers 2 bytes for 3. It passes only with a result of 0
    // and ERROR_INSUFFICIENT_BUFFER, and its buffer is not compared.
    bool ok = result == c.result && (result != 0 || error == c.error) &&
              (result == 0 || c.capacity == 0 || std::string(buf, result) == c.output);
    expect(out, ok,
           std::string("WideCharToMultiByte: ") + c.what + ": got " + hexs(result) + " error " + hexs(error) +
               (result && c.capacity ? " bytes " + bytes_of(std::string(buf, result)) : ""));
  }
  for (const FromUtf8& c : kFromUtf8) {
    WCHAR buf[32] = {};
    SetLastError(0);
    int result = MultiByteToWideChar(CP_UTF8, c.flags, c.input.data(), c.input_count,
                                     c.capacity ? buf : nullptr, c.capacity);
    DWORD error = GetLastError();
    bool ok = result == c.result && (result != 0 || error == c.error) &&
              (result == 0 || c.capacity == 0 || std::vector<WCHAR>(buf, buf + result) == c.output);
    std::string units;
    // Units are listed only when a buffer was passed; a size query leaves buf untouched.
    for (int i = 0; i < result && c.capacity; ++i)
      units += " " + hexs(buf[i]);
    expect(out, ok,
           std::string("MultiByteToWideChar: ") + c.what + ": got " + hexs(result) + " error " + hexs(error) +
               units);
  }
  return out;
}

Mismatches check_string_functions() {
  Mismatches out;
  // n of 0 selects the whole-string functions. Only the sign of the result is compared.
  struct Compare {
    const char* a;
    const char* b;
    int n;  // 0: whole strings
    bool ignore_case;
    int sign;
  };
  // The expected signs place "a" before "B" and also before "A". Plain code-unit order would give
  // the opposite sign in both cases.
  const Compare compares[] = {
      {"abc", "abc", 0, false, 0},       {"abc", "abd", 0, false, -1},       {"abd", "abc", 0, false, 1},
      {"ab", "abc", 0, false, -1},       {"a", "B", 0, false, -1},           {"B", "a", 0, false, 1},
      {"a", "A", 0, false, -1},          {"abc", "ABC", 0, true, 0},         {"a", "B", 0, true, -1},
      {"abcdef", "abcxyz", 3, false, 0}, {"abcdef", "abcxyz", 4, false, -1}, {"ABCdef", "abcXYZ", 3, true, 0},
  };
  for (const Compare& c : compares) {
    wstring a = W(c.a);
    wstring b = W(c.b);
    int got =
        c.n ? (c.ignore_case ? StrCmpNIW(a.c_str(), b.c_str(), c.n) : StrCmpNW(a.c_str(), b.c_str(), c.n))
            : (c.ignore_case ? StrCmpIW(a.c_str(), b.c_str()) : StrCmpW(a.c_str(), b.c_str()));
    // The functions may return any magnitude, so the result is reduced to -1, 0 or 1 before
    // comparing.
    int sign = got < 0 ? -1 : got > 0 ? 1 : 0;
    expect(out, sign == c.sign,
           std::string("StrCmp") + (c.n ? "N" : "") + (c.ignore_case ? "I" : "") + "W(" + c.a + ", " + c.b +
               ") has sign " + std::to_string(sign));
  }
  struct Search {
    const char* haystack;
    const char* needle;
    bool ignore_case;
    int found_at;  // -1: NULL
  };
  // An empty needle is expected to give NULL, both with and without case.
  const Search searches[] = {
      {"hello world", "o w", false, 4}, {"abc", "", false, -1},     {"abc", "d", false, -1},
      {"Hello", "LL", true, 2},         {"Hello", "LL", false, -1}, {"abc", "", true, -1},
  };
  for (const Search& c : searches) {
    wstring hay = W(c.haystack);
    wstring needle = W(c.needle);
    PWSTR found =
        c.ignore_case ? StrStrIW(hay.c_str(), needle.c_str()) : StrStrW(hay.c_str(), needle.c_str());
    // The position is counted in units from the start of the haystack; -1 stands for NULL.
    int at = found ? static_cast<int>(found - hay.c_str()) : -1;
    expect(out, at == c.found_at,
           std::string(c.ignore_case ? "StrStrIW(" : "StrStrW(") + c.haystack + ", " + c.needle + ") at " +
               std::to_string(at));
  }
  // A null pointer is expected to have length 0.
  expect(out, lstrlenW(W("abc").c_str()) == 3 && lstrlenW(nullptr) == 0, "lstrlenW");
  return out;
}
