// user32 subset: windows, classes, messages, timers, focus, keyboard and mouse input. Values and x64
// layouts as in the Windows SDK.
#pragma once

#include <winsim/windef.h>

// WNDPROC is the type given to RegisterClassW, SetWindowLongPtrW with GWLP_WNDPROC and
// CallWindowProcW; CALLBACK is defined empty, so it is an ordinary C++ function pointer here.
typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef VOID(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);
// EnumWindows and EnumChildWindows call a WNDENUMPROC once per window, passing the caller's LPARAM
// through; returning FALSE stops the walk.
typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);

// The cast through DWORD zero-extends: MAKELONG(0xFFFF, 0xFFFF) is the LONG -1, but MAKEWPARAM,
// MAKELPARAM and MAKELRESULT of the same halves give 4294967295, not -1.
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))
// True when the value fits in 16 bits: MAKEINTRESOURCEW(101) is the pointer value 0x65 and passes,
// while any pointer at 0x10000 or above fails, which tells a numeric id from a string pointer.
#define IS_INTRESOURCE(r) ((((ULONG_PTR)(r)) >> 16) == 0)
// The WORD cast truncates the id: MAKEINTRESOURCEW(0x10001) gives the same pointer value as
// MAKEINTRESOURCEW(1).
#define MAKEINTRESOURCEW(i) ((LPWSTR)((ULONG_PTR)((WORD)(i))))

// ---- Window messages -------------------------------------------------------------------------
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUERYENDSESSION 0x0011
// PostQuitMessage's nExitCode travels in WM_QUIT's wParam.
#define WM_QUIT 0x0012
#define WM_QUERYOPEN 0x0013
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_ENDSESSION 0x0016
#define WM_SHOWWINDOW 0x0018
#define WM_WININICHANGE 0x001A
// WM_SETTINGCHANGE is the same code as WM_WININICHANGE, so a switch may list only one of them;
// listing both is a duplicate-case compile error.
#define WM_SETTINGCHANGE WM_WININICHANGE
#define WM_DEVMODECHANGE 0x001B
#define WM_ACTIVATEAPP 0x001C
#define WM_FONTCHANGE 0x001D
#define WM_TIMECHANGE 0x001E
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_CHILDACTIVATE 0x0022
#define WM_QUEUESYNC 0x0023
#define WM_GETMINMAXINFO 0x0024
#define WM_PAINTICON 0x0026
#define WM_ICONERASEBKGND 0x0027
#define WM_NEXTDLGCTL 0x0028
#define WM_SPOOLERSTATUS 0x002A
#define WM_DRAWITEM 0x002B
#define WM_MEASUREITEM 0x002C
#define WM_DELETEITEM 0x002D
#define WM_VKEYTOITEM 0x002E
#define WM_CHARTOITEM 0x002F
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_SETHOTKEY 0x0032
#define WM_GETHOTKEY 0x0033
#define WM_QUERYDRAGICON 0x0037
#define WM_COMPAREITEM 0x0039
#define WM_GETOBJECT 0x003D
#define WM_COMPACTING 0x0041
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_COPYDATA 0x004A
#define WM_CANCELJOURNAL 0x004B
// WM_NOTIFY's lParam points to an NMHDR, or to a larger record that begins with one; the TCN_ and
// NM_ codes arrive in its code field.
#define WM_NOTIFY 0x004E
#define WM_INPUTLANGCHANGEREQUEST 0x0050
#define WM_INPUTLANGCHANGE 0x0051
#define WM_TCARD 0x0052
#define WM_HELP 0x0053
#define WM_USERCHANGED 0x0054
#define WM_NOTIFYFORMAT 0x0055
#define WM_CONTEXTMENU 0x007B
#define WM_STYLECHANGING 0x007C
#define WM_STYLECHANGED 0x007D
#define WM_DISPLAYCHANGE 0x007E
#define WM_GETICON 0x007F
#define WM_SETICON 0x0080
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_GETDLGCODE 0x0087
#define WM_SYNCPAINT 0x0088
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_NCRBUTTONDOWN 0x00A4
#define WM_NCRBUTTONUP 0x00A5
#define WM_NCRBUTTONDBLCLK 0x00A6
#define WM_NCMBUTTONDOWN 0x00A7
#define WM_NCMBUTTONUP 0x00A8
#define WM_NCMBUTTONDBLCLK 0x00A9
#define WM_NCXBUTTONDOWN 0x00AB
#define WM_NCXBUTTONUP 0x00AC
#define WM_NCXBUTTONDBLCLK 0x00AD
#define WM_INPUT 0x00FF
// WM_KEYFIRST and WM_KEYLAST bound the keyboard messages 0x0100 to 0x0109 for the filter range of
// GetMessageW and PeekMessageW; 0x0108 has no name here.
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_DEADCHAR 0x0103
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_SYSDEADCHAR 0x0107
#define WM_UNICHAR 0x0109
#define WM_KEYLAST 0x0109
// The IME composition codes 0x010D to 0x010F lie just above WM_KEYLAST, so a keyboard filter range
// does not take them in.
#define WM_IME_STARTCOMPOSITION 0x010D
#define WM_IME_ENDCOMPOSITION 0x010E
#define WM_IME_COMPOSITION 0x010F
#define WM_IME_KEYLAST 0x010F
#define WM_INITDIALOG 0x0110
// WM_COMMAND's wParam packs a notification code in the high word and a control or menu id in the
// low word; split it with HIWORD and LOWORD.
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_MENUCHAR 0x0120
#define WM_ENTERIDLE 0x0121
#define WM_MENURBUTTONUP 0x0122
#define WM_MENUDRAG 0x0123
#define WM_MENUGETOBJECT 0x0124
#define WM_UNINITMENUPOPUP 0x0125
#define WM_MENUCOMMAND 0x0126
#define WM_CHANGEUISTATE 0x0127
#define WM_UPDATEUISTATE 0x0128
#define WM_QUERYUISTATE 0x0129
#define WM_CTLCOLORMSGBOX 0x0132
#define WM_CTLCOLOREDIT 0x0133
#define WM_CTLCOLORLISTBOX 0x0134
#define WM_CTLCOLORBTN 0x0135
#define WM_CTLCOLORDLG 0x0136
#define WM_CTLCOLORSCROLLBAR 0x0137
#define WM_CTLCOLORSTATIC 0x0138
// WM_MOUSEFIRST to WM_MOUSELAST covers the client-area mouse messages 0x0200 to 0x020E; the
// non-client ones (0x00A0 to 0x00AD) fall outside this range.
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSEWHEEL 0x020A
#define WM_XBUTTONDOWN 0x020B
#define WM_XBUTTONUP 0x020C
#define WM_XBUTTONDBLCLK 0x020D
#define WM_MOUSEHWHEEL 0x020E
#define WM_MOUSELAST 0x020E
#define WM_PARENTNOTIFY 0x0210
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
#define WM_NEXTMENU 0x0213
#define WM_SIZING 0x0214
#define WM_CAPTURECHANGED 0x0215
#define WM_MOVING 0x0216
#define WM_POWERBROADCAST 0x0218
#define WM_DEVICECHANGE 0x0219
#define WM_ENTERSIZEMOVE 0x0231
#define WM_EXITSIZEMOVE 0x0232
#define WM_DROPFILES 0x0233
#define WM_IME_SETCONTEXT 0x0281
#define WM_IME_NOTIFY 0x0282
#define WM_IME_CONTROL 0x0283
#define WM_IME_COMPOSITIONFULL 0x0284
#define WM_IME_SELECT 0x0285
#define WM_IME_CHAR 0x0286
#define WM_IME_REQUEST 0x0288
#define WM_IME_KEYDOWN 0x0290
#define WM_IME_KEYUP 0x0291
#define WM_NCMOUSEHOVER 0x02A0
#define WM_MOUSEHOVER 0x02A1
#define WM_NCMOUSELEAVE 0x02A2
#define WM_MOUSELEAVE 0x02A3
#define WM_DPICHANGED 0x02E0
#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
#define WM_UNDO 0x0304
#define WM_HOTKEY 0x0312
#define WM_PRINT 0x0317
#define WM_PRINTCLIENT 0x0318
#define WM_APPCOMMAND 0x0319
#define WM_THEMECHANGED 0x031A
#define WM_CLIPBOARDUPDATE 0x031D
#define WM_DWMCOMPOSITIONCHANGED 0x031E
#define WM_DWMNCRENDERINGCHANGED 0x031F
// Codes from WM_USER up to 0x7FFF are private to a window class, and codes from WM_APP up to
// 0xBFFF are private to an application; RegisterWindowMessageW hands out codes above both ranges.
#define WM_USER 0x0400
#define WM_APP 0x8000

