#include "test_windows.hpp"

#include "core/bridge.hpp"
#include "message_log.hpp"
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
  orven::define_module_function<brush_color>(test_host, "brush_color");
  orven::define_module_function<list_fills>(test_host, "fills");
  orven::define_module_function<forget_fills>(test_host, "clear_fills");
}

}  // namespace host
