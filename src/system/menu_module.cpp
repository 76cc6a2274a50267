#include "system/menu_module.hpp"

#include "core/bridge.hpp"

namespace orven::system {

void init_menu(VALUE root) {
  using namespace methods;
  VALUE m = protect([&]() { return rb_define_module_under(root, "Menu"); });
  define_module_function<is_valid_p>(m, "is_valid?");
  define_module_function<end>(m, "end");
  define_module_function<get_item_count>(m, "get_item_count");
  define_module_function<get_item_id>(m, "get_item_id");
  define_module_function<get_sub_menu>(m, "get_sub_menu");
  define_module_function<get_item_string_by_pos>(m, "get_item_string_by_pos");
  define_module_function<get_item_string_by_id>(m, "get_item_string_by_id");
  define_module_function<set_item_string_by_pos>(m, "set_item_string_by_pos");
  define_module_function<set_item_string_by_id>(m, "set_item_string_by_id");
  define_module_function<get_commands>(m, "get_commands");
  define_module_function<is_item_checked_by_pos_p>(m, "is_item_checked_by_pos?");
  define_module_function<is_item_checked_by_id_p>(m, "is_item_checked_by_id?");
  define_module_function<is_item_grayed_by_pos_p>(m, "is_item_grayed_by_pos?");
  define_module_function<is_item_grayed_by_id_p>(m, "is_item_grayed_by_id?");
}

}  // namespace orven::system
