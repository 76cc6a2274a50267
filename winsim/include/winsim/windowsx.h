// Message-cracking helpers of windowsx.h.
#pragma once

#include <winsim/windef.h>

#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
