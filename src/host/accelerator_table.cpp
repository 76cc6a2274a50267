#include "host/accelerator_table.hpp"

#include "core/callback_guard.hpp"
#include "core/host_api_cache.hpp"
#include "host/host_windows.hpp"
#include "host/shortcut_combination.hpp"
#include "input/key_argument.hpp"

namespace orven::host {
namespace {

// Host menu commands by key combination: a static object, constructed empty when the library is mapped.
AcceleratorTable accelerator_table;

// The English text of a shortcut part in the host's language: the key under which the host's strings
// hold the part as a translation (Hash#index up to host version 13, whose Ruby has no Hash#key), or the
// part itself. Lives on the stack of rebuild, which also holds strings_ (pinned by the collector's scan of
// the stack).
class PartTranslator {
 public:
  explicit PartTranslator(VALUE strings)
      : strings_(strings), lookup_(host_api.major_version <= 13 ? host_api.ids.index : host_api.ids.key) {}

  WString operator()(const WCHAR* text, std::size_t length) const {
    VALUE part = from_wide_chars(text, static_cast<int>(length));
    VALUE english = funcall(strings_, lookup_, part);
    if (NIL_P(english)) return WString(text, length);
    return WString(to_wide_string(english).get());
  }

 private:
  VALUE strings_;
  ID lookup_;
};

void rebuild() {
  input::build_key_name_tables();
  VALUE strings = protect([]() {
    VALUE name = rb_str_new_cstr("Localizable.strings");
    VALUE handler = rb_funcallv(host_api.language_handler, rb_intern("new"), 1, &name);
    return rb_ivar_get(handler, rb_intern("@strings"));
  });
  system::MenuWalkTable commands;
  if (IsMenu(host_windows.menu_bar)) system::walk_menu(host_windows.menu_bar, WString(), commands);
  VALUE shortcuts = protect([]() {
    VALUE list = rb_funcallv(host_api.sketchup, rb_intern("get_shortcuts"), 0, nullptr);
    return rb_convert_type(list, T_ARRAY, "Array", "to_ary");
  });

  AcceleratorTable table;
  const input::VirtualKeyNames names = input::key_names();
  const PartTranslator translate(strings);
  // The translations run Ruby code, which may change the Array: its length is read again each time.
  for (long i = 0; i < RARRAY_LEN(shortcuts); ++i) {
    WideBuffer entry = to_wide_string(RARRAY_AREF(shortcuts, i));
    std::size_t length = 0;
    while (entry[length] != 0)
      ++length;
    add_shortcut(table, entry.get(), length, commands, names, translate);
  }
  RB_GC_GUARD(strings);
  RB_GC_GUARD(shortcuts);
  accelerator_table = std::move(table);
}

}  // namespace

void rebuild_accelerator_table() noexcept {
  accelerator_table.clear();
  rescue_callback([]() { rebuild(); });
}

void clear_accelerator_table() noexcept {
  accelerator_table.clear();
}

bool find_accelerator(bool control, bool alt, bool shift, std::int32_t virtual_key, std::uint64_t& command) {
  const AcceleratorKey key{static_cast<std::uint8_t>(control), static_cast<std::uint8_t>(alt),
                           static_cast<std::uint8_t>(shift), virtual_key};
  auto found = accelerator_table.find(key);
  if (found == accelerator_table.end()) return false;
  command = found->second;
  return true;
}

}  // namespace orven::host
