// The simulation's shared state. One mutex guards all of it; it is never held while a window
// procedure, timer procedure or other callback runs, because those re-enter the API.
#pragma once

#include <winsim/windows.h>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace winsim::detail {

using wstring = std::u16string;
using Lock = std::unique_lock<std::mutex>;

// The desktop and the message-only root belong to no thread of ours: a pseudo system thread and
// process own them, and messages sent to them are answered on the caller's thread.
constexpr DWORD kSystemProcessId = 4;
constexpr DWORD kSystemThreadId = 8;

struct WindowClass {
  ATOM atom = 0;
  wstring name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int class_extra = 0;
  int window_extra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON small_icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  LPCWSTR menu_name = nullptr;  // MAKEINTRESOURCE value, or points into menu_text
  wstring menu_text;
  bool system = false;  // predefined: found whatever instance the caller names
  int windows = 0;      // live windows of this class (a class with windows cannot be unregistered)
  std::vector<unsigned char> extra;  // cbClsExtra bytes (SetClassLongPtrW with an offset)
};

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> cls;
  DWORD style = 0;
  DWORD ex_style = 0;
  wstring text;
  RECT window_rect{};  // parent-client coordinates
  RECT client_rect{};  // parent-client coordinates
  HWND parent = nullptr;
  HWND owner = nullptr;
  std::vector<HWND> children;  // Z order, topmost first
  LONG_PTR id = 0;             // control id (child) or menu handle (top-level): one slot
  HINSTANCE instance = nullptr;
  LONG_PTR user_data = 0;
  WNDPROC proc = nullptr;
  std::vector<unsigned char> extra;
  DWORD thread_id = 0;
  DWORD process_id = 0;     // the logical process current for the creating thread
  bool destroying = false;  // DestroyWindow has started on it
  bool need_size = false;   // overlapped window: creation WM_SIZE/WM_MOVE wait for the first show
  // Placement: where the window goes when restored, minimized or maximized (-1, -1: not set).
  RECT normal_rect{};
  POINT min_pos{-1, -1};
  POINT max_pos{-1, -1};
  bool restore_maximized = false;
  // Painting: the update region as a rectangle in client coordinates (empty: nothing to paint).
  RECT update{};
  bool erase = false;
  bool internal_paint = false;
  // Layered-window attributes, valid while WS_EX_LAYERED stays set.
  bool layered_set = false;
  COLORREF layered_key = 0;
  BYTE layered_alpha = 0;
  DWORD layered_flags = 0;
  HICON big_icon = nullptr;  // WM_SETICON
  HICON small_icon = nullptr;
};

// A message sent to a window of another thread; the sender waits until `done`, or stops waiting when its
// time is up (SendMessageTimeoutW). `abandoned`: the receiving thread ended without answering.
struct SentMessage {
  enum class Kind { message, destroy_window, call };
  Kind kind = Kind::message;
  std::function<LRESULT()> call;  // Kind::call
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;
  DWORD sender = 0;
  LRESULT result = 0;
  bool done = false;
  bool abandoned = false;
};

struct Timer {
  HWND hwnd = nullptr;  // NULL: thread timer
  UINT_PTR id = 0;
  UINT elapse = 0;
  TIMERPROC proc = nullptr;
  std::uint64_t due = 0;
  std::uint64_t order = 0;  // ties between equal due times go to the earlier armed timer
};

// 256 bytes, one per virtual key: 0x80 down, 0x01 toggled.
using KeyState = std::array<BYTE, 256>;

// A key message waiting in a thread's input queue, with the key whose state it changes when the
// thread reads it (the left or right key where the message names the generic Shift, Ctrl or Alt).
struct KeyMessage {
  MSG msg;
  BYTE key;
  std::uint64_t serial = 0;  // arrival order among all input messages of the thread
};

// A mouse message waiting in a thread's input queue: the raw client message (WM_MOUSEMOVE, a button
// or wheel message), the window chosen when the event happened, wParam as it is delivered, and the
// screen position in msg.pt. The hit test and the double-click check happen when the thread reads it.
struct MouseMessage {
  MSG msg;
  bool captured = false;  // sent to the capture window: no hit test
  std::uint64_t serial = 0;
};

// One hook procedure in a chain (SetWindowsHookExW).
struct Hook {
  HHOOK handle = nullptr;
  int id = 0;
  HOOKPROC proc = nullptr;
  DWORD thread_id = 0;      // the installing thread, where low-level hooks run
  DWORD target_thread = 0;  // the thread whose events it sees; 0 for every thread
  bool removed = false;
};

