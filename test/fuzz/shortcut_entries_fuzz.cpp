// libFuzzer target of the host's shortcut entries: the input, read as UTF-16 units, is a list of
// entries separated by line feeds, each added to an accelerator table over a fixed set of menu paths,
// every part translated to itself. Whatever the units, each entry is added or left out without a crash
// or a sanitizer report, and the table holds only well-formed keys with the commands the paths name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "host/shortcut_combination.hpp"

namespace {

const orven::system::MenuWalkTable& commands() {
  static const orven::system::MenuWalkTable table = {{ORVEN_WIDE("Edit/Undo"), {200, false}},
                                                     {ORVEN_WIDE("File"), {0x10044, true}},
                                                     {ORVEN_WIDE("+"), {7, false}},
                                                     {ORVEN_WIDE(""), {1, false}}};
  return table;
}

const orven::input::VirtualKeyNames& names() {
  static orven::input::KeyNamesByCode by_code;
  static orven::input::KeyCodesByName by_name;
  static orven::input::KeyCodesByName by_alias;
  static const orven::input::VirtualKeyNames tables{by_code, by_name, by_alias};
  tables.fill();
  return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<WCHAR> units(size / 2);
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<WCHAR>(data[2 * i] | (data[2 * i + 1] << 8));
  }
  orven::AcceleratorTable table;
  auto identity = [](const WCHAR* text, std::size_t length) { return orven::WString(text, length); };
  std::size_t start = 0;
  for (std::size_t i = 0; i <= units.size(); ++i) {
    if (i < units.size() && units[i] != WCHAR('\n')) continue;
    orven::host::add_shortcut(table, units.data() + start, i - start, commands(), names(), identity);
    start = i + 1;
  }
  for (const auto& [key, value] : table) {
    if (key.control > 1 || key.alt > 1 || key.shift > 1 || key.virtual_key < 0 || key.virtual_key > 255)
      std::abort();
    bool known = false;
    for (const auto& [path, item] : commands())
      known = known || (!item.submenu && item.value == value);
    if (!known) std::abort();
  }
  return 0;
}
