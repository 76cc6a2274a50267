#include "test_windows.hpp"

#include <map>
#include <memory>
#include <mutex>

#include "core/bridge.hpp"
#include "message_log.hpp"
#include "pump.hpp"
#include "sim_controls.hpp"

namespace host {

namespace {

constexpr WCHAR kClassName[] = ORVEN_WIDE("TestHostWindow");
constexpr int kClassExtraBytes = 16;

LRESULT CALLBACK test_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  record_message(window, message, wparam, lparam);
  return DefWindowProcW(window, message, wparam, lparam);
}

void register_test_class() {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.cbClsExtra = kClassExtraBytes;
  window_class.lpfnWndProc = test_window_proc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kClassName;
  RegisterClassExW(&window_class);
}

// TestHost.create_window(caption, style, ex_style = 0, parent = nil, [x, y, width, height] = [0, 0, 200,
// 100]): a window of the class "TestHostWindow" (16 bytes of class extra), or nil when Windows refuses it.
VALUE create_window(int argc, const VALUE* argv, VALUE) {
  orven::check_argc(argc, 2, 5);
  orven::WideBuffer caption = orven::to_wide_string(argv[0]);
  DWORD style = orven::to_u32(argv[1]);
  DWORD ex_style = argc > 2 ? orven::to_u32(argv[2]) : 0;
  HWND parent = argc > 3 ? reinterpret_cast<HWND>(orven::to_handle_or_null(argv[3])) : nullptr;
  RECT r{0, 0, 200, 100};
  if (argc > 4) {
    if (!RB_TYPE_P(argv[4], T_ARRAY) || RARRAY_LEN(argv[4]) != 4)
      orven::raise_type_error("expected [x, y, width, height]");
    r = RECT{orven::to_i32(rb_ary_entry(argv[4], 0)), orven::to_i32(rb_ary_entry(argv[4], 1)),
             orven::to_i32(rb_ary_entry(argv[4], 2)), orven::to_i32(rb_ary_entry(argv[4], 3))};
  }
  HWND window = CreateWindowExW(ex_style, kClassName, caption.get(), style, r.left, r.top, r.right, r.bottom,
                                parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  return orven::from_handle_or_nil(window);
}

// A window whose thread does not read its messages until it is let go, as a hung program's window is to
// the other threads: a message sent to it waits, and after 5 s of the tick clock it looks hung. Let go, its
// thread reads what waits for it, destroys the window and ends.
struct UnresponsiveWindow {
  std::basic_string<WCHAR> caption;
  HWND window = nullptr;
  HANDLE created = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE let_go = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE ended = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ~UnresponsiveWindow() {
    CloseHandle(created);
    CloseHandle(let_go);
    CloseHandle(ended);
  }
};

std::mutex unresponsive_lock;
std::map<HWND, std::shared_ptr<UnresponsiveWindow>> unresponsive_windows;

DWORD WINAPI unresponsive_thread(LPVOID parameter) {
  std::unique_ptr<std::shared_ptr<UnresponsiveWindow>> owned(
      static_cast<std::shared_ptr<UnresponsiveWindow>*>(parameter));
  UnresponsiveWindow& u = **owned;
  u.window = CreateWindowExW(0, kClassName, u.caption.c_str(), WS_POPUP, 0, 0, 100, 50, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  SetEvent(u.created);
  if (u.window != nullptr) {
    WaitForSingleObject(u.let_go, INFINITE);
    host::dispatch_waiting_messages();
    DestroyWindow(u.window);
  }
  SetEvent(u.ended);
  return 0;
}

// Waits for `event`, running the messages other threads send to this one meanwhile.
void wait_running_sent_messages(HANDLE event) {
  while (MsgWaitForMultipleObjects(1, &event, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

// TestHost.unresponsive_window(caption = ""): such a window (hidden, class "TestHostWindow"), or nil.
VALUE unresponsive_window(int argc, const VALUE* argv, VALUE) {
  orven::check_argc(argc, 0, 1);
  auto u = std::make_shared<UnresponsiveWindow>();
  if (argc == 1) u->caption = orven::to_wide_string(argv[0]).get();
  auto parameter = std::make_unique<std::shared_ptr<UnresponsiveWindow>>(u);
  HANDLE thread = CreateThread(nullptr, 0, unresponsive_thread, parameter.get(), 0, nullptr);
  if (thread == nullptr) return Qnil;
  parameter.release();
  CloseHandle(thread);
  WaitForSingleObject(u->created, INFINITE);
  if (u->window == nullptr) return Qnil;
  std::lock_guard<std::mutex> lock(unresponsive_lock);
  unresponsive_windows[u->window] = u;
  return orven::from_handle(u->window);
}

// TestHost.release_unresponsive_window(window): lets its thread go and waits until it has ended; false for a
// window that is no such window.
VALUE release_unresponsive_window(VALUE, VALUE window) {
  HWND hwnd = reinterpret_cast<HWND>(orven::to_handle(window));
  std::shared_ptr<UnresponsiveWindow> u;
  {
    std::lock_guard<std::mutex> lock(unresponsive_lock);
    auto found = unresponsive_windows.find(hwnd);
    if (found == unresponsive_windows.end()) return Qfalse;
    u = found->second;
    unresponsive_windows.erase(found);
  }
  SetEvent(u->let_go);
  wait_running_sent_messages(u->ended);
  return Qtrue;
}

// The colour of a solid brush as [red, green, blue], or nil for a handle that is no brush.
VALUE brush_color(VALUE, VALUE brush) {
  LOGBRUSH info{};
  if (GetObjectW(reinterpret_cast<HANDLE>(orven::to_handle(brush)), sizeof info, &info) != sizeof info)
    return Qnil;
  COLORREF c = info.lbColor;
  return orven::protect([&]() {
    return rb_ary_new_from_args(3, INT2FIX(GetRValue(c)), INT2FIX(GetGValue(c)), INT2FIX(GetBValue(c)));
  });
}

// TestHost.fills: what was painted with solid brushes, oldest first, as [window, [left, top, right,
// bottom], [red, green, blue]] (the simulation only).
VALUE list_fills(VALUE) {
  std::vector<Fill> painted = host::fills();
  return orven::protect([&]() {
    VALUE list = rb_ary_new();
    for (const Fill& fill : painted) {
      const RECT& r = fill.rect;
      COLORREF c = fill.color;
      rb_ary_push(
          list,
          rb_ary_new_from_args(
              3, orven::from_handle_or_nil(fill.window),
              rb_ary_new_from_args(4, INT2NUM(r.left), INT2NUM(r.top), INT2NUM(r.right), INT2NUM(r.bottom)),
              rb_ary_new_from_args(3, INT2FIX(GetRValue(c)), INT2FIX(GetGValue(c)), INT2FIX(GetBValue(c)))));
    }
    return list;
  });
}

VALUE forget_fills(VALUE) {
  host::clear_fills();
  return Qnil;
}

}  // namespace

void init_test_windows(VALUE test_host) {
  register_test_class();
  orven::define_module_function<create_window>(test_host, "create_window");
  orven::define_module_function<unresponsive_window>(test_host, "unresponsive_window");
  orven::define_module_function<release_unresponsive_window>(test_host, "release_unresponsive_window");
  orven::define_module_function<brush_color>(test_host, "brush_color");
  orven::define_module_function<list_fills>(test_host, "fills");
  orven::define_module_function<forget_fills>(test_host, "clear_fills");
}

}  // namespace host
