// comctl32 subset: the tab control (SysTabControl32). Values and x64 layouts as in the Windows SDK.
#pragma once

#include <winsim/winuser.h>

// A u-prefixed literal is an array of char16_t, which is WCHAR here, so it converts straight to
// LPCWSTR for CreateWindowExW's class name.
#define WC_TABCONTROLW u"SysTabControl32"

#define ICC_BAR_CLASSES 0x00000004
#define ICC_TAB_CLASSES 0x00000008

// dwSize must be sizeof(INITCOMMONCONTROLSEX), 8, and dwICC ORs ICC_ bits such as ICC_TAB_CLASSES.
typedef struct tagINITCOMMONCONTROLSEX {
  DWORD dwSize;
  DWORD dwICC;
} INITCOMMONCONTROLSEX, *LPINITCOMMONCONTROLSEX;

// Common notification codes (WM_NOTIFY).
#define NM_FIRST (0U - 0U)
// The codes are unsigned and count down from a base: NM_FIRST is 0U, so NM_CLICK is 0xFFFFFFFE (-2
// as int) and NM_RCLICK 0xFFFFFFFB.
#define NM_CLICK (NM_FIRST - 2)
#define NM_RCLICK (NM_FIRST - 5)

// Tab control styles.
#define TCS_BUTTONS 0x0100
#define TCS_FOCUSONBUTTONDOWN 0x1000
#define TCS_FOCUSNEVER 0x8000

#define TCM_FIRST 0x1300
#define TCM_GETITEMCOUNT (TCM_FIRST + 4)
#define TCM_GETITEMW (TCM_FIRST + 60)
#define TCM_SETITEMW (TCM_FIRST + 61)
#define TCM_INSERTITEMA (TCM_FIRST + 7)
#define TCM_INSERTITEMW (TCM_FIRST + 62)
#define TCM_DELETEITEM (TCM_FIRST + 8)
#define TCM_DELETEALLITEMS (TCM_FIRST + 9)
#define TCM_GETITEMRECT (TCM_FIRST + 10)
#define TCM_GETCURSEL (TCM_FIRST + 11)
#define TCM_SETCURSEL (TCM_FIRST + 12)
#define TCM_HITTEST (TCM_FIRST + 13)
#define TCM_GETCURFOCUS (TCM_FIRST + 47)
#define TCM_SETCURFOCUS (TCM_FIRST + 48)
#define TCM_HIGHLIGHTITEM (TCM_FIRST + 51)

#define TCIS_BUTTONPRESSED 0x0001
#define TCIS_HIGHLIGHTED 0x0002

#define TCIF_TEXT 0x0001
#define TCIF_IMAGE 0x0002
#define TCIF_RTLREADING 0x0004
#define TCIF_PARAM 0x0008
#define TCIF_STATE 0x0010

#define TCHT_NOWHERE 0x0001
#define TCHT_ONITEMICON 0x0002
#define TCHT_ONITEMLABEL 0x0004
#define TCHT_ONITEM (TCHT_ONITEMICON | TCHT_ONITEMLABEL)

// 0U - 550U wraps to 0xFFFFFDDA, so TCN_SELCHANGE is 0xFFFFFDD9 and TCN_SELCHANGING 0xFFFFFDD8.
#define TCN_FIRST (0U - 550U)
#define TCN_SELCHANGE (TCN_FIRST - 1)
#define TCN_SELCHANGING (TCN_FIRST - 2)

typedef struct tagTCITEMW {
  UINT mask;
  DWORD dwState;
  DWORD dwStateMask;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
} TCITEMW, *LPTCITEMW;

typedef struct tagTCHITTESTINFO {
  POINT pt;
  UINT flags;
} TCHITTESTINFO, *LPTCHITTESTINFO;

// TCITEMW: three 4-byte fields, 4 bytes of padding, pszText at 16, two ints at 24 and 28, lParam
// at 32.
static_assert(sizeof(TCITEMW) == 40, "TCITEMW is 40 bytes on x64");
static_assert(sizeof(TCHITTESTINFO) == 12, "TCHITTESTINFO is 12 bytes");

extern "C" {

BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce);
}
