// TestHost: boots the host stand-in in a Ruby process (its Ruby API and its main window, on the calling
// thread as the host's user-interface thread), runs its message loop and reports what its windows
// received. Loaded with `require "test_host"`, before the library.
#include <string>

#include "core/bridge.hpp"
#include "core/callback_guard.hpp"
#include "core/literal_value.hpp"
#include "frame.hpp"
#include "message_log.hpp"
#include "pump.hpp"
#include "sim_controls.hpp"
#include "test_windows.hpp"

namespace {

using orven::from_handle;
using orven::from_handle_or_nil;
using orven::guarded;
using orven::protect;

host::Frame frame;
bool booted = false;

HWND to_window(VALUE value) { return reinterpret_cast<HWND>(orven::to_handle(value)); }

VALUE handle_list(const std::vector<HWND>& windows) {
  VALUE list = protect([]() { return rb_ary_new(); });
  for (HWND window : windows) protect([&]() { return rb_ary_push(list, from_handle_or_nil(window)); });
  return list;
}

VALUE windows(VALUE) {
  VALUE hash = protect([]() { return rb_hash_new(); });
  auto put = [&](const char* key, VALUE value) {
    protect([&]() { return rb_hash_aset(hash, ID2SYM(rb_intern(key)), value); });
  };
  put("main", from_handle_or_nil(frame.main));
  put("viewport", from_handle_or_nil(frame.viewport));
  put("status_bar", from_handle_or_nil(frame.status_bar));
  put("scenes_bar", from_handle_or_nil(frame.scenes_bar));
  put("tab_control", from_handle_or_nil(frame.tab_control));
  put("containers", handle_list(frame.containers));
  put("tray_panes", handle_list(frame.tray_panes));
  return hash;
}

// TestHost.boot(version: 17): defines the host's Ruby API for that major version and builds its frame.
VALUE boot(int argc, const VALUE* argv, VALUE self) {
  orven::check_argc(argc, 1, 1);
  if (booted) orven::raise_error(rb_eRuntimeError, "the host is already booted");
  if (!RB_TYPE_P(argv[0], T_HASH)) orven::raise_argument_error("expected version: <major version>");
  VALUE version = protect([&]() { return rb_hash_aref(argv[0], ID2SYM(rb_intern("version"))); });
  if (!RB_INTEGER_TYPE_P(version)) orven::raise_argument_error("expected version: <major version>");
  int major = orven::to_i32(version);
  if (major < 1) orven::raise_argument_error("the major version must be positive");

  protect([]() { return rb_require("host_api"); });
  std::string full_version = std::to_string(major) + ".0.100";
  VALUE stand_in = protect([]() { return rb_const_get(rb_cObject, rb_intern("HostStandIn")); });
  VALUE version_string = protect([&]() { return rb_str_new_cstr(full_version.c_str()); });
  orven::funcall(stand_in, rb_intern("version="), version_string);

  frame = host::build_frame(major);
  if (frame.main == nullptr) orven::raise_error(rb_eRuntimeError, "the host's main window could not be created");
  booted = true;
  return windows(self);
}

VALUE pump(int argc, const VALUE* argv, VALUE) {
  orven::check_argc(argc, 0, 1);
  std::int32_t ms = argc == 1 ? orven::to_i32(argv[0]) : 0;
  if (ms < 0) orven::raise_argument_error("the time to pump must not be negative");
  host::pump(static_cast<std::uint32_t>(ms));
  return Qnil;
}

VALUE received(VALUE, VALUE window) {
  std::vector<host::ReceivedMessage> messages = host::received_messages(to_window(window));
  VALUE list = protect([]() { return rb_ary_new(); });
  for (const host::ReceivedMessage& m : messages) {
    VALUE entry = protect([&]() {
      return rb_ary_new_from_args(3, UINT2NUM(m.message), ULL2NUM(m.wparam), LL2NUM(m.lparam));
    });
    protect([&]() { return rb_ary_push(list, entry); });
  }
  return list;
}

VALUE clear_received(VALUE) {
  host::clear_received_messages();
  return Qnil;
}

VALUE send_message(VALUE, VALUE window, VALUE message, VALUE wparam, VALUE lparam) {
  LRESULT result = SendMessageW(to_window(window), orven::to_u32(message), orven::to_u64(wparam),
                                static_cast<LPARAM>(orven::to_i64(lparam)));
  return orven::from_i64(result);
}

VALUE post_message(VALUE, VALUE window, VALUE message, VALUE wparam, VALUE lparam) {
  BOOL posted = PostMessageW(to_window(window), orven::to_u32(message), orven::to_u64(wparam),
                             static_cast<LPARAM>(orven::to_i64(lparam)));
  return orven::from_bool(posted == TRUE);
}

// The simulation's input controls (NotImplementedError on real Windows; tests skip unless simulated?).

VALUE simulated_p(VALUE) { return orven::from_bool(host::simulated()); }

VALUE symbol(const char* name) { return ID2SYM(rb_intern(name)); }

// One record SendInput accepted, as a Hash: its type (:mouse, :keyboard or :hardware) and its fields.
VALUE input_record(const INPUT& input) {
  VALUE hash = protect([]() { return rb_hash_new(); });
  auto put = [&](const char* key, VALUE value) {
    protect([&]() { return rb_hash_aset(hash, symbol(key), value); });
  };
  switch (input.type) {
    case INPUT_MOUSE:
      put("type", symbol("mouse"));
      put("dx", INT2NUM(input.mi.dx));
      put("dy", INT2NUM(input.mi.dy));
      put("mouse_data", UINT2NUM(input.mi.mouseData));
      put("flags", UINT2NUM(input.mi.dwFlags));
      put("time", UINT2NUM(input.mi.time));
      put("extra_info", orven::from_u64(input.mi.dwExtraInfo));
      break;
    case INPUT_KEYBOARD:
      put("type", symbol("keyboard"));
      put("vk", UINT2NUM(input.ki.wVk));
      put("scan", UINT2NUM(input.ki.wScan));
      put("flags", UINT2NUM(input.ki.dwFlags));
      put("time", UINT2NUM(input.ki.time));
      put("extra_info", orven::from_u64(input.ki.dwExtraInfo));
      break;
    default:
      put("type", symbol("hardware"));
      put("msg", UINT2NUM(input.hi.uMsg));
      put("wparam_l", UINT2NUM(input.hi.wParamL));
      put("wparam_h", UINT2NUM(input.hi.wParamH));
      break;
  }
  return hash;
}

VALUE sent_input(VALUE) {
  std::vector<INPUT> records = host::sent_input();
  VALUE list = protect([]() { return rb_ary_new(); });
  for (const INPUT& input : records) {
    VALUE record = input_record(input);
    protect([&]() { return rb_ary_push(list, record); });
  }
  return list;
}

VALUE clear_sent_input(VALUE) {
  host::clear_sent_input();
  return Qnil;
}

// TestHost.set_key_state(vk, down, toggled = false)
VALUE set_key_state(int argc, const VALUE* argv, VALUE) {
  orven::check_argc(argc, 2, 3);
  std::int32_t vk = orven::to_i32(argv[0]);
  if (vk < 0 || vk > 0xFF) orven::raise_argument_error("a virtual key is 0 to 255");
  host::set_key_state(static_cast<BYTE>(vk), RTEST(argv[1]), argc == 3 && RTEST(argv[2]));
  return Qnil;
}

// TestHost::Bridge: the library's text and Array conversions, for tests that check them directly.

VALUE bridge_to_wide(VALUE, VALUE string) {
  orven::WideBuffer text = orven::to_wide_string(string);
  VALUE units = protect([]() { return rb_ary_new(); });
  for (const WCHAR* p = text.get();; ++p) {
    protect([&]() { return rb_ary_push(units, UINT2NUM(static_cast<std::uint16_t>(*p))); });
    if (*p == 0) break;
  }
  return units;
}

std::basic_string<WCHAR> to_units(VALUE units) {
  if (!RB_TYPE_P(units, T_ARRAY)) orven::raise_type_error("expected an Array of UTF-16 units");
  std::basic_string<WCHAR> text;
  for (long i = 0; i < RARRAY_LEN(units); ++i) {
    text.push_back(static_cast<WCHAR>(orven::to_u32(rb_ary_entry(units, i))));
  }
  return text;
}

VALUE bridge_from_wide(VALUE, VALUE units) { return orven::from_wide_string(to_units(units).c_str()); }

VALUE bridge_from_wide_chars(VALUE, VALUE units) {
  std::basic_string<WCHAR> text = to_units(units);
  return orven::from_wide_chars(text.data(), static_cast<int>(text.size()));
}

VALUE bridge_remove_from_array(VALUE, VALUE array, VALUE element) { return orven::remove_from_array(array, element); }

VALUE bridge_report_callback_error(VALUE, VALUE exception) { return orven::report_callback_error(exception); }

// The literal reader over a String's bytes: its value, or ArgumentError for text that is not a literal.
VALUE bridge_read_literal(VALUE, VALUE text) {
  VALUE string = protect([&]() { return rb_str_to_str(text); });
  return orven::read_literal(RSTRING_PTR(string), static_cast<std::size_t>(RSTRING_LEN(string)));
}

VALUE bridge_check_argc(VALUE, VALUE argc, VALUE lo, VALUE hi) {
  orven::check_argc(orven::to_i32(argc), orven::to_i32(lo), orven::to_i32(hi));
  return Qtrue;
}

}  // namespace

