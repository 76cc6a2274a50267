// SetWindowTextW, GetWindowTextW, GetWindowTextLengthW go through messages (win32-semantics 4.1), except
// that the last two read the stored text of a window of another process; InternalGetWindowText reads the
// stored text.
#include "text_util.hpp"

using namespace winsim::detail;

namespace {

bool valid_or_fail(HWND hwnd) {
  if (IsWindow(hwnd)) return true;
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return false;
}

// The caption of a window of another process is read as stored, without a message to its procedure.
bool of_this_process(HWND hwnd) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, hwnd);
  return win && win->process_id == current_process_id();
}

int stored_text_length(HWND hwnd) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, hwnd);
  return win ? static_cast<int>(win->text.size()) : 0;
}

}  // namespace

extern "C" {

BOOL WINAPI SetWindowTextW(HWND hWnd, LPCWSTR lpString) {
  if (!valid_or_fail(hWnd)) return FALSE;
  return send_message(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) != 0;
}

int WINAPI GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount) {
  if (!lpString || nMaxCount <= 0) return 0;
  lpString[0] = 0;
  if (!valid_or_fail(hWnd)) return 0;
  if (!of_this_process(hWnd)) return InternalGetWindowText(hWnd, lpString, nMaxCount);
  return static_cast<int>(
      send_message(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount), reinterpret_cast<LPARAM>(lpString)));
}

int WINAPI GetWindowTextLengthW(HWND hWnd) {
  if (!valid_or_fail(hWnd)) return 0;
  if (!of_this_process(hWnd)) return stored_text_length(hWnd);
  return static_cast<int>(send_message(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

int WINAPI InternalGetWindowText(HWND hWnd, LPWSTR pString, int cchMaxCount) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = window_or_fail(s, hWnd);
  return win ? copy_truncated(win->text, pString, cchMaxCount) : 0;
}
}
