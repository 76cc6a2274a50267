// kernel32 subset: loading and freeing libraries. The simulation loads real shared objects.
#pragma once

#include <winsim/windef.h>

extern "C" {

HMODULE WINAPI LoadLibraryW(LPCWSTR lpLibFileName);
BOOL WINAPI FreeLibrary(HMODULE hLibModule);
}
