// The extension's entry, above the modules it initialises: the interpreter calls it once, under any of
// the library's five export names (the link step gives this one function all five), and it builds the
// module tree in a fixed order. ORVEN::VERSION, the release's version, is defined last: it is there only
// once the whole tree is.
#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "core/root_module.hpp"
#include "geometry/geometry_module.hpp"
#include "group/group_module.hpp"
#include "host/sketchup_module.hpp"
#include "input/cursor_module.hpp"
#include "input/keyboard_module.hpp"
#include "system/menu_module.hpp"
#include "system/midi_module.hpp"
#include "system/registry_module.hpp"
#include "system/system_modules.hpp"
#include "system/timer_module.hpp"
#include "system/window_module.hpp"
#include "text/multi_line_text.hpp"

namespace {

void define_version(VALUE root) {
  orven::protect([&]() {
    rb_define_const(root, "VERSION", rb_obj_freeze(rb_usascii_str_new_cstr(ORVEN_VERSION)));
    return Qnil;
  });
}

}  // namespace

ORVEN_ENTRY void orven_init(void) {
  orven::guarded([]() -> VALUE {
    VALUE root = orven::protect([]() { return rb_define_module("ORVEN"); });
    // The cache comes first: the methods and the later initialisers read it. Without the host's Ruby
    // interface this raises NameError and ORVEN stays empty.
    orven::fill_host_api_cache();
    orven::init_inspection(root);
    orven::init_numeric_utils(root);
    orven::init_entity_lookup(root);
    orven::geometry::init_geometry(root);
    orven::group::init_group(root);
    orven::text::init_multi_line_text(root);
    orven::input::init_cursor(root);
    orven::system::init_dll(root);
    orven::input::init_keyboard(root);
    orven::system::init_menu(root);
    orven::system::init_midi(root);
    orven::system::init_registry(root);
    orven::system::init_screen(root);
    orven::host::init_sketchup(root);
    orven::system::init_system(root);
    // The Array of the timers' procedures exists before ORVEN::Timer can start one.
    orven::system::create_timer_procedures();
    orven::system::init_timer(root);
    orven::system::init_window(root);
    define_version(root);
    return Qnil;
  });
}
