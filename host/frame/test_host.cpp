// TestHost: boots the host stand-in in a Ruby process (its Ruby API and its main window, on the calling
// thread as the host's user-interface thread), runs its message loop and reports what its windows
// received. Loaded with `require "test_host"`, before the library.
#include <string>

#include "core/bridge.hpp"
#include "core/callback_guard.hpp"
#include "core/literal_value.hpp"
#include "frame.hpp"
#include "message_log.hpp"
#include "process_controls.hpp"
#include "pump.hpp"
#include "sim_controls.hpp"
#include "test_floating_windows.hpp"
#include "test_host_instances.hpp"
#include "test_host_system.hpp"
#include "test_windows.hpp"

namespace {

using orven::from_handle;
using orven::from_handle_or_nil;
using orven::guarded;
using orven::protect;

host::Frame frame;
bool booted = false;
// The blocks of TestHost.after_close, registered with the collector (which pins them).
VALUE after_close_blocks = Qnil;

HWND to_window(VALUE value) {
  return reinterpret_cast<HWND>(orven::to_handle(value));
}

VALUE handle_list(const std::vector<HWND>& windows) {
  VALUE list = protect([]() { return rb_ary_new(); });
  for (HWND window : windows)
    protect([&]() { return rb_ary_push(list, from_handle_or_nil(window)); });
  return list;
}

VALUE windows(VALUE) {
  VALUE hash = protect([]() { return rb_hash_new(); });
  auto put = [&](const char* key, VALUE value) {
    protect([&]() { return rb_hash_aset(hash, ID2SYM(rb_intern(key)), value); });
  };
  put("main", from_handle_or_nil(frame.main));
  put("menu_bar", from_handle_or_nil(frame.menu_bar));
  put("viewport", from_handle_or_nil(frame.viewport));
  put("status_bar", from_handle_or_nil(frame.status_bar));
  put("scenes_bar", from_handle_or_nil(frame.scenes_bar));
  put("tab_control", from_handle_or_nil(frame.tab_control));
  put("containers", handle_list(frame.containers));
  put("tray_panes", handle_list(frame.tray_panes));
  put("other_bars", handle_list(frame.other_bars));
  put("floating_frame", from_handle_or_nil(frame.floating_frame));
  put("helper", from_handle_or_nil(frame.helper));
  return hash;
}

// The shortcuts the host's menu bar shows, as the host lists them.
VALUE menu_bar_shortcuts() {
  VALUE list = protect([]() { return rb_ary_new(); });
  for (const std::string& entry : frame.shortcuts) {
    protect(
        [&]() { return rb_ary_push(list, rb_utf8_str_new(entry.data(), static_cast<long>(entry.size()))); });
  }
  return list;
}

// The host closes its main window when the process ends, so that the window's WM_DESTROY reaches
// whoever subclassed it and the library tells its observers and gives back its procedures and hooks.
// (Left in place, a global keyboard hook of an ended process stalls every key of the other processes
// under Wine.) That comes after every at_exit block of the scripts, minitest's run among them, in
// whatever order they were registered: Ruby runs at_exit blocks last registered first, so a block of
// the stand-in's own would run before those registered earlier (minitest's, when a test requires it
// first). The finalizer of an object that lives to the end runs after all of them, with the
// interpreter still whole. Then the after_close blocks run, in order.
VALUE close_frame(RB_BLOCK_CALL_FUNC_ARGLIST(, )) {
  if (!booted) return Qnil;
  booted = false;
  if (IsWindow(frame.main)) DestroyWindow(frame.main);
  if (IsWindow(frame.helper)) DestroyWindow(frame.helper);
  for (long i = 0; i < RARRAY_LEN(after_close_blocks); ++i) {
    VALUE block = RARRAY_AREF(after_close_blocks, i);
    orven::rescue_callback([&]() { protect([&]() { return rb_proc_call(block, rb_ary_new()); }); });
  }
  return Qnil;
}

void arrange_close_at_exit() {
  VALUE lives_to_the_end = rb_obj_alloc(rb_cObject);
  rb_gc_register_mark_object(lives_to_the_end);
  rb_define_finalizer(lives_to_the_end, rb_proc_new(close_frame, Qnil));
  after_close_blocks = rb_ary_new();
  rb_gc_register_address(&after_close_blocks);
}

// TestHost.after_close { ... }: a block to run when the process ends, right after the host closed its
// main window (when the interpreter can still run it, but other Ruby threads are gone): where a test
// sees what closing left behind.
VALUE after_close(VALUE) {
  if (!rb_block_given_p()) orven::raise_argument_error("expected a block");
  VALUE block = protect([]() { return rb_block_proc(); });
  protect([&]() { return rb_ary_push(after_close_blocks, block); });
  return Qnil;
}

// TestHost.boot(version: 17, shortcuts: nil, translations: nil, plugins: nil): defines the host's Ruby API
// for that major version and builds its frame. The host reports `shortcuts` (Strings "combination<tab>menu
// path") instead of those its menu bar shows, and its language handlers translate with `translations`
// (English text to translation). With `plugins`, a folder, the host then starts as it does with its
// Plugins folder: on the load path, every Ruby file at its top loaded.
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

