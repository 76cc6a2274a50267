// ORVEN::Window's icon, layered-window attributes and background colour.
#include <algorithm>

#include "core/bridge.hpp"
#include "core/released_calls.hpp"
#include "geometry/host_geometry.hpp"
#include "system/window_module.hpp"
#include "system/window_resources.hpp"

namespace orven::system::window {

namespace {

constexpr UINT kLoadIconFile = LR_DEFAULTSIZE | LR_LOADFROMFILE;

// One byte of a colour or alpha: a String's first byte, or the low 8 bits of an int32.
BYTE to_byte(VALUE value) {
  if (RB_TYPE_P(value, T_STRING) && RSTRING_LEN(value) > 0) return static_cast<BYTE>(RSTRING_PTR(value)[0]);
  return static_cast<BYTE>(to_i32(value) & 0xFF);
}

// [red, green, blue] packed as a COLORREF, or an Integer used as the colour reference itself.
COLORREF to_color_key(VALUE value) {
  if (!RB_TYPE_P(value, T_ARRAY)) return to_u32(value);
  BYTE red = to_byte(rb_ary_entry(value, 0));
  BYTE green = to_byte(rb_ary_entry(value, 1));
  BYTE blue = to_byte(rb_ary_entry(value, 2));
  return static_cast<COLORREF>(red) | static_cast<COLORREF>(green) << 8 | static_cast<COLORREF>(blue) << 16;
}

// A device context of the window's client area, released on every way out.
class WindowDC {
 public:
  explicit WindowDC(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
  ~WindowDC() {
    if (dc_) ReleaseDC(hwnd_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND hwnd_;
  HDC dc_;
};

}  // namespace

// The icon, loaded from the file, becomes the window's small and big icon; it stays loaded while the
// window uses it, and goes when a later call replaces it. The null window takes no icon: nothing is loaded
// and the answer is false.
VALUE set_icon(VALUE, VALUE h, VALUE path) {
  HWND hwnd = to_window(h);
  WideBuffer file = to_wide_string(path);
  if (hwnd == nullptr) return Qfalse;
  for (WCHAR* p = file.get(); *p; ++p) {
    if (*p == WCHAR('/')) *p = WCHAR('\\');
  }
  auto icon = static_cast<HICON>(LoadImageW(nullptr, file.get(), IMAGE_ICON, 0, 0, kLoadIconFile));
  if (!icon) return Qfalse;
  ReplacedIcons replaced = call_for_window(hwnd, [hwnd, icon]() { return send_window_icons(hwnd, icon); });
  record_window_icon(hwnd, icon, replaced);
  return Qtrue;
}

// [[red, green, blue], alpha, flags]; [[0, 0, 0], 0, 0] for a window without layered attributes.
VALUE get_layered_attributes(VALUE, VALUE h) {
  HWND hwnd = to_window(h);
  COLORREF key = 0;
  BYTE alpha = 0;
  DWORD flags = 0;
  GetLayeredWindowAttributes(hwnd, &key, &alpha, &flags);
  return protect([&]() {
    VALUE color =
        rb_ary_new_from_args(3, INT2FIX(key & 0xFF), INT2FIX((key >> 8) & 0xFF), INT2FIX((key >> 16) & 0xFF));
    return rb_ary_new_from_args(3, color, INT2FIX(alpha), UINT2NUM(flags));
  });
}

// The window must already be layered (WS_EX_LAYERED); this does not make it so.
VALUE set_layered_attributes(VALUE, VALUE h, VALUE color_key, VALUE alpha, VALUE flags) {
  HWND hwnd = to_window(h);
  COLORREF key = to_color_key(color_key);
  BYTE opacity = to_byte(alpha);
  DWORD which = to_u32(flags);
  return from_bool(SetLayeredWindowAttributes(hwnd, key, opacity, which) == TRUE);
}

// set_background_color(h, color, extra): a solid brush of the colour becomes the class's background brush
// (it belongs to the class from then on, and the brush an earlier call put there goes) and fills the client
// area now. A brush that no class took (the null window) is deleted after the fill. The third argument is
// ignored.
VALUE set_background_color(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 2, 3);
  HWND hwnd = to_window(argv[0]);
  geometry::Rgba color = geometry::to_rgba(argv[1]);
  HBRUSH brush = CreateSolidBrush(RGB(color.red, color.green, color.blue));
  bool taken = replace_class_brush(hwnd, brush);
  RECT client{};
  GetClientRect(hwnd, &client);
  {
    WindowDC dc(hwnd);
    FillRect(dc.get(), &client, brush);
  }
  if (!taken) DeleteObject(brush);
  return Qnil;
}

}  // namespace orven::system::window
