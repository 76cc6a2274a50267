// shlwapi string subset.
#pragma once

#include <winsim/windef.h>

extern "C" {

int WINAPI StrCmpW(PCWSTR psz1, PCWSTR psz2);
int WINAPI StrCmpIW(PCWSTR psz1, PCWSTR psz2);
int WINAPI StrCmpNW(PCWSTR psz1, PCWSTR psz2, int nChar);
int WINAPI StrCmpNIW(PCWSTR psz1, PCWSTR psz2, int nChar);
PWSTR WINAPI StrStrW(PCWSTR pszFirst, PCWSTR pszSrch);
PWSTR WINAPI StrStrIW(PCWSTR pszFirst, PCWSTR pszSrch);
}