struct ThreadQueue {
  DWORD thread_id = 0;
  std::deque<MSG> posted;
  std::deque<KeyMessage> input;          // retrieved after the posted messages and WM_QUIT
  std::deque<MouseMessage> mouse_input;  // retrieved with `input`, in arrival order
  std::deque<std::shared_ptr<SentMessage>> sent;
  std::vector<Timer> timers;
  bool quit = false;
  int quit_code = 0;
  UINT_PTR next_timer_id = 0x7FFF;
  std::condition_variable wake;  // posted, sent, replied, timer set, clock moved
  // The thread's input context: its active and focus windows, its key state as of the last key
  // message it read, and its cursor display counter (ShowCursor).
  HWND active = nullptr;
  HWND focus = nullptr;
  KeyState key_state{};
  int cursor_count = 0;
  // Whether the thread looks hung (IsHungAppWindow): the virtual time it last read its queue, and how
  // many waits it is in that would run a message sent to it (GetMessageW, SendMessageW, MsgWait...).
  std::uint64_t last_read_ms = 0;
  int waiting = 0;
};

// An event object (CreateEventW): signalled or not; an auto-reset one is unsignalled again by the wait
// that it releases.
struct Event {
  bool manual_reset = false;
  bool signalled = false;
};

struct State {
  std::mutex mutex;
  std::unordered_map<HWND, std::unique_ptr<Window>> windows;
  std::vector<std::shared_ptr<WindowClass>> classes;
  std::vector<wstring> atom_names;  // string atoms, from 0xC000 on
  std::unordered_map<DWORD, std::shared_ptr<ThreadQueue>> queues;
  std::uint64_t clock_ms = 0;
  std::uint64_t timer_order = 0;
  std::uintptr_t next_handle = 0;
  HWND desktop = nullptr;
  HWND message_root = nullptr;
  // System-wide input: the window whose thread receives keyboard input, the asynchronous key state
  // (besides down and toggled, 0x40 marks a key pressed since GetAsyncKeyState last looked at it),
  // the cursor, and what SendInput accepted (for the control API).
  HWND foreground = nullptr;
  KeyState async_key_state{};
  bool alt_released_alone = false;  // Alt went down alone: its release is WM_SYSKEYUP
  POINT cursor{};
  std::vector<INPUT> sent_input;
  // Hooks, the newest first (hooks.cpp).
  std::vector<std::shared_ptr<Hook>> hooks;
  // The mouse: the window that captured it, the cursor's clip rectangle (the screen when not clipped),
  // the window tracked for WM_MOUSELEAVE, the last button press (for double-clicks), and the serial of
  // the last input message queued.
  HWND capture = nullptr;
  RECT clip{};
  HWND mouse_tracked = nullptr;
  MSG last_click{};
  std::uint64_t input_serial = 0;
  // Event objects by handle (kernel_events.cpp), and what their waiters wait on besides their queues.
  std::unordered_map<HANDLE, std::shared_ptr<Event>> events;
  std::uintptr_t next_event_handle = 0x60000010;
  std::condition_variable events_changed;
};

// The process-wide state, created on first use with the desktop and the system classes. It is
// never destroyed, so that thread-exit cleanup can run at any time during process exit.
State& state();

// ---- threads (threads.cpp) ---------------------------------------------------------------------
DWORD current_thread_id();
// A new thread id, and the id a thread started by CreateThread takes before anything else.
DWORD allocate_thread_id();
void adopt_thread_id(DWORD id);
void set_error(DWORD code);
// The calling thread's queue, created on first use (caller holds the lock).
ThreadQueue& current_queue(State& s);
ThreadQueue* find_queue(State& s, DWORD thread_id);
// Windows deems a thread hung when it has not read its queue for 5 seconds and is not waiting for a
// message now (caller holds the lock; the time is the virtual clock's).
constexpr std::uint64_t kHungAfterMs = 5000;
bool is_hung(const State& s, const ThreadQueue& queue);
// Marks the calling thread as reading its queue, for the span of a wait that runs sent messages.
class QueueWait {
 public:
  QueueWait(State& s, ThreadQueue& queue);
  ~QueueWait();
  QueueWait(const QueueWait&) = delete;
  QueueWait& operator=(const QueueWait&) = delete;

 private:
  State& s_;
  ThreadQueue& queue_;
};

// ---- processes and kernel objects (processes.cpp, kernel_threads.cpp, kernel_events.cpp) --------
// The process the calling thread works for: a logical process made current for it, or the real one.
DWORD current_process_id();
// The id of the real process (GetCurrentProcessId), whatever logical process is current.
DWORD real_process_id();
// Closes a thread handle of CreateThread; false when the handle is none.
bool close_thread_handle(HANDLE handle);
// Closes an event handle; false when the handle is none.
bool close_event_handle(HANDLE handle);
// Whether the handle is an open event, and WaitForSingleObject on one.
bool is_event_handle(HANDLE handle);
DWORD wait_for_event(HANDLE handle, DWORD ms);

// ---- windows (window_table.cpp); caller holds the lock -----------------------------------------
Window* find_window(State& s, HWND hwnd);
// find_window that sets ERROR_INVALID_WINDOW_HANDLE when there is no such window.
Window* window_or_fail(State& s, HWND hwnd);
bool is_root(const State& s, HWND hwnd);
HWND new_handle(State& s);
// Inserts hwnd in parent's Z order: at the bottom, or at the top (after the topmost band).
void link_window(State& s, Window& win, HWND parent, bool at_bottom);
void unlink_window(State& s, Window& win);
// Removes the window and what is left of its subtree without any message: kills their timers,
// drops their posted messages and makes the handles invalid.
void forget_window(State& s, HWND hwnd);
// Is `hwnd` equal to `ancestor` or below it in the parent chain?
bool is_same_or_descendant(State& s, HWND hwnd, HWND ancestor);

