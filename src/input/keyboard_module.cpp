#include "input/keyboard_module.hpp"

#include "core/bridge.hpp"
#include "input/key_argument.hpp"

namespace orven::input {

void init_keyboard(VALUE root) {
  using namespace methods;
  build_key_name_tables();
  VALUE m = protect([&]() { return rb_define_module_under(root, "Keyboard"); });
  define_module_function<get_key_state>(m, "get_key_state");
  define_module_function<get_key_state>(m, "key");
  define_module_function<get_keyboard_state>(m, "get_keyboard_state");
  define_module_function<get_key_code>(m, "get_key_code");
  define_module_function<get_key_name>(m, "get_key_name");
  define_module_function<get_virtual_key_names>(m, "get_virtual_key_names");
  define_module_function<get_virtual_key_codes>(m, "get_virtual_key_codes");
  define_module_function<get_virtual_key_codes2>(m, "get_virtual_key_codes2");
  define_module_function<key_toggled_p>(m, "key_toggled?");
  define_module_function<key_down_p>(m, "key_down?");
  define_module_function<key_up_p>(m, "key_up?");
  define_module_function<keys_down_p>(m, "keys_down?");
  define_module_function<keys_up_p>(m, "keys_up?");
  define_module_function<send_mouse_input>(m, "send_mouse_input");
  define_module_function<send_keyboard_input>(m, "send_keyboard_input");
  define_module_function<send_hardware_input>(m, "send_hardware_input");
  define_fixed_key_predicates(m);
}

}  // namespace orven::input
