// The one place that knows which Win32 the library is built against: the real Windows headers in the
// Windows build, the simulation's declarations everywhere else. No other file of the library tests the
// platform.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <shlwapi.h>
// UTF-16 literal of the platform's WCHAR type.
#define ORVEN_WIDE(text) L##text
// A C function the shared object exports (an extension initialiser).
#define ORVEN_EXPORT extern "C" __declspec(dllexport)
// The library's entry: the .def file exports it under the initialisers' names, not under its own.
#define ORVEN_ENTRY extern "C"
#else
#include <winsim/windows.h>
#define ORVEN_WIDE(text) u##text
#define ORVEN_EXPORT extern "C" __attribute__((visibility("default")))
// Visible to the link step, whose version script exports it under the initialisers' names only.
#define ORVEN_ENTRY extern "C" __attribute__((visibility("default")))
#endif

#include <string>

// Layouts the library hands to Windows, asserted in both builds (x64).
static_assert(sizeof(POINT) == 8 && sizeof(RECT) == 16, "POINT and RECT");
static_assert(sizeof(MSG) == 48, "MSG");
static_assert(sizeof(INPUT) == 40, "INPUT");

namespace orven {
using WString = std::basic_string<WCHAR>;
}  // namespace orven