  VALUE shortcuts = protect([&]() { return rb_hash_aref(argv[0], ID2SYM(rb_intern("shortcuts"))); });
  VALUE translations = protect([&]() { return rb_hash_aref(argv[0], ID2SYM(rb_intern("translations"))); });
  if (!NIL_P(translations)) orven::funcall(stand_in, rb_intern("translations="), translations);
  if (!NIL_P(shortcuts)) orven::funcall(stand_in, rb_intern("shortcuts="), shortcuts);

  // On the simulation the host's executable is where the host is installed, not the interpreter's.
  if (host::simulated()) host::set_executable_path(host::install_path(major));
  frame = host::build_frame(major);
  if (frame.main == nullptr)
    orven::raise_error(rb_eRuntimeError, "the host's main window could not be created");
  if (NIL_P(shortcuts)) orven::funcall(stand_in, rb_intern("shortcuts="), menu_bar_shortcuts());
  booted = true;
  VALUE plugins = protect([&]() { return rb_hash_aref(argv[0], ID2SYM(rb_intern("plugins"))); });
  if (!NIL_P(plugins)) orven::funcall(stand_in, rb_intern("load_plugins"), plugins);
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
    VALUE entry = protect(
        [&]() { return rb_ary_new_from_args(3, UINT2NUM(m.message), ULL2NUM(m.wparam), LL2NUM(m.lparam)); });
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

// TestHost.track_popup_menu(window, menu, flags): the menu loop of a shortcut menu owned by `window`, as
// a right click opens it; keys posted before it drive it. TrackPopupMenu's result.
VALUE track_popup_menu(VALUE, VALUE window, VALUE menu, VALUE flags) {
  HMENU handle = reinterpret_cast<HMENU>(orven::to_handle(menu));
  return orven::from_i32(TrackPopupMenu(handle, orven::to_u32(flags), 0, 0, 0, to_window(window), nullptr));
}

// The host's own actions on its frame.

// TestHost.set_cursor_pos(x, y): SetCursorPos, screen coordinates.
VALUE set_cursor_pos(VALUE, VALUE x, VALUE y) {
  return orven::from_bool(SetCursorPos(orven::to_i32(x), orven::to_i32(y)) == TRUE);
}

// TestHost.client_to_screen(window, x, y): [x, y] on the screen of a point in the window's client area.
VALUE client_to_screen(VALUE, VALUE window, VALUE x, VALUE y) {
  POINT point{orven::to_i32(x), orven::to_i32(y)};
  ClientToScreen(to_window(window), &point);
  return protect([&]() { return rb_ary_new_from_args(2, INT2NUM(point.x), INT2NUM(point.y)); });
}

// TestHost.add_scene_tab(name): a tab at the end of the scenes tab control, as the host adds one per
// scene; its index.
VALUE add_scene_tab(VALUE, VALUE name) {
  orven::WideBuffer text = orven::to_wide_string(name);
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<WCHAR*>(text.get());
  WPARAM end = static_cast<WPARAM>(SendMessageW(frame.tab_control, TCM_GETITEMCOUNT, 0, 0));
  return orven::from_i64(
      SendMessageW(frame.tab_control, TCM_INSERTITEMW, end, reinterpret_cast<LPARAM>(&item)));
}

// TestHost.remove_scene_tab(index)
VALUE remove_scene_tab(VALUE, VALUE index) {
  return orven::from_bool(SendMessageW(frame.tab_control, TCM_DELETEITEM, orven::to_u32(index), 0) != 0);
}

// TestHost.scene_tab_centre(index): the screen point in the middle of a tab.
VALUE scene_tab_centre(VALUE, VALUE index) {
  RECT r{};
  SendMessageW(frame.tab_control, TCM_GETITEMRECT, orven::to_u32(index), reinterpret_cast<LPARAM>(&r));
  POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ClientToScreen(frame.tab_control, &centre);
  return protect([&]() { return rb_ary_new_from_args(2, INT2NUM(centre.x), INT2NUM(centre.y)); });
}

// Loops in C for benchmarks: TestHost.send_repeatedly(window, message, wparam, lparam, count) sends one
// message `count` times; TestHost.call_procedure_repeatedly (the same arguments) calls the window's
// procedure of the moment with it, as SendMessageW does in the end, without the system's dispatch (Wine
// carries SendMessageW and CallWindowProcW through its Unix side). A Unicode window's procedure read with
// GetWindowLongPtrW is its address; for another window the call goes through CallWindowProcW.
// TestHost.call_repeatedly(receiver, method, count, *arguments) calls a Ruby method `count` times with the
// same arguments.
template <bool Dispatch>
VALUE deliver_repeatedly(VALUE, VALUE window, VALUE message, VALUE wparam, VALUE lparam, VALUE count) {
  HWND target = to_window(window);
  UINT m = orven::to_u32(message);
  WPARAM w = orven::to_u64(wparam);
  LPARAM l = static_cast<LPARAM>(orven::to_i64(lparam));
  auto procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(target, GWLP_WNDPROC));
  bool direct = IsWindowUnicode(target) == TRUE;
  for (std::int64_t i = orven::to_i64(count); i > 0; --i) {
    if constexpr (Dispatch) {
      SendMessageW(target, m, w, l);
    } else if (direct) {
      procedure(target, m, w, l);
    } else {
      CallWindowProcW(procedure, target, m, w, l);
    }
  }
  return Qnil;
}

