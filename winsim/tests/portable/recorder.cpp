/*
 * Routes every message of the recording window class through window_proc, which names the
 * receiving window by its role, logs the message as sent or posted, and then lets an optional hook
 * answer before DefWindowProcW. Two thread-local pointers carry context into the procedure: create
 * sets the role of the window being built so its first messages are already named, and dispatch
 * marks the message handed to DispatchMessageW so the procedure can tell it apart from messages
 * sent while handling it. One static Recorder, with roles and records guarded by a mutex, serves
 * every check; fresh resets it between checks. compare consumes the records, matches them in order
 * against a table of Expected entries and, on any difference, lists every record.
 */
#include "portable/recorder.hpp"

#include <cstdio>

namespace {

// Non-null only while CreateWindowExW runs inside create, so messages that arrive before the
// handle is returned are recorded under the role rather than under a hex handle.
thread_local const char* t_pending_role = nullptr;  // role of the window being created
// Points at the caller's MSG for the length of DispatchMessageW; window_proc clears it on the
// matching delivery so anything the procedure triggers afterwards counts as sent.
thread_local const MSG* t_dispatching = nullptr;    // message inside DispatchMessageW

// Messages some Windows versions add that no table is about (Wine's tests skip them too).
bool ignored(UINT message) {
  // Filtered only from recording: these messages still reach the hook and DefWindowProcW, so
  // expected tables never need to list them.
  switch (message) {
    case WM_GETICON:
    case WM_GETOBJECT:
    case WM_TIMECHANGE:
    case WM_DISPLAYCHANGE:
    case WM_DEVICECHANGE:
    case WM_DWMNCRENDERINGCHANGED:
    case WM_IME_SETCONTEXT:
    case WM_IME_NOTIFY:
    case 0x0090:  // undocumented UAH messages
    case 0x0091:
    case 0x0092:
    case 0x0093:
    case 0x0094:
    case 0x0095:
    case 0x033F:  // WM_GETTITLEBARINFOEX
      return true;
    default:
      return false;
  }
}

// Lowercase hex with a 0x prefix, e.g. 255 gives "0xff"; role relies on this prefix to mark
// windows that have no name yet.
std::string hex(unsigned long long v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%llx", v);
  return buf;
}

}  // namespace

// Used by describe; a message without an entry yields nullptr and is printed in hex instead.
const char* message_name(UINT message) {
  switch (message) {
#define NAME(m) \
  case m:       \
    return #m;
    NAME(WM_CREATE)
    NAME(WM_DESTROY)
    NAME(WM_MOVE)
    NAME(WM_SIZE)
    NAME(WM_SETTEXT)
    NAME(WM_GETTEXT)
    NAME(WM_GETTEXTLENGTH)
    NAME(WM_CLOSE)
    NAME(WM_SYSCOMMAND)
    NAME(WM_QUIT)
    NAME(WM_SHOWWINDOW)
    NAME(WM_GETMINMAXINFO)
    NAME(WM_WINDOWPOSCHANGING)
    NAME(WM_WINDOWPOSCHANGED)
    NAME(WM_STYLECHANGING)
    NAME(WM_STYLECHANGED)
    NAME(WM_NCCREATE)
    NAME(WM_NCDESTROY)
    NAME(WM_NCCALCSIZE)
    NAME(WM_NCACTIVATE)
    NAME(WM_ACTIVATE)
    NAME(WM_ACTIVATEAPP)
    NAME(WM_SETFOCUS)
    NAME(WM_KILLFOCUS)
    NAME(WM_NCPAINT)
    NAME(WM_ERASEBKGND)
    NAME(WM_PAINT)
    NAME(WM_KEYDOWN)
    NAME(WM_KEYUP)
    NAME(WM_CHAR)
    NAME(WM_SYSKEYDOWN)
    NAME(WM_SYSKEYUP)
    NAME(WM_SYSCHAR)
    NAME(WM_TIMER)
    NAME(WM_COMMAND)
    NAME(WM_INITMENU)
    NAME(WM_INITMENUPOPUP)
    NAME(WM_UNINITMENUPOPUP)
    NAME(WM_MENUSELECT)
    NAME(WM_ENTERIDLE)
    NAME(WM_ENTERMENULOOP)
    NAME(WM_EXITMENULOOP)
    NAME(WM_SETCURSOR)
    NAME(WM_CAPTURECHANGED)
    NAME(WM_PARENTNOTIFY)
    NAME(WM_NCHITTEST)
    NAME(WM_MOUSEACTIVATE)
    NAME(WM_MOUSEMOVE)
    NAME(WM_LBUTTONDOWN)
    NAME(WM_LBUTTONUP)
    NAME(WM_LBUTTONDBLCLK)
    NAME(WM_MOUSEWHEEL)
    NAME(WM_MOUSELEAVE)
    NAME(WM_NOTIFY)
    NAME(WM_CHILDACTIVATE)
    NAME(WM_ENABLE)
    NAME(WM_CANCELMODE)
    NAME(WM_QUERYOPEN)
    NAME(WM_SETICON)
    NAME(WM_USER)
    NAME(WM_APP)
#undef NAME
    default:
      return nullptr;
  }
}

