// lstrlenW and the shlwapi comparisons (win32-semantics 12.1).
//
// StrCmpW on Windows is linguistic (CompareStringW with the user's locale). The simulation uses a
// culture-neutral approximation of it: units compare by class (punctuation and symbols, then
// digits, then letters and everything above ASCII) and by their upper-case form; only when that
// finds no difference does case decide, lower case first ("a" < "A" < "b"). The case-insensitive
// forms stop after the first step. StrStrW/StrStrIW are ordinal searches, as on Windows.
#include "text_util.hpp"

namespace winsim::detail {
namespace {

int char_class(char16_t c) {
  if (c >= u'0' && c <= u'9') return 1;
  if (c >= 0x80 || (upper(c) >= u'A' && upper(c) <= u'Z')) return 2;
  return 0;
}

int sign(long long v) {
  return v < 0 ? -1 : v > 0 ? 1 : 0;
}

// Compares at most `limit` units (negative: no limit) of two NUL-terminated strings.
int compare(LPCWSTR a, LPCWSTR b, long long limit, bool ignore_case) {
  if (!a) a = u"";
  if (!b) b = u"";
  int case_difference = 0;
  for (long long i = 0; limit < 0 || i < limit; ++i) {
    char16_t x = a[i];
    char16_t y = b[i];
    if (!x || !y) {
      if (x != y) return x ? 1 : -1;
      break;
    }
    if (int d = sign(char_class(x) - char_class(y))) return d;
    if (int d = sign(static_cast<long long>(upper(x)) - upper(y))) return d;
    if (!case_difference && x != y) case_difference = (x == upper(x)) ? 1 : -1;  // lower case sorts first
  }
  return ignore_case ? 0 : case_difference;
}

PWSTR find(PCWSTR haystack, PCWSTR needle, bool ignore_case) {
  if (!haystack || !needle || !*needle) return nullptr;
  auto same = [&](char16_t x, char16_t y) { return ignore_case ? upper(x) == upper(y) : x == y; };
  for (PCWSTR start = haystack; *start; ++start) {
    std::size_t i = 0;
    while (needle[i] && start[i] && same(start[i], needle[i]))
      ++i;
    if (!needle[i]) return const_cast<PWSTR>(start);
  }
  return nullptr;
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

int WINAPI lstrlenW(LPCWSTR lpString) {
  return static_cast<int>(length(lpString));
}

int WINAPI StrCmpW(PCWSTR psz1, PCWSTR psz2) {
  return compare(psz1, psz2, -1, false);
}
int WINAPI StrCmpIW(PCWSTR psz1, PCWSTR psz2) {
  return compare(psz1, psz2, -1, true);
}
int WINAPI StrCmpNW(PCWSTR psz1, PCWSTR psz2, int nChar) {
  return nChar <= 0 ? 0 : compare(psz1, psz2, nChar, false);
}
int WINAPI StrCmpNIW(PCWSTR psz1, PCWSTR psz2, int nChar) {
  return nChar <= 0 ? 0 : compare(psz1, psz2, nChar, true);
}
PWSTR WINAPI StrStrW(PCWSTR pszFirst, PCWSTR pszSrch) {
  return find(pszFirst, pszSrch, false);
}
PWSTR WINAPI StrStrIW(PCWSTR pszFirst, PCWSTR pszSrch) {
  return find(pszFirst, pszSrch, true);
}
}