// ---- Window styles (no L suffix: Windows' 32-bit long is our int) ----------------------------
#define WS_OVERLAPPED 0x00000000
// 0x80000000 does not fit an int, so WS_POPUP has type unsigned int, while 0x40000000 is an int;
// both convert without loss to CreateWindowExW's DWORD dwStyle.
#define WS_POPUP 0x80000000
#define WS_CHILD 0x40000000
#define WS_MINIMIZE 0x20000000
#define WS_VISIBLE 0x10000000
#define WS_DISABLED 0x08000000
#define WS_CLIPSIBLINGS 0x04000000
#define WS_CLIPCHILDREN 0x02000000
#define WS_MAXIMIZE 0x01000000
// WS_CAPTION is exactly WS_BORDER | WS_DLGFRAME, so (style & WS_CAPTION) != 0 also holds for a
// window with only a border; to ask for a caption, compare the masked value == WS_CAPTION.
#define WS_CAPTION 0x00C00000
#define WS_BORDER 0x00800000
#define WS_DLGFRAME 0x00400000
#define WS_VSCROLL 0x00200000
#define WS_HSCROLL 0x00100000
#define WS_SYSMENU 0x00080000
#define WS_THICKFRAME 0x00040000
#define WS_GROUP 0x00020000
#define WS_TABSTOP 0x00010000
// WS_MINIMIZEBOX and WS_MAXIMIZEBOX reuse the bits of WS_GROUP and WS_TABSTOP, and the bit alone
// does not tell which name a style word means.
#define WS_MINIMIZEBOX 0x00020000
#define WS_MAXIMIZEBOX 0x00010000
#define WS_TILED WS_OVERLAPPED
#define WS_ICONIC WS_MINIMIZE
#define WS_SIZEBOX WS_THICKFRAME
// Worked value: 0x00C00000 | 0x00080000 | 0x00040000 | 0x00020000 | 0x00010000 = 0x00CF0000.
#define WS_OVERLAPPEDWINDOW \
  (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_TILEDWINDOW WS_OVERLAPPEDWINDOW
// 0x80000000 | 0x00800000 | 0x00080000 = 0x80880000.
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)
#define WS_CHILDWINDOW WS_CHILD

// Extended styles live in dwExStyle or GWL_EXSTYLE, a word separate from the WS_ styles, so a
// WS_EX_ value may equal an unrelated WS_ or CS_ bit without any clash.
#define WS_EX_DLGMODALFRAME 0x00000001
#define WS_EX_NOPARENTNOTIFY 0x00000004
#define WS_EX_TOPMOST 0x00000008
#define WS_EX_ACCEPTFILES 0x00000010
#define WS_EX_TRANSPARENT 0x00000020
#define WS_EX_MDICHILD 0x00000040
#define WS_EX_TOOLWINDOW 0x00000080
#define WS_EX_WINDOWEDGE 0x00000100
#define WS_EX_CLIENTEDGE 0x00000200
#define WS_EX_CONTEXTHELP 0x00000400
#define WS_EX_RIGHT 0x00001000
// WS_EX_LEFT, WS_EX_LTRREADING and WS_EX_RIGHTSCROLLBAR are 0: they name the default and cannot be
// tested with &.
#define WS_EX_LEFT 0x00000000
#define WS_EX_RTLREADING 0x00002000
#define WS_EX_LTRREADING 0x00000000
#define WS_EX_LEFTSCROLLBAR 0x00004000
#define WS_EX_RIGHTSCROLLBAR 0x00000000
#define WS_EX_CONTROLPARENT 0x00010000
#define WS_EX_STATICEDGE 0x00020000
#define WS_EX_APPWINDOW 0x00040000
// WS_EX_OVERLAPPEDWINDOW is 0x0300 and WS_EX_PALETTEWINDOW is 0x0100 | 0x0080 | 0x0008 = 0x0188.
#define WS_EX_OVERLAPPEDWINDOW (WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE)
#define WS_EX_PALETTEWINDOW (WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST)
#define WS_EX_LAYERED 0x00080000
#define WS_EX_NOINHERITLAYOUT 0x00100000
#define WS_EX_LAYOUTRTL 0x00400000
#define WS_EX_COMPOSITED 0x02000000
#define WS_EX_NOACTIVATE 0x08000000

// ---- Class styles ----------------------------------------------------------------------------
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
// A window receives WM_LBUTTONDBLCLK and the other double-click messages only when its class has
// CS_DBLCLKS; without it, a double click arrives as two presses.
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_BYTEALIGNCLIENT 0x1000
#define CS_BYTEALIGNWINDOW 0x2000
#define CS_GLOBALCLASS 0x4000
#define CS_DROPSHADOW 0x00020000

#define DLGWINDOWEXTRA 30
// WC_DIALOG is an atom, not text: MAKEINTATOM(0x8002) is the pointer value 0x8002, which
// IS_INTRESOURCE accepts.
#define WC_DIALOG (MAKEINTATOM(0x8002))

// ---- Window longs and relations --------------------------------------------------------------
#define GWL_STYLE (-16)
// The negative indices of the window-long functions select system fields; an index of zero or more
// is a byte offset into the cbWndExtra bytes the class reserved. GWL_ID and GWLP_ID are both -12.
#define GWL_EXSTYLE (-20)
#define GWL_ID (-12)
#define GWLP_WNDPROC (-4)
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWLP_USERDATA (-21)
#define GWLP_ID (-12)

// GW_ values are GetWindow's uCmd: GW_HWNDFIRST to GW_HWNDPREV walk siblings in z order, GW_CHILD
// goes to the topmost child and GW_OWNER to the owner.
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5
#define GW_ENABLEDPOPUP 6

// GA_PARENT never follows an owner, GA_ROOT climbs parents to the top-level window, and
// GA_ROOTOWNER also follows owners from there.
#define GA_PARENT 1
#define GA_ROOT 2
#define GA_ROOTOWNER 3

// HWND_DESKTOP and HWND_TOP are both the null handle; the others are small integers cast to
// pointers (HWND_MESSAGE is 0xFFFFFFFFFFFFFFFD), to compare against and never dereference.
#define HWND_DESKTOP ((HWND)0)
#define HWND_BROADCAST ((HWND)0xffff)
#define HWND_MESSAGE ((HWND)-3)
#define HWND_TOP ((HWND)0)
// HWND_TOP, HWND_BOTTOM, HWND_TOPMOST and HWND_NOTOPMOST are SetWindowPos's hWndInsertAfter
// values, read as z-order positions and not as windows.
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)

// CW_USEDEFAULT is INT_MIN, -2147483648; as X or nWidth of CreateWindowExW it asks for a default
// position or size, so that coordinate cannot be asked for literally.
#define CW_USEDEFAULT ((int)0x80000000)

// ---- Message retrieval -----------------------------------------------------------------------
#define QS_KEY 0x0001
#define QS_MOUSEMOVE 0x0002
#define QS_MOUSEBUTTON 0x0004
#define QS_POSTMESSAGE 0x0008
#define QS_TIMER 0x0010
#define QS_PAINT 0x0020
#define QS_SENDMESSAGE 0x0040
#define QS_HOTKEY 0x0080
#define QS_ALLPOSTMESSAGE 0x0100
#define QS_RAWINPUT 0x0400
#define QS_TOUCH 0x0800
#define QS_POINTER 0x1000
// QS_MOUSE is 0x0006; QS_INPUT works out to 0x0006 | 0x0001 | 0x0400 | 0x0800 | 0x1000 = 0x1C07.
#define QS_MOUSE (QS_MOUSEMOVE | QS_MOUSEBUTTON)
#define QS_INPUT (QS_MOUSE | QS_KEY | QS_RAWINPUT | QS_TOUCH | QS_POINTER)

