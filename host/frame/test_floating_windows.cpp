#include "test_floating_windows.hpp"

#include "core/bridge.hpp"
#include "floating_windows.hpp"

namespace host {

namespace {

const Frame* booted_frame = nullptr;

bool optional_flag(int argc, const VALUE* argv, int index, bool otherwise) {
  return argc > index ? RTEST(argv[index]) : otherwise;
}

namespace methods {

// TestHost.open_dialog(title, class_name = "#32770", visible = true): a dialog of the host.
VALUE open_dialog(int argc, const VALUE* argv, VALUE) {
  orven::check_argc(argc, 1, 3);
  orven::WideBuffer title = orven::to_wide_string(argv[0]);
  orven::WideBuffer class_name =
      orven::to_wide_string(argc > 1 ? argv[1] : orven::protect([]() { return rb_str_new_cstr("#32770"); }));
  return orven::from_handle_or_nil(
      host::open_dialog(*booted_frame, class_name.get(), title.get(), optional_flag(argc, argv, 2, true)));
}

// TestHost.open_tray_dialog(english_title): one of the trays of a host before 16, titled in the host's
// language as its "Localizable.strings" translates the title.
VALUE open_tray_dialog(VALUE, VALUE english_title) {
  VALUE title = orven::protect([&]() {
    VALUE file = rb_str_new_cstr("Localizable.strings");
    VALUE handler = rb_class_new_instance(1, &file, rb_const_get(rb_cObject, rb_intern("LanguageHandler")));
    return rb_funcall(handler, rb_intern("[]"), 1, english_title);
  });
  orven::WideBuffer text = orven::to_wide_string(title);
  return orven::from_handle_or_nil(host::open_tray_dialog(*booted_frame, text.get()));
}

// TestHost.float_tray(visible = true, dialog_content = false): [mini frame, tray].
VALUE float_tray(int argc, const VALUE* argv, VALUE) {
  orven::check_argc(argc, 0, 2);
  HWND tray = host::float_tray(*booted_frame, optional_flag(argc, argv, 1, false),
                               optional_flag(argc, argv, 0, true));
  HWND mini_frame = tray != nullptr ? GetParent(tray) : nullptr;
  VALUE pair[2] = {orven::from_handle_or_nil(mini_frame), orven::from_handle_or_nil(tray)};
  return orven::protect([&]() { return rb_ary_new_from_values(2, pair); });
}

// TestHost.dock_tray(pane, visible = true): the tray, or nil for a host without tray panes.
VALUE dock_tray(int argc, const VALUE* argv, VALUE) {
  orven::check_argc(argc, 1, 2);
  return orven::from_handle_or_nil(
      host::dock_tray(*booted_frame, orven::to_i32(argv[0]), optional_flag(argc, argv, 1, true)));
}

VALUE add_slider(VALUE) {
  return orven::from_handle_or_nil(host::add_slider(*booted_frame));
}

// TestHost.float_toolbar(visible = true): the toolbar's mini frame.
VALUE float_toolbar(int argc, const VALUE* argv, VALUE) {
  orven::check_argc(argc, 0, 1);
  return orven::from_handle_or_nil(host::float_toolbar(*booted_frame, optional_flag(argc, argv, 0, true)));
}

}  // namespace methods

}  // namespace

void init_test_floating_windows(VALUE test_host, const Frame& frame) {
  booted_frame = &frame;
  orven::define_module_function<methods::open_dialog>(test_host, "open_dialog");
  orven::define_module_function<methods::open_tray_dialog>(test_host, "open_tray_dialog");
  orven::define_module_function<methods::float_tray>(test_host, "float_tray");
  orven::define_module_function<methods::dock_tray>(test_host, "dock_tray");
  orven::define_module_function<methods::add_slider>(test_host, "add_slider");
  orven::define_module_function<methods::float_toolbar>(test_host, "float_toolbar");
}

}  // namespace host
