// Records what window procedures receive, in the habit of Wine's user32 message tests, and compares
// it with a table of expected messages. Uses only Win32 calls.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "portable/checks.hpp"
#include "portable/win32.hpp"

// What an expected message checks besides window and message.
enum : unsigned {
  sent = 1,          // reached the procedure by a send (or a call), not by DispatchMessageW
  posted = 2,        // reached the procedure through DispatchMessageW
  wparam = 4,        // wParam must equal
  lparam = 8,        // lParam must equal
  optional = 16,     // Windows versions differ: may be missing
  lparam_hwnd = 32,  // lParam must be the handle of the window named by `lparam_window`
};

struct Expected {
  const char* window;  // role of the receiving window (or what a timer procedure records)
  UINT message;
  unsigned flags;
  WPARAM wparam_value = 0;
  LPARAM lparam_value = 0;
  const char* lparam_window = nullptr;
};

struct Recorded {
  std::string window;
  UINT message;
  bool posted;
  WPARAM wparam_value;
  LPARAM lparam_value;
};

class Recorder {
 public:
  // A message procedure may intercept a message: return true with the result to skip
  // DefWindowProcW.
  using Hook = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>;

  static Recorder& get();
  // The recorder, reset for a new check.
  static Recorder& fresh();
  static LPCWSTR class_name();  // the recording class (cbWndExtra 16)
  static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);

  // Forgets roles, records and the hook; destroys the windows the previous check left.
  void reset();
  // Creates a window of the recording class whose messages are recorded under `role` from the
  // first one on. The control id / menu slot is `id`.
  HWND create(const char* role, DWORD ex_style, DWORD style, int x, int y, int cx, int cy, HWND parent,
              LONG_PTR id = 0, const char* text = nullptr);
  void name(HWND hwnd, const std::string& role);
  std::string role(HWND hwnd);
  bool is(HWND hwnd, const char* role) { return this->role(hwnd) == role; }
  // The handle of a window that no longer exists.
  HWND dead_window();

  void record(const std::string& window, UINT message, bool was_posted, WPARAM wp, LPARAM lp);
  // DispatchMessageW, telling the procedure that this message was posted.
  LRESULT dispatch(const MSG& msg);
  // Dispatches what PeekMessageW returns until nothing is left.
  void pump();
  // The same, translating key messages into character messages first, as a message loop does.
  void pump_translated();
  // GetMessageW (with the window filter) until `message` comes, which is returned undispatched;
  // other messages are dispatched on the way.
  MSG wait_for(UINT message, HWND filter = nullptr);

  Mismatches compare(const std::string& context, std::initializer_list<Expected> expected) {
    return compare(context, std::vector<Expected>(expected));
  }
  Mismatches compare(const std::string& context, const std::vector<Expected>& expected);
  void clear();
  // Whether `window` received `message` (with this wParam, unless any_wparam) since the last clear;
  // for sequences whose other messages depend on the rest of the desktop.
  bool received(const std::string& window, UINT message, WPARAM wparam_value = 0, bool any_wparam = true);

  void set_hook(Hook hook) { hook_ = std::move(hook); }

 private:
  Recorder();
  bool matches(const Expected& e, const Recorded& r);
  std::string describe(const Recorded& r);
  std::string describe(const Expected& e);

  std::mutex mutex_;
  std::map<HWND, std::string> roles_;
  std::vector<Recorded> records_;
  Hook hook_;
};

const char* message_name(UINT message);

// Adds the mismatches of one comparison to those of a check.
void append(Mismatches& out, const Mismatches& more);