// QS_ALLEVENTS is 0x1C07 | 0x0008 | 0x0010 | 0x0020 | 0x0080 = 0x1CBF, and QS_ALLINPUT adds
// QS_SENDMESSAGE for 0x1CFF; neither includes QS_ALLPOSTMESSAGE.
#define QS_ALLEVENTS (QS_INPUT | QS_POSTMESSAGE | QS_TIMER | QS_PAINT | QS_HOTKEY)
#define QS_ALLINPUT (QS_INPUT | QS_POSTMESSAGE | QS_TIMER | QS_PAINT | QS_HOTKEY | QS_SENDMESSAGE)

// MWMO_ bits are MsgWaitForMultipleObjectsEx's dwFlags; MWMO_WAITALL plays the part of
// MsgWaitForMultipleObjects's fWaitAll.
#define MWMO_WAITALL 0x0001
#define MWMO_ALERTABLE 0x0002
#define MWMO_INPUTAVAILABLE 0x0004

#define SMTO_NORMAL 0x0000
#define SMTO_BLOCK 0x0001
#define SMTO_ABORTIFHUNG 0x0002
#define SMTO_NOTIMEOUTIFNOTHUNG 0x0008
#define SMTO_ERRORONEXIT 0x0020

// In PeekMessageW's wRemoveMsg the low bits pick removal and PM_NOYIELD, while the PM_QS_ masks
// are QS_ bits shifted into the high word, so both parts combine with |.
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002
// PM_QS_INPUT is 0x1C07 << 16 = 0x1C070000; PM_QS_POSTMESSAGE is (0x0008 | 0x0080 | 0x0010) << 16
// = 0x00980000, so restricting to posted messages still lets hot keys and timers through.
#define PM_QS_INPUT (QS_INPUT << 16)
#define PM_QS_POSTMESSAGE ((QS_POSTMESSAGE | QS_HOTKEY | QS_TIMER) << 16)
#define PM_QS_PAINT (QS_PAINT << 16)
#define PM_QS_SENDMESSAGE (QS_SENDMESSAGE << 16)

// SetTimer's uElapse bounds: 0x0A is 10 ms and 0x7FFFFFFF ms is about 24.8 days.
#define USER_TIMER_MAXIMUM 0x7FFFFFFF
#define USER_TIMER_MINIMUM 0x0000000A

// ---- Position and show state -----------------------------------------------------------------
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOSENDCHANGING 0x0400
#define SWP_DRAWFRAME SWP_FRAMECHANGED
#define SWP_NOREPOSITION SWP_NOOWNERZORDER
#define SWP_DEFERERASE 0x2000
#define SWP_ASYNCWINDOWPOS 0x4000

// Several ShowWindow commands share a value (SW_NORMAL and SW_SHOWNORMAL are 1, SW_MAXIMIZE and
// SW_SHOWMAXIMIZED 3); SW_MAX is the highest, SW_FORCEMINIMIZE.
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10
#define SW_FORCEMINIMIZE 11
#define SW_MAX 11

// SIZE_ values arrive in WM_SIZE's wParam; its lParam holds the new client width in the low word
// and the height in the high word.
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#define SIZE_MAXSHOW 3
#define SIZE_MAXHIDE 4

// ---- Activation ------------------------------------------------------------------------------
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

// ---- Virtual keys ----------------------------------------------------------------------------
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
// VK_XBUTTON1 and VK_XBUTTON2 are the key codes of the buttons that XBUTTON1 and XBUTTON2 name in
// mouse wParams.
#define VK_XBUTTON1 0x05
#define VK_XBUTTON2 0x06
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
// VK_SHIFT, VK_CONTROL and VK_MENU (Alt) are the generic codes of the left and right pairs at 0xA0
// to 0xA5; each pair is left then right, so VK_LSHIFT + 1 is VK_RSHIFT.
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
// VK_KANA and VK_HANGUL share 0x15, as VK_HANJA and VK_KANJI share 0x19, so a switch can list only
// one name of each pair.
#define VK_KANA 0x15
#define VK_HANGUL 0x15
#define VK_JUNJA 0x17
#define VK_FINAL 0x18
#define VK_HANJA 0x19
#define VK_KANJI 0x19
#define VK_ESCAPE 0x1B
#define VK_CONVERT 0x1C
#define VK_NONCONVERT 0x1D
#define VK_ACCEPT 0x1E
#define VK_MODECHANGE 0x1F
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_EXECUTE 0x2B
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
// No names exist from 0x30 to 0x5A: digit and letter keys use their upper-case ASCII codes, e.g.
// '7' is 0x37 and 'A' is 0x41; 'a' would be 0x61, which is VK_NUMPAD1.
#define VK_HELP 0x2F
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
#define VK_APPS 0x5D
#define VK_SLEEP 0x5F
// The numpad digits are consecutive: the key for digit d is VK_NUMPAD0 + d, e.g. 0x60 + 7 = 0x67.
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
// The function keys are consecutive: Fn is VK_F1 + n - 1, e.g. F12 is 0x70 + 11 = 0x7B.
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_F13 0x7C
#define VK_F14 0x7D
#define VK_F15 0x7E
#define VK_F16 0x7F
#define VK_F17 0x80
#define VK_F18 0x81
#define VK_F19 0x82
#define VK_F20 0x83
#define VK_F21 0x84
#define VK_F22 0x85
#define VK_F23 0x86
#define VK_F24 0x87
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5
#define VK_BROWSER_BACK 0xA6
#define VK_BROWSER_FORWARD 0xA7
#define VK_BROWSER_REFRESH 0xA8
#define VK_BROWSER_STOP 0xA9
#define VK_BROWSER_SEARCH 0xAA
#define VK_BROWSER_FAVORITES 0xAB
#define VK_BROWSER_HOME 0xAC
#define VK_VOLUME_MUTE 0xAD
#define VK_VOLUME_DOWN 0xAE
#define VK_VOLUME_UP 0xAF
#define VK_MEDIA_NEXT_TRACK 0xB0
#define VK_MEDIA_PREV_TRACK 0xB1
#define VK_MEDIA_STOP 0xB2
#define VK_MEDIA_PLAY_PAUSE 0xB3
#define VK_LAUNCH_MAIL 0xB4
#define VK_LAUNCH_MEDIA_SELECT 0xB5
#define VK_LAUNCH_APP1 0xB6
#define VK_LAUNCH_APP2 0xB7
// The character of a VK_OEM_ key depends on the layout; on US, VK_OEM_1 is ';', VK_OEM_2 '/',
// VK_OEM_3 '`', VK_OEM_4 '[', VK_OEM_5 '\', VK_OEM_6 ']' and VK_OEM_7 the quote.
#define VK_OEM_1 0xBA
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0
#define VK_OEM_4 0xDB
#define VK_OEM_5 0xDC
#define VK_OEM_6 0xDD
#define VK_OEM_7 0xDE
#define VK_OEM_8 0xDF
#define VK_OEM_102 0xE2
#define VK_PROCESSKEY 0xE5
// VK_PACKET is the key code of the messages produced by a KEYEVENTF_UNICODE input, whose UTF-16
// unit travels in the scan code field.
#define VK_PACKET 0xE7
#define VK_ATTN 0xF6
#define VK_CRSEL 0xF7
#define VK_EXSEL 0xF8
#define VK_EREOF 0xF9
#define VK_PLAY 0xFA
#define VK_ZOOM 0xFB
#define VK_NONAME 0xFC
#define VK_PA1 0xFD
#define VK_OEM_CLEAR 0xFE

// ---- Keyboard and mouse input ----------------------------------------------------------------
// Keystroke flags: the high word of a key message's lParam.
#define KF_EXTENDED 0x0100
#define KF_DLGMODE 0x0800
#define KF_MENUMODE 0x1000
#define KF_ALTDOWN 0x2000
#define KF_REPEAT 0x4000
#define KF_UP 0x8000

// INPUT::type picks which member of the union SendInput reads: mi, ki or hi.
#define INPUT_MOUSE 0
#define INPUT_KEYBOARD 1
#define INPUT_HARDWARE 2

