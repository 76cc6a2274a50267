// One keyboard or mouse record sent through SendInput, as the input checks drive the system.
#pragma once

#include "portable/win32.hpp"

inline UINT send_key(WORD vk, WORD scan, DWORD flags = 0) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = scan;
  input.ki.dwFlags = flags;
  return SendInput(1, &input, sizeof input);
}

inline UINT send_mouse(DWORD flags, DWORD data = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.mouseData = data;
  input.mi.dwFlags = flags;
  return SendInput(1, &input, sizeof input);
}