VALUE call_repeatedly(int argc, const VALUE* argv, VALUE) {
  orven::check_argc(argc, 3, 8);
  ID method = protect([&]() { return rb_to_id(argv[1]); });
  std::int64_t count = orven::to_i64(argv[2]);
  protect([&]() {
    for (std::int64_t i = 0; i < count; ++i)
      rb_funcallv(argv[0], method, argc - 3, argv + 3);
    return Qnil;
  });
  return Qnil;
}

// TestHost.dock_toolbar(index): a new visible toolbar in toolbar container index (0 to 3).
VALUE dock_toolbar(VALUE, VALUE index) {
  return from_handle_or_nil(host::dock_toolbar(frame, orven::to_i32(index)));
}

VALUE close_toolbars(VALUE, VALUE index) {
  host::close_toolbars(frame, orven::to_i32(index));
  return Qnil;
}

// TestHost.replace_viewport: the host's new view window.
VALUE replace_viewport(VALUE) {
  return from_handle_or_nil(host::replace_viewport(frame));
}

// Plain Win32 on any window, as a test drives it.

VALUE destroy_window(VALUE, VALUE window) {
  return orven::from_bool(DestroyWindow(to_window(window)) == TRUE);
}

VALUE rect_array(const RECT& r) {
  return protect([&]() {
    return rb_ary_new_from_args(4, INT2NUM(r.left), INT2NUM(r.top), INT2NUM(r.right), INT2NUM(r.bottom));
  });
}

// TestHost.window_rect(window): GetWindowRect, [left, top, right, bottom] on the screen, or nil.
VALUE window_rect(VALUE, VALUE window) {
  RECT rect{};
  if (GetWindowRect(to_window(window), &rect) != TRUE) return Qnil;
  return rect_array(rect);
}

// TestHost.client_rect(window): GetClientRect, [0, 0, width, height], or nil.
VALUE client_rect(VALUE, VALUE window) {
  RECT rect{};
  if (GetClientRect(to_window(window), &rect) != TRUE) return Qnil;
  return rect_array(rect);
}

