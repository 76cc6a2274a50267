// The one header that code built against the simulation includes in place of <windows.h>.
#pragma once

#include <winsim/mmsystem.h>
#include <winsim/commctrl.h>
#include <winsim/psapi.h>
#include <winsim/shlwapi.h>
#include <winsim/winbase.h>
#include <winsim/windef.h>
#include <winsim/windowsx.h>
#include <winsim/winerror.h>
#include <winsim/wingdi.h>
#include <winsim/winuser.h>
// System services: blocks of their own.
#include <winsim/libloaderapi.h>
#include <winsim/sysinfoapi.h>
#include <winsim/winreg.h>
