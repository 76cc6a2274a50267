// ORVEN::Menu.get_commands: a menu tree as a Hash from item paths to command ids and submenu handles.
#include "core/bridge.hpp"
#include "system/menu_module.hpp"
#include "system/menu_walk.hpp"

namespace orven::system::methods {

VALUE get_commands(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 1, 2);
  WString prefix;
  if (argc == 2) prefix = to_wide_string(argv[1]).get();
  HMENU menu = to_menu(argv[0]);
  MenuWalkTable table;
  if (IsMenu(menu)) walk_menu(menu, prefix, table);
  VALUE commands = protect([]() { return rb_hash_new(); });
  for (const auto& [path, item] : table) {
    VALUE key = from_wide_string(path.c_str());
    VALUE command = from_u64(item.value);
    protect([&]() { return rb_hash_aset(commands, key, command); });
  }
  return commands;
}

}  // namespace orven::system::methods