// A KEYBDINPUT without KEYEVENTF_KEYUP is a press; with KEYEVENTF_UNICODE, wVk is 0 and wScan
// holds the UTF-16 unit.
#define KEYEVENTF_EXTENDEDKEY 0x0001
#define KEYEVENTF_KEYUP 0x0002
#define KEYEVENTF_UNICODE 0x0004
#define KEYEVENTF_SCANCODE 0x0008

// With MOUSEEVENTF_ABSOLUTE, dx and dy are normalised from 0 to 65535 across the screen, or across
// the virtual screen with MOUSEEVENTF_VIRTUALDESK, instead of being relative motion.
#define MOUSEEVENTF_MOVE 0x0001
#define MOUSEEVENTF_LEFTDOWN 0x0002
#define MOUSEEVENTF_LEFTUP 0x0004
#define MOUSEEVENTF_RIGHTDOWN 0x0008
#define MOUSEEVENTF_RIGHTUP 0x0010
#define MOUSEEVENTF_MIDDLEDOWN 0x0020
#define MOUSEEVENTF_MIDDLEUP 0x0040
#define MOUSEEVENTF_XDOWN 0x0080
#define MOUSEEVENTF_XUP 0x0100
// For the wheel flags, mouseData is the signed distance (-WHEEL_DELTA is one notch toward the
// user); for XDOWN and XUP it holds XBUTTON1 or XBUTTON2.
#define MOUSEEVENTF_WHEEL 0x0800
#define MOUSEEVENTF_HWHEEL 0x1000
#define MOUSEEVENTF_MOVE_NOCOALESCE 0x2000
#define MOUSEEVENTF_VIRTUALDESK 0x4000
#define MOUSEEVENTF_ABSOLUTE 0x8000

#define XBUTTON1 0x0001
#define XBUTTON2 0x0002
#define WHEEL_DELTA 120

// MapVirtualKeyW's uMapType: the _EX forms tell left and right keys and extended scan codes apart,
// which the plain forms do not.
#define MAPVK_VK_TO_VSC 0
#define MAPVK_VSC_TO_VK 1
#define MAPVK_VK_TO_CHAR 2
#define MAPVK_VSC_TO_VK_EX 3
#define MAPVK_VK_TO_VSC_EX 4

// ---- Structures (x64 layouts) ----------------------------------------------------------------
typedef struct tagMSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  // time is a GetTickCount millisecond value and pt the cursor position in screen coordinates,
  // both taken when the message was queued.
  DWORD time;
  POINT pt;
} MSG, *PMSG, *LPMSG;

typedef struct tagWNDCLASSW {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  // cbClsExtra and cbWndExtra reserve extra bytes per class and per window, which the non-negative
  // indices of the class-long and window-long functions reach.
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  // hbrBackground also takes a system colour index plus one cast to HBRUSH: (HBRUSH)(COLOR_WINDOW
  // + 1) is the pointer value 6.
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  // lpszClassName may be a string or an atom made with MAKEINTATOM; IS_INTRESOURCE tells the two
  // apart.
  LPCWSTR lpszClassName;
} WNDCLASSW, *PWNDCLASSW, *LPWNDCLASSW;

typedef struct tagWNDCLASSEXW {
  // cbSize must be sizeof(WNDCLASSEXW), 80, before RegisterClassExW or GetClassInfoExW reads the
  // record.
  UINT cbSize;
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  LPCWSTR lpszClassName;
  HICON hIconSm;
} WNDCLASSEXW, *PWNDCLASSEXW, *LPWNDCLASSEXW;

typedef struct tagCREATESTRUCTW {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  // The geometry runs cy, cx, y, x, the reverse of CreateWindowExW's X, Y, nWidth, nHeight, so
  // positional brace initialisation swaps them.
  int cy;
  int cx;
  int y;
  int x;
  // style is a signed LONG although CreateWindowExW takes a DWORD, so a style with WS_POPUP reads
  // back here as a negative number.
  LONG style;
  LPCWSTR lpszName;
  LPCWSTR lpszClass;
  DWORD dwExStyle;
} CREATESTRUCTW, *LPCREATESTRUCTW;

// STYLESTRUCT is the lParam of WM_STYLECHANGING and WM_STYLECHANGED; their wParam, GWL_STYLE or
// GWL_EXSTYLE, says which style word it describes.
typedef struct tagSTYLESTRUCT {
  DWORD styleOld;
  DWORD styleNew;
} STYLESTRUCT, *LPSTYLESTRUCT;

typedef struct tagWINDOWPOS {
  HWND hwnd;
  HWND hwndInsertAfter;
  int x;
  int y;
  int cx;
  int cy;
  // flags holds SWP_ bits, among them SWP_NOCLIENTSIZE and SWP_NOCLIENTMOVE in
  // WM_WINDOWPOSCHANGED.
  UINT flags;
} WINDOWPOS, *LPWINDOWPOS, *PWINDOWPOS;

typedef struct tagNCCALCSIZE_PARAMS {
  // When WM_NCCALCSIZE's wParam is TRUE, rgrc[0] is the proposed window rectangle on entry and the
  // new client rectangle on return, and lppos points to the move's WINDOWPOS.
  RECT rgrc[3];
  PWINDOWPOS lppos;
} NCCALCSIZE_PARAMS, *LPNCCALCSIZE_PARAMS;

typedef struct tagMINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
} MINMAXINFO, *PMINMAXINFO, *LPMINMAXINFO;

typedef struct tagMOUSEINPUT {
  LONG dx;
  LONG dy;
  DWORD mouseData;
  DWORD dwFlags;
  DWORD time;
  ULONG_PTR dwExtraInfo;
} MOUSEINPUT, *PMOUSEINPUT, *LPMOUSEINPUT;

typedef struct tagKEYBDINPUT {
  WORD wVk;
  WORD wScan;
  DWORD dwFlags;
  DWORD time;
  ULONG_PTR dwExtraInfo;
} KEYBDINPUT, *PKEYBDINPUT, *LPKEYBDINPUT;

typedef struct tagHARDWAREINPUT {
  DWORD uMsg;
  WORD wParamL;
  WORD wParamH;
} HARDWAREINPUT, *PHARDWAREINPUT, *LPHARDWAREINPUT;

// SendInput's cbSize must be sizeof(INPUT), 40: 4 bytes of type, 4 of padding, then a 32-byte
// union sized by MOUSEINPUT.
typedef struct tagINPUT {
  DWORD type;
  union {
    MOUSEINPUT mi;
    KEYBDINPUT ki;
    HARDWAREINPUT hi;
  };
} INPUT, *PINPUT, *LPINPUT;

// MSG: hwnd 8 bytes, message 4 plus 4 of padding, wParam at 16, lParam at 24, time at 32 and pt at
// 36, ending at 44, padded to 48.
static_assert(sizeof(MSG) == 48, "MSG is 48 bytes on x64");
// WNDCLASSW: style 4 plus 4 of padding, a pointer at 8, two ints at 16 and 20, six pointers from
// 24 to 72; the EX form puts cbSize in that padding and adds hIconSm at 72.
static_assert(sizeof(WNDCLASSW) == 72, "WNDCLASSW is 72 bytes on x64");
static_assert(sizeof(WNDCLASSEXW) == 80, "WNDCLASSEXW is 80 bytes on x64");
// CREATESTRUCTW: four pointers (32), four ints (16), style at 48 plus padding, two pointers at 56
// and 64, and dwExStyle at 72 with 4 bytes of tail padding.
static_assert(sizeof(CREATESTRUCTW) == 80, "CREATESTRUCTW is 80 bytes on x64");
static_assert(sizeof(STYLESTRUCT) == 8, "STYLESTRUCT is 8 bytes on x64");
// WINDOWPOS: two handles (16) and five 4-byte fields (20), padded from 36 to 40; NCCALCSIZE_PARAMS
// is three 16-byte RECTs and a pointer.
static_assert(sizeof(WINDOWPOS) == 40, "WINDOWPOS is 40 bytes on x64");
static_assert(sizeof(NCCALCSIZE_PARAMS) == 56, "NCCALCSIZE_PARAMS is 56 bytes on x64");
static_assert(sizeof(MINMAXINFO) == 40, "MINMAXINFO is 40 bytes on x64");
// MOUSEINPUT: five 4-byte fields (20), padded so that dwExtraInfo sits at 24; KEYBDINPUT: two
// WORDs and two DWORDs (12), padded so that dwExtraInfo sits at 16.
static_assert(sizeof(MOUSEINPUT) == 32, "MOUSEINPUT is 32 bytes on x64");
static_assert(sizeof(KEYBDINPUT) == 24, "KEYBDINPUT is 24 bytes on x64");
static_assert(sizeof(HARDWAREINPUT) == 8, "HARDWAREINPUT is 8 bytes on x64");
static_assert(sizeof(INPUT) == 40 && offsetof(INPUT, ki) == 8, "INPUT is 40 bytes on x64, its union at 8");

