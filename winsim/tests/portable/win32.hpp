// The portable checks use only Win32: the real headers under mingw-w64, the simulation's elsewhere.
#pragma once

#if defined(_WIN32)
#ifndef UNICODE
#define UNICODE  // MAKEINTATOM, WC_DIALOG: the wide forms, as the simulation declares them
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// These need windows.h first (the lean windows.h leaves mmsystem.h out).
#include <commctrl.h>
#include <mmsystem.h>
#include <psapi.h>
#include <shlwapi.h>
#else
#include <winsim/windows.h>
#endif

#include <string>

using wstring = std::basic_string<WCHAR>;

// Wide strings from ASCII, so that no L"" or u"" literal ties the checks to one WCHAR type.
wstring W(const char* ascii);
