#include "test_host_instances.hpp"

#include "core/bridge.hpp"
#include "frame.hpp"
#include "process_controls.hpp"

namespace host {

namespace {

constexpr UINT kFirstUserMessage = 0x5000;
constexpr int kTextUnits = 1024;

HWND to_hwnd(VALUE value) {
  return reinterpret_cast<HWND>(orven::to_handle(value));
}

// TestHost.add_process(path = the host's install path): a logical process of the simulation; its id.
VALUE add_process(int argc, const VALUE* argv, VALUE) {
  orven::check_argc(argc, 0, 1);
  if (argc == 0) return orven::from_u32(host::add_logical_process(install_path(17)));
  orven::WideBuffer path = orven::to_wide_string(argv[0]);
  return orven::from_u32(host::add_logical_process(path.get()));
}

struct NewMainWindow {
  bool visible;
  HWND window;
};

// TestHost.create_instance_window(pid, visible = true): a main window of the host's class that belongs
// to the logical process `pid`, as another instance of the host shows it; nil for an unknown process.
VALUE create_instance_window(int argc, const VALUE* argv, VALUE) {
  orven::check_argc(argc, 1, 2);
  NewMainWindow made{argc < 2 || RTEST(argv[1]), nullptr};
  auto create = [](void* context) {
    auto* m = static_cast<NewMainWindow*>(context);
    m->window = create_main_window(m->visible);
  };
  if (!in_process(orven::to_u32(argv[0]), create, &made)) return Qnil;
  return orven::from_handle_or_nil(made.window);
}

// TestHost.end_process(pid): ends a logical process with its windows.
VALUE end_process(VALUE, VALUE pid) {
  return orven::from_bool(host::end_logical_process(orven::to_u32(pid)));
}

// TestHost.send_raw_user_message(from, target, id, bytes): what an instance of the host sends to
// another: message 0x5000 + id to `target` with wParam = `from` (a window of the calling process) and
// lParam = the address of a buffer of this process holding exactly the bytes of the String. The result of
// SendMessageW.
VALUE send_raw_user_message(VALUE, VALUE from, VALUE target, VALUE id, VALUE bytes) {
  HWND sender = to_hwnd(from);
  HWND receiver = to_hwnd(target);
  UINT message = kFirstUserMessage + orven::to_u32(id);
  VALUE data = orven::protect([&]() { return rb_str_to_str(bytes); });
  std::string buffer(RSTRING_PTR(data), static_cast<std::size_t>(RSTRING_LEN(data)));
  LRESULT result = SendMessageW(receiver, message, reinterpret_cast<WPARAM>(sender),
                                reinterpret_cast<LPARAM>(buffer.data()));
  return orven::from_i64(result);
}

// TestHost.show_window(window, command): ShowWindow; whether it was visible before.
VALUE show_window(VALUE, VALUE window, VALUE command) {
  return orven::from_bool(ShowWindow(to_hwnd(window), orven::to_i32(command)) != 0);
}

// TestHost.find_message_box(title): the message box (dialog class "#32770") with that caption once it is
// on the screen, as a user sees it, or nil. Windows shows a dialog when its set-up is over: before, the
// box may still hold the buttons of other styles that it is about to remove.
VALUE find_message_box(VALUE, VALUE title) {
  orven::WideBuffer caption = orven::to_wide_string(title);
  HWND box = FindWindowW(ORVEN_WIDE("#32770"), caption.get());
  return orven::from_handle_or_nil(box != nullptr && IsWindowVisible(box) ? box : nullptr);
}

// TestHost.message_box_text(box): the text the box shows (its first static control with text), or nil.
VALUE message_box_text(VALUE, VALUE box) {
  HWND control = nullptr;
  WCHAR text[kTextUnits] = {};
  while ((control = FindWindowExW(to_hwnd(box), control, ORVEN_WIDE("Static"), nullptr)) != nullptr) {
    if (GetWindowTextW(control, text, kTextUnits) > 0) return orven::from_wide_string(text);
  }
  return Qnil;
}

// TestHost.press_button(box, id): presses the box's button numbered `id` as a click does (the box gets
// WM_COMMAND with BN_CLICKED from the button); false when the box has no such button.
VALUE press_button(VALUE, VALUE box, VALUE id) {
  HWND dialog = to_hwnd(box);
  int button_id = orven::to_i32(id);
  HWND button = GetDlgItem(dialog, button_id);
  if (button == nullptr) return Qfalse;
  return orven::from_bool(PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button_id, BN_CLICKED),
                                       reinterpret_cast<LPARAM>(button)) == TRUE);
}

}  // namespace

std::basic_string<WCHAR> install_path(int major_version) {
  std::string number = std::to_string(major_version);
  std::string path = major_version >= 13
                         ? "C:\\Program Files\\SketchUp\\SketchUp 20" + number + "\\SketchUp.exe"
                         : "C:\\Program Files\\Google\\Google SketchUp " + number + "\\SketchUp.exe";
  return std::basic_string<WCHAR>(path.begin(), path.end());
}

void init_test_host_instances(VALUE test_host) {
  orven::define_module_function<add_process>(test_host, "add_process");
  orven::define_module_function<create_instance_window>(test_host, "create_instance_window");
  orven::define_module_function<end_process>(test_host, "end_process");
  orven::define_module_function<send_raw_user_message>(test_host, "send_raw_user_message");
  orven::define_module_function<show_window>(test_host, "show_window");
  orven::define_module_function<find_message_box>(test_host, "find_message_box");
  orven::define_module_function<message_box_text>(test_host, "message_box_text");
  orven::define_module_function<press_button>(test_host, "press_button");
}

}  // namespace host