ORVEN_EXPORT void Init_test_host(void) {
  guarded([]() -> VALUE {
    VALUE test_host = rb_define_module("TestHost");
    orven::define_module_function<boot>(test_host, "boot");
    orven::define_module_function<pump>(test_host, "pump");
    orven::define_module_function<windows>(test_host, "windows");
    orven::define_module_function<received>(test_host, "received");
    orven::define_module_function<clear_received>(test_host, "clear_received");
    orven::define_module_function<send_message>(test_host, "send_message");
    orven::define_module_function<post_message>(test_host, "post_message");
    orven::define_module_function<simulated_p>(test_host, "simulated?");
    orven::define_module_function<sent_input>(test_host, "sent_input");
    orven::define_module_function<clear_sent_input>(test_host, "clear_sent_input");
    orven::define_module_function<set_key_state>(test_host, "set_key_state");
    host::init_test_windows(test_host);

    VALUE bridge = rb_define_module_under(test_host, "Bridge");
    orven::define_module_function<bridge_to_wide>(bridge, "to_wide");
    orven::define_module_function<bridge_from_wide>(bridge, "from_wide");
    orven::define_module_function<bridge_from_wide_chars>(bridge, "from_wide_chars");
    orven::define_module_function<bridge_remove_from_array>(bridge, "remove_from_array");
    orven::define_module_function<bridge_check_argc>(bridge, "check_argc");
    orven::define_module_function<bridge_report_callback_error>(bridge, "report_callback_error");
    orven::define_module_function<bridge_read_literal>(bridge, "read_literal");
    return Qnil;
  });
}