// ---- Functions -------------------------------------------------------------------------------
#define CreateWindowW(lpClassName, lpWindowName, dwStyle, x, y, nWidth, nHeight, hWndParent, hMenu, \
                      hInstance, lpParam)                                                           \
  CreateWindowExW(0, lpClassName, lpWindowName, dwStyle, x, y, nWidth, nHeight, hWndParent, hMenu,  \
                  hInstance, lpParam)

extern "C" {

// The ATOM returned names the class, and MAKEINTATOM of it can stand for lpClassName in
// CreateWindowExW; 0 means failure.
ATOM WINAPI RegisterClassW(const WNDCLASSW* lpWndClass);
ATOM WINAPI RegisterClassExW(const WNDCLASSEXW* lpWndClass);
BOOL WINAPI UnregisterClassW(LPCWSTR lpClassName, HINSTANCE hInstance);
BOOL WINAPI GetClassInfoW(HINSTANCE hInstance, LPCWSTR lpClassName, LPWNDCLASSW lpWndClass);
BOOL WINAPI GetClassInfoExW(HINSTANCE hInstance, LPCWSTR lpszClass, LPWNDCLASSEXW lpwcx);
int WINAPI GetClassNameW(HWND hWnd, LPWSTR lpClassName, int nMaxCount);

// hMenu is a menu for a top-level window but the child id for a WS_CHILD, read back through
// GWLP_ID or GetDlgItem; lpParam reaches the new window as CREATESTRUCTW::lpCreateParams.
HWND WINAPI CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle, int X,
                            int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                            LPVOID lpParam);
BOOL WINAPI DestroyWindow(HWND hWnd);
BOOL WINAPI IsWindow(HWND hWnd);
HWND WINAPI GetDesktopWindow(void);
BOOL WINAPI IsWindowVisible(HWND hWnd);
BOOL WINAPI IsIconic(HWND hWnd);
BOOL WINAPI IsZoomed(HWND hWnd);
HMENU WINAPI GetMenu(HWND hWnd);

BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect);
// GetWindowRect gives the whole window in screen coordinates; GetClientRect's left and top are 0,
// so its right and bottom are the client width and height.
BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect);
// Both widen a wanted client rectangle to the window rectangle those styles need; a TRUE bMenu
// adds the height of a menu bar.
BOOL WINAPI AdjustWindowRect(LPRECT lpRect, DWORD dwStyle, BOOL bMenu);
BOOL WINAPI AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle);
BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint);
BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint);

BOOL WINAPI EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam);
BOOL WINAPI EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam);
DWORD WINAPI GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId);
HWND WINAPI GetAncestor(HWND hwnd, UINT gaFlags);
HWND WINAPI GetWindow(HWND hWnd, UINT uCmd);
HWND WINAPI GetParent(HWND hWnd);
HWND WINAPI SetParent(HWND hWndChild, HWND hWndNewParent);
BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd);
HWND WINAPI FindWindowW(LPCWSTR lpClassName, LPCWSTR lpWindowName);
HWND WINAPI FindWindowExW(HWND hWndParent, HWND hWndChildAfter, LPCWSTR lpszClass, LPCWSTR lpszWindow);
HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem);

// The non-Ptr forms move 32 bits only: a pointer-sized field such as GWLP_WNDPROC or GWLP_USERDATA
// needs the Ptr forms, or its upper half is lost.
LONG_PTR WINAPI GetWindowLongPtrW(HWND hWnd, int nIndex);
LONG_PTR WINAPI SetWindowLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong);
LONG WINAPI GetWindowLongW(HWND hWnd, int nIndex);
LONG WINAPI SetWindowLongW(HWND hWnd, int nIndex, LONG dwNewLong);
// A subclassing procedure forwards messages through CallWindowProcW to the WNDPROC that
// SetWindowLongPtrW(GWLP_WNDPROC) returned when it was put in place.
LRESULT WINAPI CallWindowProcW(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);

BOOL WINAPI SetWindowTextW(HWND hWnd, LPCWSTR lpString);
// nMaxCount counts WCHARs including the terminator, and the result leaves the terminator out;
// GetWindowTextLengthW plus one is the buffer size to pass.
int WINAPI GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount);
int WINAPI GetWindowTextLengthW(HWND hWnd);
int WINAPI InternalGetWindowText(HWND hWnd, LPWSTR pString, int cchMaxCount);

// SendMessageW runs the window procedure and returns its LRESULT; PostMessageW only queues the
// message for GetMessageW or PeekMessageW.
LRESULT WINAPI SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI SendMessageTimeoutW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam, UINT fuFlags,
                                   UINT uTimeout, PDWORD_PTR lpdwResult);
BOOL WINAPI IsHungAppWindow(HWND hwnd);
// Waits for the events (any one of them) or for messages of the classes of dwWakeMask in the calling
// thread's queue. The simulation waits for event objects only, and answers for messages already in the
// queue whether they are new or not (as with MWMO_INPUTAVAILABLE).
DWORD WINAPI MsgWaitForMultipleObjectsEx(DWORD nCount, const HANDLE* pHandles, DWORD dwMilliseconds,
                                         DWORD dwWakeMask, DWORD dwFlags);
// Results count from WAIT_OBJECT_0: i means pHandles[i] was signalled, nCount means a message of
// dwWakeMask is in the queue, and WAIT_TIMEOUT means dwMilliseconds ran out.
DWORD WINAPI MsgWaitForMultipleObjects(DWORD nCount, const HANDLE* pHandles, BOOL fWaitAll,
                                       DWORD dwMilliseconds, DWORD dwWakeMask);
BOOL WINAPI PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI PostThreadMessageW(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam);
void WINAPI PostQuitMessage(int nExitCode);
UINT WINAPI RegisterWindowMessageW(LPCWSTR lpString);
BOOL WINAPI InSendMessage(void);
BOOL WINAPI PeekMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
// The BOOL has three outcomes: nonzero for a message, 0 once WM_QUIT is retrieved and -1 on error,
// so a loop written as while (GetMessageW(...)) spins on an error; test for > 0.
BOOL WINAPI GetMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
// TranslateMessage posts WM_CHAR, WM_DEADCHAR or their SYS forms for a key-down message it can
// turn into text; the key message itself still goes to DispatchMessageW.
BOOL WINAPI TranslateMessage(const MSG* lpMsg);
LRESULT WINAPI DispatchMessageW(const MSG* lpMsg);

// With a null hWnd, SetTimer makes a thread timer and returns a new id; with a window, the id is
// nIDEvent, and calling again with the same pair replaces that timer.
UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent);

HWND WINAPI SetFocus(HWND hWnd);
HWND WINAPI GetFocus(void);
HWND WINAPI GetActiveWindow(void);
HWND WINAPI GetForegroundWindow(void);

UINT WINAPI SendInput(UINT cInputs, LPINPUT pInputs, int cbSize);
// A negative result means the key is down, and result & 1 means it is toggled: 0xFF81 as a SHORT
// is -127, down and toggled.
SHORT WINAPI GetKeyState(int nVirtKey);
BOOL WINAPI GetKeyboardState(PBYTE lpKeyState);
// GetAsyncKeyState reads the system's key state at the moment of the call, while GetKeyState reads
// the thread's as of its last retrieved message.
SHORT WINAPI GetAsyncKeyState(int vKey);
UINT WINAPI MapVirtualKeyW(UINT uCode, UINT uMapType);
// ToUnicode returns the number of units written, 0 when the key gives no character, or a negative
// number for a dead key that waits for the next one; lpKeyState is a 256-byte array.
int WINAPI ToUnicode(UINT wVirtKey, UINT wScanCode, const BYTE* lpKeyState, LPWSTR pwszBuff, int cchBuff,
                     UINT wFlags);