// ---- messages (send.cpp) -----------------------------------------------------------------------
// SendMessageW without the broadcast case: direct call on the owner thread, queued otherwise.
LRESULT send_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
// Whether the window's thread would run a message sent to it now: false for a window of another
// thread that looks hung (caller holds the lock).
bool is_window_hung(State& s, HWND hwnd);
// Has another thread destroy one of its windows (as DestroyWindow would free it), and waits.
void send_destroy_request(HWND hwnd);
// Runs the oldest message other threads sent to the calling thread (its queue), with the lock
// released meanwhile; false when there is none.
bool receive_one_sent_message(State& s, Lock& lock, ThreadQueue& queue);

// ---- destruction (destroy.cpp) -----------------------------------------------------------------
// WM_NCDESTROY children-first, then the handles become invalid (the last stage of DestroyWindow,
// also used when creation is aborted).
void free_window(HWND hwnd);

// ---- input (key_state.cpp, keyboard_layout.cpp) -----------------------------------------------
// A key going down or up in a key state: a press of a key that was up flips its toggle bit, and the
// generic Shift, Ctrl and Alt entries follow their left and right keys.
void apply_key_transition(KeyState& keys, BYTE key, bool down);
// The same in the system's key state, where a press is also remembered until GetAsyncKeyState reports
// it (caller holds the lock).
void apply_async_key_transition(State& s, BYTE key, bool down);
// The left or right key for a generic Shift, Ctrl or Alt, as the keyboard tells them apart: right
// Shift by its scan code, right Ctrl and Alt by the extended-key flag. Other keys are unchanged.
BYTE specific_key(BYTE key, WORD scan, bool extended);
// The generic key of a left or right Shift, Ctrl or Alt; other keys are unchanged.
BYTE generic_key(BYTE key);
// MapVirtualKeyW for the US layout (caller need not hold the lock: the layout is constant).
UINT map_virtual_key(UINT code, UINT type);

// ---- timers (timers.cpp); caller holds the lock ------------------------------------------------
void kill_window_timers(State& s, HWND hwnd);
bool is_timer_proc(State& s, LPARAM proc);
// Moves the virtual clock forward (never back) and wakes every waiting thread.
void advance_clock_to(State& s, std::uint64_t ms);

// ---- hooks (hooks.cpp); called without the lock ----------------------------------------------------
// Runs the WH_KEYBOARD_LL chain for a key event that is about to happen; true when a hook swallowed it.
bool low_level_keyboard_hooks_swallow(WPARAM message, const KBDLLHOOKSTRUCT& info);
// Runs the WH_KEYBOARD chain of the calling thread for a key message it reads; true when a hook
// discarded the message.
bool keyboard_hooks_discard(int code, WPARAM vk, LPARAM flags);

// ---- calls on another thread (send.cpp) -------------------------------------------------------------
// Runs `call` on the thread (directly when it is the calling thread), as Windows runs a low-level hook
// in its installing thread: that thread runs it when it next reads messages; the caller waits.
LRESULT call_on_thread(DWORD thread_id, std::function<LRESULT()> call);

// ---- mouse (mouse_input.cpp, mouse_messages.cpp, hit_test.cpp) ------------------------------------
// A mouse record of SendInput: the cursor, the buttons' state and the message queued for the window under
// the cursor (or the capture window). Called without the lock.
void send_mouse_input(const MOUSEINPUT& mi);
// Puts the cursor at a screen point, kept in the clip rectangle, with the WM_MOUSEMOVE Windows queues
// for it (caller holds the lock).
void move_cursor_to(State& s, long long x, long long y);
// The deepest visible window whose rectangle holds the screen point (caller holds the lock).
HWND window_under(State& s, POINT screen);
// Turns a mouse message the thread reads into what it receives (hit test, client or non-client form,
// double-click, button-press side effects). Takes it off the queue when `remove`; false when the message
// is dropped. Runs window procedures with the lock released.
bool read_mouse_message(Lock& lock, ThreadQueue& queue, std::deque<MouseMessage>::iterator message,
                        bool remove, MSG& out);
// DefWindowProcW's answers to WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEACTIVATE and the wheel messages.
LRESULT default_hit_test(HWND hwnd, LPARAM screen_point);
LRESULT default_mouse_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
// The procedure of the predefined class SysTabControl32 (tab_control.cpp).
LRESULT CALLBACK tab_control_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// ---- live objects, for the control API's counts (each module counts its own) ----------------------
std::size_t live_brushes();          // gdi.cpp
std::size_t live_device_contexts();  // gdi.cpp
std::size_t live_icons();            // icons.cpp
std::size_t live_threads();          // kernel_threads.cpp
std::size_t open_process_handles();  // processes.cpp

}  // namespace winsim::detail