// A function-local static, so the class is registered at the first call and every thread records
// into the same instance.
Recorder& Recorder::get() {
  static Recorder recorder;
  return recorder;
}

// Called at the start of each check so that windows, records and the hook of the previous check do
// not leak into it.
Recorder& Recorder::fresh() {
  Recorder& r = get();
  r.reset();
  return r;
}

// IsWindow rejects the returned handle. Its creation and destruction messages are recorded and its
// role stays until the next reset, so callers clear the records before comparing.
HWND Recorder::dead_window() {
  HWND hwnd = create("dead", 0, WS_POPUP, 0, 0, 1, 1, nullptr);
  DestroyWindow(hwnd);
  return hwnd;
}

Recorder::Recorder() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = window_proc;
  // Reserves 16 bytes of per-window storage that window-long calls can read and write.
  wc.cbWndExtra = 16;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = class_name();
  RegisterClassExW(&wc);
}

LPCWSTR Recorder::class_name() {
  // Held in a static so the returned pointer stays valid after the call.
  static const wstring name = W("winsim_recorder");
  return name.c_str();
}

LRESULT CALLBACK Recorder::window_proc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
  Recorder& r = get();
  const MSG* d = t_dispatching;
  // Counts as posted only when every field equals the message being dispatched: a posted
  // WM_SYSCOMMAND is posted, while the WM_CLOSE that DefWindowProcW sends from it is recorded as
  // sent.
  bool was_posted = d && d->hwnd == hwnd && d->message == message && d->wParam == wp && d->lParam == lp;
  if (was_posted) t_dispatching = nullptr;  // what the procedure sends from here on is sent
  // compare returns 0 when the role starts with "0x", so only a window still unnamed takes the
  // pending role; e.g. "0x1a2b" becomes "main" at its first message, before CreateWindowExW
  // returns.
  if (t_pending_role && !r.role(hwnd).compare(0, 2, "0x")) r.name(hwnd, t_pending_role);
  if (!ignored(message)) r.record(r.role(hwnd), message, was_posted, wp, lp);
  LRESULT result = 0;
  // The hook runs after recording, so intercepted messages still appear in the records; returning
  // true replaces DefWindowProcW's answer, e.g. -1 from WM_CREATE.
  if (r.hook_ && r.hook_(hwnd, message, wp, lp, result)) return result;
  return DefWindowProcW(hwnd, message, wp, lp);
}

void Recorder::reset() {
  // Handles are copied under the lock and destroyed outside it, because DestroyWindow re-enters
  // window_proc, whose role and record calls lock the same non-recursive mutex.
  std::vector<HWND> left;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& entry : roles_)
      left.push_back(entry.first);
  }
  // Dropped before destroying, so a previous check's handler does not act on the teardown
  // messages.
  hook_ = nullptr;
  for (HWND hwnd : left) {
    // Only windows still alive and owned by this thread are destroyed; a handle from another
    // thread or an already destroyed one is skipped.
    if (IsWindow(hwnd) && GetWindowThreadProcessId(hwnd, nullptr) == GetCurrentThreadId())
      DestroyWindow(hwnd);
  }
  // Cleared after the teardown, so its messages never reach the next check's comparison.
  std::lock_guard<std::mutex> lock(mutex_);
  roles_.clear();
  records_.clear();
}

HWND Recorder::create(const char* role, DWORD ex_style, DWORD style, int x, int y, int cx, int cy,
                      HWND parent, LONG_PTR id, const char* text) {
  wstring title = text ? W(text) : wstring();
  t_pending_role = role;
  HWND hwnd = CreateWindowExW(ex_style, class_name(), text ? title.c_str() : nullptr, style, x, y, cx, cy,
                              parent, reinterpret_cast<HMENU>(id), GetModuleHandleW(nullptr), nullptr);
  // Named again after the call, so the role holds even when no message reached the procedure
  // during creation; a failed creation returns null and is left unnamed here.
  t_pending_role = nullptr;
  if (hwnd) name(hwnd, role);
  return hwnd;
}

void Recorder::name(HWND hwnd, const std::string& role) {
  std::lock_guard<std::mutex> lock(mutex_);
  roles_[hwnd] = role;
}