BOOL WINAPI GetCursorPos(LPPOINT lpPoint);
}

// ---- System metrics ------------------------------------------------------------------------
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CXFIXEDFRAME SM_CXDLGFRAME
#define SM_CYFIXEDFRAME SM_CYDLGFRAME
#define SM_CYMENU 15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXSIZE 30
#define SM_CYSIZE 31
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXSIZEFRAME SM_CXFRAME
#define SM_CYSIZEFRAME SM_CYFRAME
#define SM_CXMINTRACK 34
#define SM_CYMINTRACK 35
#define SM_CXEDGE 45
#define SM_CYEDGE 46
#define SM_CYSMCAPTION 51
#define SM_CXMAXTRACK 59
#define SM_CYMAXTRACK 60
// SM_XVIRTUALSCREEN and SM_YVIRTUALSCREEN go negative when a monitor lies left of or above the
// primary, which starts at (0, 0).
#define SM_XVIRTUALSCREEN 76
#define SM_YVIRTUALSCREEN 77
#define SM_CXVIRTUALSCREEN 78
#define SM_CYVIRTUALSCREEN 79
#define SM_CMONITORS 80
#define SM_CXPADDEDBORDER 92

extern "C" {
int WINAPI GetSystemMetrics(int nIndex);
}  // extern "C"

// ---- Hooks, mouse input, capture and the cursor --------------------------------------------------
#define WH_KEYBOARD 2
// idHook values for SetWindowsHookExW: a WH_KEYBOARD_LL hook gets an lParam that points to a
// KBDLLHOOKSTRUCT, and a WH_KEYBOARD hook gets the key message's wParam and lParam.
#define WH_KEYBOARD_LL 13

// A hook acts only on HC_ACTION and HC_NOREMOVE; a negative nCode has to go to CallNextHookEx
// untouched.
#define HC_ACTION 0
#define HC_NOREMOVE 3

// EXTENDED, ALTDOWN and UP equal KF_EXTENDED, KF_ALTDOWN and KF_UP shifted right by 8 (0x0100 to
// 0x01, 0x2000 to 0x20, 0x8000 to 0x80).
#define LLKHF_EXTENDED 0x00000001
#define LLKHF_LOWER_IL_INJECTED 0x00000002
#define LLKHF_INJECTED 0x00000010
#define LLKHF_ALTDOWN 0x00000020
#define LLKHF_UP 0x00000080

// WM_NCHITTEST results.
#define HTERROR (-2)
// WM_NCHITTEST results are LRESULTs, and HTERROR and HTTRANSPARENT are negative, so compare them
// as signed values.
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTMENU 5
#define HTHSCROLL 6
#define HTVSCROLL 7
#define HTMINBUTTON 8
#define HTMAXBUTTON 9
// The sizing edges HTLEFT to HTBOTTOMRIGHT form the contiguous range 10 to 17, so one range test
// finds any resize edge.
#define HTLEFT 10
#define HTRIGHT 11
#define HTTOP 12
#define HTTOPLEFT 13
#define HTTOPRIGHT 14
#define HTBOTTOM 15
#define HTBOTTOMLEFT 16
#define HTBOTTOMRIGHT 17
#define HTBORDER 18
#define HTCLOSE 20

// Key state flags of mouse messages' wParam.
#define MK_LBUTTON 0x0001
// MK_ bits form the low word of a mouse message's wParam, which GET_KEYSTATE_WPARAM reads for
// wheel and X-button messages.
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010
#define MK_XBUTTON1 0x0020
#define MK_XBUTTON2 0x0040

// The high word is read as a signed short: wParam 0xFF880000 has HIWORD 0xFF88, which reads as
// -120, one WHEEL_DELTA notch toward the user.
#define GET_WHEEL_DELTA_WPARAM(wParam) ((short)HIWORD(wParam))
#define GET_KEYSTATE_WPARAM(wParam) (LOWORD(wParam))
#define GET_XBUTTON_WPARAM(wParam) (HIWORD(wParam))

// WM_MOUSEACTIVATE results.
#define MA_ACTIVATE 1
// A window procedure returns an MA_ value for WM_MOUSEACTIVATE; the two EAT forms drop the click
// that caused it.
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3
#define MA_NOACTIVATEANDEAT 4

#define TME_HOVER 0x00000001
#define TME_LEAVE 0x00000002
#define TME_NONCLIENT 0x00000010
#define TME_QUERY 0x40000000
// With TME_CANCEL and another bit, TrackMouseEvent stops that kind of tracking; with TME_QUERY, it
// fills the record with the current tracking.
#define TME_CANCEL 0x80000000
#define HOVER_DEFAULT 0xFFFFFFFF

// CURSOR_SHOWING is set in CURSORINFO::flags while ShowCursor's display count is 0 or more.
#define CURSOR_SHOWING 0x00000001

typedef LRESULT(CALLBACK* HOOKPROC)(int code, WPARAM wParam, LPARAM lParam);

typedef struct tagKBDLLHOOKSTRUCT {
  DWORD vkCode;
  DWORD scanCode;
  DWORD flags;
  DWORD time;
  ULONG_PTR dwExtraInfo;
} KBDLLHOOKSTRUCT, *LPKBDLLHOOKSTRUCT, *PKBDLLHOOKSTRUCT;

typedef struct tagTRACKMOUSEEVENT {
  // cbSize must be sizeof(TRACKMOUSEEVENT), 24: two DWORDs, the handle at 8 and dwHoverTime at 16
  // plus padding.
  DWORD cbSize;
  DWORD dwFlags;
  HWND hwndTrack;
  DWORD dwHoverTime;
} TRACKMOUSEEVENT, *LPTRACKMOUSEEVENT;

typedef struct tagCURSORINFO {
  // cbSize must be sizeof(CURSORINFO), 24: two DWORDs, the handle at 8 and the POINT at 16.
  DWORD cbSize;
  DWORD flags;
  HCURSOR hCursor;
  POINT ptScreenPos;
} CURSORINFO, *PCURSORINFO, *LPCURSORINFO;

// Every WM_NOTIFY record begins with an NMHDR; code is a UINT, so unsigned codes such as
// TCN_SELCHANGE compare equal without casts. It takes 24 bytes: two 8-byte fields and a padded
// UINT.
typedef struct tagNMHDR {
  HWND hwndFrom;
  UINT_PTR idFrom;
  UINT code;
} NMHDR, *LPNMHDR;

static_assert(sizeof(KBDLLHOOKSTRUCT) == 24, "KBDLLHOOKSTRUCT is 24 bytes on x64");
static_assert(sizeof(TRACKMOUSEEVENT) == 24, "TRACKMOUSEEVENT is 24 bytes on x64");
static_assert(sizeof(CURSORINFO) == 24, "CURSORINFO is 24 bytes on x64");
static_assert(sizeof(NMHDR) == 24, "NMHDR is 24 bytes on x64");

extern "C" {

// The HHOOK returned is the handle to pass to CallNextHookEx and UnhookWindowsHookEx.
HHOOK WINAPI SetWindowsHookExW(int idHook, HOOKPROC lpfn, HINSTANCE hmod, DWORD dwThreadId);
BOOL WINAPI UnhookWindowsHookEx(HHOOK hhk);
LRESULT WINAPI CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam);

BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack);
// SetCapture returns the window that held the capture before it, or null if none did.
HWND WINAPI SetCapture(HWND hWnd);
BOOL WINAPI ReleaseCapture(void);
HWND WINAPI GetCapture(void);
UINT WINAPI GetDoubleClickTime(void);

int WINAPI ShowCursor(BOOL bShow);
BOOL WINAPI GetCursorInfo(PCURSORINFO pci);
BOOL WINAPI SetCursorPos(int X, int Y);
// ClipCursor with a null rectangle lets the cursor move anywhere again.
BOOL WINAPI ClipCursor(const RECT* lpRect);
BOOL WINAPI GetClipCursor(LPRECT lpRect);
HWND WINAPI WindowFromPoint(POINT Point);
}  // extern "C"