// The window's procedure (GWLP_WNDPROC) as an Integer: tells whether someone subclassed it.
VALUE window_procedure(VALUE, VALUE window) {
  return orven::from_u64(static_cast<std::uint64_t>(GetWindowLongPtrW(to_window(window), GWLP_WNDPROC)));
}

VALUE procedure_at_destroy(VALUE, VALUE window) {
  return orven::from_u64(static_cast<std::uint64_t>(host::procedure_at_destroy(to_window(window))));
}

// TestHost.set_window_text(window, text): SetWindowTextW, as the host sets its caption.
VALUE set_window_text(VALUE, VALUE window, VALUE text) {
  orven::WideBuffer wide = orven::to_wide_string(text);
  return orven::from_bool(SetWindowTextW(to_window(window), wide.get()) == TRUE);
}

// TestHost.registry_dword(path, name): a REG_DWORD value under HKEY_CURRENT_USER, or nil.
VALUE registry_dword(VALUE, VALUE path, VALUE name) {
  orven::WideBuffer key_path = orven::to_wide_string(path);
  orven::WideBuffer value_name = orven::to_wide_string(name);
  HKEY key = nullptr;
  if (RegOpenKeyW(HKEY_CURRENT_USER, key_path.get(), &key) != ERROR_SUCCESS) return Qnil;
  DWORD value = 0, type = 0, size = sizeof value;
  LONG status =
      RegQueryValueExW(key, value_name.get(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  return status == ERROR_SUCCESS && type == REG_DWORD && size == sizeof value ? UINT2NUM(value) : Qnil;
}

// TestHost.set_registry_dword(path, name, value): creates the key under HKEY_CURRENT_USER if needed.
VALUE set_registry_dword(VALUE, VALUE path, VALUE name, VALUE value) {
  orven::WideBuffer key_path = orven::to_wide_string(path);
  orven::WideBuffer value_name = orven::to_wide_string(name);
  DWORD data = orven::to_u32(value);
  HKEY key = nullptr;
  if (RegCreateKeyW(HKEY_CURRENT_USER, key_path.get(), &key) != ERROR_SUCCESS) return Qfalse;
  LONG status =
      RegSetValueExW(key, value_name.get(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
  RegCloseKey(key);
  return orven::from_bool(status == ERROR_SUCCESS);
}

// The simulation's input controls (NotImplementedError on real Windows; tests skip unless simulated?).

VALUE simulated_p(VALUE) {
  return orven::from_bool(host::simulated());
}

VALUE symbol(const char* name) {
  return ID2SYM(rb_intern(name));
}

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

// TestHost.set_keyboard_layout(layout): :us, or :us_international (with dead keys).
VALUE set_keyboard_layout(VALUE, VALUE layout) {
  const bool international = layout == symbol("us_international");
  if (!international && layout != symbol("us"))
    orven::raise_argument_error("a layout is :us or :us_international");
  host::set_keyboard_layout(international);
  return Qnil;
}

// TestHost.add_midi_device(volume_control = true, in_use = false): a MIDI output device, its id. A device
// in use by another program refuses to open.
VALUE add_midi_device(int argc, const VALUE* argv, VALUE) {
  orven::check_argc(argc, 0, 2);
  const bool volume_control = argc < 1 || RTEST(argv[0]);
  const bool in_use = argc > 1 && RTEST(argv[1]);
  return orven::from_u32(host::add_midi_device(volume_control, in_use));
}

VALUE remove_midi_device(VALUE, VALUE id) {
  return orven::from_bool(host::remove_midi_device(orven::to_u32(id)));
}

VALUE remove_midi_devices(VALUE) {
  host::remove_midi_devices();
  return Qnil;
}

[[noreturn]] void no_midi_device(VALUE id) {
  orven::raise_argument_error("no MIDI device " + std::to_string(orven::to_i64(id)));
}

// TestHost.midi_log(id): {messages: [short messages, oldest first], resets:, volume:, open:}.
VALUE midi_log(VALUE, VALUE id) {
  host::MidiDeviceLog log;
  if (!host::midi_log(orven::to_u32(id), log)) no_midi_device(id);
  return protect([&]() {
    VALUE messages = rb_ary_new_capa(static_cast<long>(log.short_messages.size()));
    for (DWORD message : log.short_messages)
      rb_ary_push(messages, UINT2NUM(message));
    VALUE hash = rb_hash_new();
    rb_hash_aset(hash, symbol("messages"), messages);
    rb_hash_aset(hash, symbol("resets"), UINT2NUM(log.resets));
    rb_hash_aset(hash, symbol("volume"), UINT2NUM(log.volume));
    rb_hash_aset(hash, symbol("open"), log.open ? Qtrue : Qfalse);
    return hash;
  });
}

// TestHost.clear_midi_log(id): forgets the device's messages and resets.
VALUE clear_midi_log(VALUE, VALUE id) {
  if (!host::clear_midi_log(orven::to_u32(id))) no_midi_device(id);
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

VALUE bridge_from_wide(VALUE, VALUE units) {
  return orven::from_wide_string(to_units(units).c_str());
}

VALUE bridge_from_wide_chars(VALUE, VALUE units) {
  std::basic_string<WCHAR> text = to_units(units);
  return orven::from_wide_chars(text.data(), static_cast<int>(text.size()));
}

VALUE bridge_remove_from_array(VALUE, VALUE array, VALUE element) {
  return orven::remove_from_array(array, element);
}

VALUE bridge_report_callback_error(VALUE, VALUE exception) {
  return orven::report_callback_error(exception);
}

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
    arrange_close_at_exit();
    orven::define_module_function<boot>(test_host, "boot");
    orven::define_module_function<after_close>(test_host, "after_close");
    orven::define_module_function<pump>(test_host, "pump");
    orven::define_module_function<windows>(test_host, "windows");
    orven::define_module_function<received>(test_host, "received");
    orven::define_module_function<clear_received>(test_host, "clear_received");
    orven::define_module_function<send_message>(test_host, "send_message");
    orven::define_module_function<post_message>(test_host, "post_message");
    orven::define_module_function<track_popup_menu>(test_host, "track_popup_menu");
    orven::define_module_function<dock_toolbar>(test_host, "dock_toolbar");
    orven::define_module_function<set_cursor_pos>(test_host, "set_cursor_pos");
    orven::define_module_function<deliver_repeatedly<true>>(test_host, "send_repeatedly");
    orven::define_module_function<deliver_repeatedly<false>>(test_host, "call_procedure_repeatedly");
    orven::define_module_function<call_repeatedly>(test_host, "call_repeatedly");
    orven::define_module_function<add_scene_tab>(test_host, "add_scene_tab");
    orven::define_module_function<remove_scene_tab>(test_host, "remove_scene_tab");
    orven::define_module_function<scene_tab_centre>(test_host, "scene_tab_centre");
    orven::define_module_function<client_to_screen>(test_host, "client_to_screen");
    orven::define_module_function<close_toolbars>(test_host, "close_toolbars");
    orven::define_module_function<replace_viewport>(test_host, "replace_viewport");
    orven::define_module_function<destroy_window>(test_host, "destroy_window");
    orven::define_module_function<window_rect>(test_host, "window_rect");
    orven::define_module_function<client_rect>(test_host, "client_rect");
    orven::define_module_function<window_procedure>(test_host, "window_procedure");
    orven::define_module_function<procedure_at_destroy>(test_host, "procedure_at_destroy");
    orven::define_module_function<set_window_text>(test_host, "set_window_text");
    orven::define_module_function<registry_dword>(test_host, "registry_dword");
    orven::define_module_function<set_registry_dword>(test_host, "set_registry_dword");
    orven::define_module_function<simulated_p>(test_host, "simulated?");
    orven::define_module_function<sent_input>(test_host, "sent_input");
    orven::define_module_function<clear_sent_input>(test_host, "clear_sent_input");
    orven::define_module_function<set_key_state>(test_host, "set_key_state");
    orven::define_module_function<set_keyboard_layout>(test_host, "set_keyboard_layout");
    orven::define_module_function<add_midi_device>(test_host, "add_midi_device");
    orven::define_module_function<remove_midi_device>(test_host, "remove_midi_device");
    orven::define_module_function<remove_midi_devices>(test_host, "remove_midi_devices");
    orven::define_module_function<midi_log>(test_host, "midi_log");
    orven::define_module_function<clear_midi_log>(test_host, "clear_midi_log");
    init_test_host_system(test_host);
    host::init_test_windows(test_host);
    host::init_test_floating_windows(test_host, frame);
    host::init_test_host_instances(test_host);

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