// Unknown handles, including the null handle, come back as hex text instead of an empty name.
std::string Recorder::role(HWND hwnd) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = roles_.find(hwnd);
  return it == roles_.end() ? hex(reinterpret_cast<ULONG_PTR>(hwnd)) : it->second;
}

void Recorder::record(const std::string& window, UINT message, bool was_posted, WPARAM wp, LPARAM lp) {
  std::lock_guard<std::mutex> lock(mutex_);
  records_.push_back(Recorded{window, message, was_posted, wp, lp});
}

// Saves and restores the outer pointer, so a message dispatched from inside another dispatched
// message leaves the outer marking intact afterwards.
LRESULT Recorder::dispatch(const MSG& msg) {
  const MSG* outer = t_dispatching;
  t_dispatching = &msg;
  LRESULT result = DispatchMessageW(&msg);
  t_dispatching = outer;
  return result;
}

// Never blocks: it stops as soon as the queue is empty, leaving timers and later input for the
// next pump.
void Recorder::pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    dispatch(msg);
}

void Recorder::pump_translated() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    dispatch(msg);
  }
}

// Also stops when GetMessageW returns 0 for WM_QUIT or -1 for an error; that message is returned
// without being dispatched.
MSG Recorder::wait_for(UINT message, HWND filter) {
  MSG msg{};
  while (GetMessageW(&msg, filter, 0, 0) > 0 && msg.message != message)
    dispatch(msg);
  return msg;
}

void append(Mismatches& out, const Mismatches& more) {
  out.insert(out.end(), more.begin(), more.end());
}

// Keeps the roles, so windows created earlier stay named in later records.
void Recorder::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  records_.clear();
}

bool Recorder::received(const std::string& window, UINT message, WPARAM wparam_value, bool any_wparam) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const Recorded& r : records_) {
    if (r.window == window && r.message == message && (any_wparam || r.wparam_value == wparam_value))
      return true;
  }
  return false;
}

// A flags value of 0 accepts both delivery kinds and any parameters; only the window and message
// must then agree.
bool Recorder::matches(const Expected& e, const Recorded& r) {
  if (r.window != e.window || r.message != e.message) return false;
  if ((e.flags & sent) && r.posted) return false;
  if ((e.flags & posted) && !r.posted) return false;
  if ((e.flags & wparam) && r.wparam_value != e.wparam_value) return false;
  if ((e.flags & lparam) && r.lparam_value != e.lparam_value) return false;
  // Compares by role rather than by handle, so a table can name the window carried in lParam
  // before its handle exists.
  if ((e.flags & lparam_hwnd) && role(reinterpret_cast<HWND>(r.lparam_value)) != e.lparam_window)
    return false;
  return true;
}

std::string Recorder::describe(const Recorded& r) {
  const char* name = message_name(r.message);
  return r.window + " " + (name ? name : hex(r.message)) + (r.posted ? " posted" : " sent") +
         " wParam=" + hex(r.wparam_value) + " lParam=" + hex(static_cast<ULONG_PTR>(r.lparam_value));
}

std::string Recorder::describe(const Expected& e) {
  const char* name = message_name(e.message);
  std::string text = std::string(e.window) + " " + (name ? name : hex(e.message));
  if (e.flags & sent) text += " sent";
  if (e.flags & posted) text += " posted";
  if (e.flags & wparam) text += " wParam=" + hex(e.wparam_value);
  if (e.flags & lparam) text += " lParam=" + hex(static_cast<ULONG_PTR>(e.lparam_value));
  if (e.flags & lparam_hwnd) text += std::string(" lParam=") + e.lparam_window;
  return text;
}

// Matching is greedy and in order: e.g. expected {A, B optional, C} against records {A, C} matches
// A, skips B because C is not B, then matches C, with nothing left over.
Mismatches Recorder::compare(const std::string& context, const std::vector<Expected>& expected) {
  std::vector<Recorded> actual;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapping empties the records, so every comparison covers only what happened since the
    // previous one.
    actual.swap(records_);
  }
  Mismatches out;
  std::size_t next = 0;
  for (const Expected& e : expected) {
    if (next < actual.size() && matches(e, actual[next])) {
      ++next;
    } else if (!(e.flags & optional)) {
      out.push_back(context + ": expected " + describe(e) + ", got " +
                    (next < actual.size() ? describe(actual[next]) : std::string("nothing")));
      // Stops at the first required entry that fails, since later entries would only repeat the
      // same shift.
      break;
    }
  }
  // Only the first extra record is named; the full dump that follows shows the rest.
  if (out.empty() && next < actual.size()) out.push_back(context + ": unexpected " + describe(actual[next]));
  if (!out.empty()) {
    for (const Recorded& r : actual)
      out.push_back("  recorded: " + describe(r));
  }
  return out;
}