// ---- Menus -----------------------------------------------------------------------------------
#define MF_INSERT 0x00000000
#define MF_CHANGE 0x00000080
#define MF_APPEND 0x00000100
#define MF_DELETE 0x00000200
#define MF_REMOVE 0x00001000
// The zero flags (MF_BYCOMMAND, MF_STRING, MF_ENABLED, MF_UNCHECKED, MF_UNHILITE, MF_INSERT) name
// the default and cannot be tested with &.
#define MF_BYCOMMAND 0x00000000
#define MF_BYPOSITION 0x00000400
#define MF_SEPARATOR 0x00000800
#define MF_ENABLED 0x00000000
#define MF_GRAYED 0x00000001
#define MF_DISABLED 0x00000002
#define MF_UNCHECKED 0x00000000
#define MF_CHECKED 0x00000008
#define MF_USECHECKBITMAPS 0x00000200
#define MF_STRING 0x00000000
#define MF_BITMAP 0x00000004
#define MF_OWNERDRAW 0x00000100
#define MF_POPUP 0x00000010
#define MF_MENUBARBREAK 0x00000020
#define MF_MENUBREAK 0x00000040
#define MF_UNHILITE 0x00000000
#define MF_HILITE 0x00000080
#define MF_DEFAULT 0x00001000
#define MF_SYSMENU 0x00002000
#define MF_HELP 0x00004000
#define MF_RIGHTJUSTIFY 0x00004000
#define MF_MOUSESELECT 0x00008000

#define MFT_STRING MF_STRING
#define MFT_BITMAP MF_BITMAP
#define MFT_MENUBARBREAK MF_MENUBARBREAK
#define MFT_MENUBREAK MF_MENUBREAK
#define MFT_OWNERDRAW MF_OWNERDRAW
// MFT_RADIOCHECK shares 0x200 with MF_USECHECKBITMAPS and MF_DELETE; it has this meaning only in
// MENUITEMINFOW::fType.
#define MFT_RADIOCHECK 0x00000200
#define MFT_SEPARATOR MF_SEPARATOR
#define MFT_RIGHTORDER 0x00002000
#define MFT_RIGHTJUSTIFY MF_RIGHTJUSTIFY

// MFS_GRAYED is 0x3, MF_GRAYED | MF_DISABLED, and MFS_DISABLED is the same value, so fState &
// MFS_GRAYED is nonzero when either bit is set.
#define MFS_GRAYED 0x00000003
#define MFS_DISABLED MFS_GRAYED
#define MFS_CHECKED MF_CHECKED
#define MFS_HILITE MF_HILITE
#define MFS_ENABLED MF_ENABLED
#define MFS_UNCHECKED MF_UNCHECKED
#define MFS_UNHILITE MF_UNHILITE
#define MFS_DEFAULT MF_DEFAULT

// MIIM_ bits of fMask pick which fields are read or written; MIIM_TYPE covers fType and dwTypeData
// together, which MIIM_FTYPE and MIIM_STRING split.
#define MIIM_STATE 0x00000001
#define MIIM_ID 0x00000002
#define MIIM_SUBMENU 0x00000004
#define MIIM_CHECKMARKS 0x00000008
#define MIIM_TYPE 0x00000010
#define MIIM_DATA 0x00000020
#define MIIM_STRING 0x00000040
#define MIIM_BITMAP 0x00000080
#define MIIM_FTYPE 0x00000100

// The alignment values are 0, 4, 8 across and 0, 0x10, 0x20 down, so left and top are the
// defaults; with TPM_RETURNCMD, TrackPopupMenu returns the chosen id in its BOOL, 0 for none,
// instead of sending WM_COMMAND.
#define TPM_LEFTBUTTON 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_LEFTALIGN 0x0000
#define TPM_CENTERALIGN 0x0004
#define TPM_RIGHTALIGN 0x0008
#define TPM_TOPALIGN 0x0000
#define TPM_VCENTERALIGN 0x0010
#define TPM_BOTTOMALIGN 0x0020
#define TPM_NONOTIFY 0x0080
#define TPM_RETURNCMD 0x0100

#define MSGF_DIALOGBOX 0
#define MSGF_MENU 2

// cbSize must be sizeof(MENUITEMINFOW), 80: five UINTs (20) and 4 bytes of padding, then
// pointer-sized fields from 24, with cch padded at 64 and hbmpItem at 72.
typedef struct tagMENUITEMINFOW {
  UINT cbSize;
  UINT fMask;
  UINT fType;
  UINT fState;
  UINT wID;
  HMENU hSubMenu;
  HBITMAP hbmpChecked;
  HBITMAP hbmpUnchecked;
  ULONG_PTR dwItemData;
  // With MIIM_STRING, GetMenuItemInfoW reads cch as the buffer size in WCHARs and returns the text
  // length in it, so a first call with a null dwTypeData learns the length.
  LPWSTR dwTypeData;
  UINT cch;
  HBITMAP hbmpItem;
} MENUITEMINFOW, *LPMENUITEMINFOW;
typedef const MENUITEMINFOW* LPCMENUITEMINFOW;

typedef struct tagTPMPARAMS {
  // cbSize is sizeof(TPMPARAMS), 20: a UINT and a RECT, with no padding; rcExclude is a screen
  // rectangle the menu keeps clear of.
  UINT cbSize;
  RECT rcExclude;
} TPMPARAMS, *LPTPMPARAMS;

static_assert(sizeof(MENUITEMINFOW) == 80 && offsetof(MENUITEMINFOW, dwTypeData) == 56 &&
                  offsetof(MENUITEMINFOW, cch) == 64,
              "MENUITEMINFOW is 80 bytes on x64");

extern "C" {

HMENU WINAPI CreateMenu(void);
HMENU WINAPI CreatePopupMenu(void);
BOOL WINAPI DestroyMenu(HMENU hMenu);
BOOL WINAPI IsMenu(HMENU hMenu);
BOOL WINAPI AppendMenuW(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem);
BOOL WINAPI InsertMenuItemW(HMENU hmenu, UINT item, BOOL fByPosition, LPCMENUITEMINFOW lpmi);
int WINAPI GetMenuItemCount(HMENU hMenu);
UINT WINAPI GetMenuItemID(HMENU hMenu, int nPos);
HMENU WINAPI GetSubMenu(HMENU hMenu, int nPos);
BOOL WINAPI GetMenuItemInfoW(HMENU hmenu, UINT item, BOOL fByPosition, LPMENUITEMINFOW lpmii);
BOOL WINAPI SetMenuItemInfoW(HMENU hmenu, UINT item, BOOL fByPositon, LPCMENUITEMINFOW lpmii);
// The menu loop of a shortcut menu; it ends with a chosen item, Escape or EndMenu.
BOOL WINAPI TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd, const RECT* prcRect);
BOOL WINAPI TrackPopupMenuEx(HMENU hMenu, UINT uFlags, int x, int y, HWND hwnd, LPTPMPARAMS lptpm);
BOOL WINAPI EndMenu(void);
}  // extern "C"

// ---- Position, show state, placement, painting, menu bar, class longs, layered windows, icons ---
#define SWP_NOCLIENTSIZE 0x0800  // set by the system in WM_WINDOWPOSCHANGED (undocumented)
#define SWP_NOCLIENTMOVE 0x1000
#define SWP_STATECHANGED 0x8000

#define WPF_SETMINPOSITION 0x0001
#define WPF_RESTORETOMAXIMIZED 0x0002
#define WPF_ASYNCWINDOWPLACEMENT 0x0004

// SC_ values arrive in WM_SYSCOMMAND's wParam; each is a multiple of 0x10 because the low four
// bits are used by the system, so compare wParam & 0xFFF0.
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_CLOSE 0xF060
#define SC_RESTORE 0xF120

// Most RDW_ flags have an opposite, such as INVALIDATE and VALIDATE, ERASE and NOERASE, FRAME and
// NOFRAME, or ALLCHILDREN and NOCHILDREN.
#define RDW_INVALIDATE 0x0001
#define RDW_INTERNALPAINT 0x0002
#define RDW_ERASE 0x0004
#define RDW_VALIDATE 0x0008
#define RDW_NOINTERNALPAINT 0x0010
#define RDW_NOERASE 0x0020
#define RDW_NOCHILDREN 0x0040
#define RDW_ALLCHILDREN 0x0080
#define RDW_UPDATENOW 0x0100
#define RDW_ERASENOW 0x0200
#define RDW_FRAME 0x0400
#define RDW_NOFRAME 0x0800

// As with GWL_, the class-long indices are negative; GCW_ATOM reads the class atom.
#define GCLP_MENUNAME (-8)
#define GCLP_HBRBACKGROUND (-10)
#define GCLP_HCURSOR (-12)
#define GCLP_HICON (-14)
#define GCLP_HMODULE (-16)
#define GCL_CBWNDEXTRA (-18)
#define GCL_CBCLSEXTRA (-20)
#define GCLP_WNDPROC (-24)
#define GCL_STYLE (-26)
#define GCW_ATOM (-32)
#define GCLP_HICONSM (-34)

// LWA_ bits pick which of crKey and bAlpha take effect; a window needs WS_EX_LAYERED for
// SetLayeredWindowAttributes.
#define LWA_COLORKEY 0x00000001
#define LWA_ALPHA 0x00000002

// ICON_ values are the wParam of WM_GETICON and WM_SETICON.
#define ICON_SMALL 0
#define ICON_BIG 1
#define ICON_SMALL2 2

#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2
#define LR_DEFAULTCOLOR 0x00000000
// With LR_LOADFROMFILE, LoadImageW reads name as a file path instead of a resource name; a
// LR_SHARED image is never destroyed with DestroyIcon.
#define LR_LOADFROMFILE 0x00000010
#define LR_DEFAULTSIZE 0x00000040
#define LR_SHARED 0x00008000

#define COLOR_WINDOW 5

typedef struct tagWINDOWPLACEMENT {
  // length must be sizeof(WINDOWPLACEMENT), 44: three UINTs, two POINTs and a RECT, all 4-aligned;
  // rcNormalPosition is the restored rectangle even while the window is minimised or maximised.
  UINT length;
  UINT flags;
  UINT showCmd;
  POINT ptMinPosition;
  POINT ptMaxPosition;
  RECT rcNormalPosition;
} WINDOWPLACEMENT, *PWINDOWPLACEMENT, *LPWINDOWPLACEMENT;

// PAINTSTRUCT: hdc 8 bytes, fErase at 8, rcPaint at 12, fRestore at 28, fIncUpdate at 32,
// rgbReserved from 36 to 68, padded to 72; rcPaint is the area to repaint.
typedef struct tagPAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
} PAINTSTRUCT, *PPAINTSTRUCT, *LPPAINTSTRUCT;

static_assert(sizeof(WINDOWPLACEMENT) == 44, "WINDOWPLACEMENT is 44 bytes");

// Monitors.
#define MONITOR_DEFAULTTONULL 0x00000000
#define MONITOR_DEFAULTTOPRIMARY 0x00000001
#define MONITOR_DEFAULTTONEAREST 0x00000002
#define MONITORINFOF_PRIMARY 0x00000001
// CCHDEVICENAME counts WCHARs, so szDevice takes 64 bytes.
#define CCHDEVICENAME 32

typedef struct tagMONITORINFO {
  // cbSize tells GetMonitorInfoW which record it was given: 40 for MONITORINFO (4 + 16 + 16 + 4),
  // or 104 for MONITORINFOEXW, which adds the 64-byte device name.
  DWORD cbSize;
  RECT rcMonitor;
  RECT rcWork;
  DWORD dwFlags;
} MONITORINFO, *LPMONITORINFO;

typedef struct tagMONITORINFOEXW {
  DWORD cbSize;
  RECT rcMonitor;
  RECT rcWork;
  DWORD dwFlags;
  WCHAR szDevice[CCHDEVICENAME];
} MONITORINFOEXW, *LPMONITORINFOEXW;

static_assert(sizeof(MONITORINFO) == 40, "MONITORINFO is 40 bytes");
static_assert(sizeof(MONITORINFOEXW) == 104, "MONITORINFOEXW is 104 bytes");

// EnumDisplayMonitors calls a MONITORENUMPROC once per monitor with the caller's dwData; returning
// FALSE stops the walk.
typedef BOOL(CALLBACK* MONITORENUMPROC)(HMONITOR, HDC, LPRECT, LPARAM);

static_assert(sizeof(PAINTSTRUCT) == 72, "PAINTSTRUCT is 72 bytes on x64");

extern "C" {

BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags);
BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint);
BOOL WINAPI BringWindowToTop(HWND hWnd);
BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow);
BOOL WINAPI IsWindowUnicode(HWND hWnd);
BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable);
BOOL WINAPI IsWindowEnabled(HWND hWnd);
HWND WINAPI SetActiveWindow(HWND hWnd);
BOOL WINAPI GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* lpwndpl);
BOOL WINAPI SetWindowPlacement(HWND hWnd, const WINDOWPLACEMENT* lpwndpl);
// MapWindowPoints returns the horizontal offset in its low word and the vertical one in its high
// word.
int WINAPI MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints);
BOOL WINAPI EnumDisplayMonitors(HDC hdc, const RECT* lprcClip, MONITORENUMPROC lpfnEnum, LPARAM dwData);
BOOL WINAPI GetMonitorInfoW(HMONITOR hMonitor, LPMONITORINFO lpmi);
HMONITOR WINAPI MonitorFromWindow(HWND hwnd, DWORD dwFlags);

BOOL WINAPI SetMenu(HWND hWnd, HMENU hMenu);
BOOL WINAPI DrawMenuBar(HWND hWnd);

// A null lpRect invalidates the whole client area; the invalid area is painted on a later WM_PAINT
// between BeginPaint and EndPaint, which validates it.
BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase);
BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect);
BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase);
BOOL WINAPI UpdateWindow(HWND hWnd);
BOOL WINAPI RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT flags);
BOOL WINAPI LockWindowUpdate(HWND hWndLock);
// BeginPaint and EndPaint pair inside WM_PAINT, and GetDC and ReleaseDC pair elsewhere; until it
// is released, each GetDC counts as a live device context.
HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint);
BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);
HDC WINAPI GetDC(HWND hWnd);
int WINAPI ReleaseDC(HWND hWnd, HDC hDC);
// FillRect paints up to, but not including, the right and bottom edges.
int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr);

ULONG_PTR WINAPI GetClassLongPtrW(HWND hWnd, int nIndex);
ULONG_PTR WINAPI SetClassLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong);

BOOL WINAPI SetLayeredWindowAttributes(HWND hwnd, COLORREF crKey, BYTE bAlpha, DWORD dwFlags);
BOOL WINAPI GetLayeredWindowAttributes(HWND hwnd, COLORREF* pcrKey, BYTE* pbAlpha, DWORD* pdwFlags);

// The returned HANDLE is cast to HICON, HCURSOR or HBITMAP according to type; cx and cy of 0 with
// LR_DEFAULTSIZE take the system size.
HANDLE WINAPI LoadImageW(HINSTANCE hInst, LPCWSTR name, UINT type, int cx, int cy, UINT fuLoad);
BOOL WINAPI DestroyIcon(HICON hIcon);
}

// ---- Message boxes ---------------------------------------------------------------------------------
#define MB_OK 0x00000000
#define MB_OKCANCEL 0x00000001
#define MB_ABORTRETRYIGNORE 0x00000002
#define MB_YESNOCANCEL 0x00000003
#define MB_YESNO 0x00000004
#define MB_RETRYCANCEL 0x00000005
#define MB_CANCELTRYCONTINUE 0x00000006
#define MB_TYPEMASK 0x0000000F
#define MB_ICONHAND 0x00000010
#define MB_ICONQUESTION 0x00000020
#define MB_ICONEXCLAMATION 0x00000030
#define MB_ICONASTERISK 0x00000040
#define MB_ICONMASK 0x000000F0
#define MB_APPLMODAL 0x00000000
#define MB_SYSTEMMODAL 0x00001000
#define MB_TASKMODAL 0x00002000
// MessageBoxW returns the ID value of the button pressed, or 0 on failure.
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDTRYAGAIN 10
#define IDCONTINUE 11
// BN_CLICKED is 0 in the high word of WM_COMMAND's wParam; a menu command also has 0 there, so the
// id in the low word is what tells them apart.
#define BN_CLICKED 0

extern "C" {
// hWnd is the box's owner; with MB_APPLMODAL it stays disabled while the box is shown.
int WINAPI MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType);
}
