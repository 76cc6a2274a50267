// The key-name methods of ORVEN::Keyboard: a key as a code, a code's name, and the three tables.
#include "core/bridge.hpp"
#include "input/key_argument.hpp"
#include "input/keyboard_module.hpp"

namespace orven::input::methods {

// An unknown name such as "nosuch" gives 0 rather than raising, since to_key_code does the lookup.
VALUE get_key_code(VALUE, VALUE key) {
  return from_i32(to_key_code(key));
}

VALUE get_key_name(VALUE, VALUE code) {
  // The code is cut to its low 32 bits like a key code, so 4294967309 reads as 13 and gives
  // "return"; a code with no primary name gives nil.
  const WString* name =
      key_names().name_of(static_cast<std::int32_t>(static_cast<std::uint32_t>(to_i64(code))));
  return name ? from_wide_string(name->c_str()) : Qnil;
}

namespace {

VALUE new_hash() {
  return protect([]() { return rb_hash_new(); });
}

void put(VALUE hash, VALUE key, VALUE value) {
  protect([&]() { return rb_hash_aset(hash, key, value); });
}

VALUE codes_by_name(const KeyCodesByName& table) {
  VALUE hash = new_hash();
  for (const auto& [name, code] : table)
    put(hash, from_wide_string(name.c_str()), from_i32(code));
  return hash;
}

}  // namespace

// Keys are codes and each code appears once, so a code shared by several primary names shows only
// the last of them, e.g. 21 as "hangul".
VALUE get_virtual_key_names(VALUE) {
  VALUE hash = new_hash();
  for (const auto& [code, name] : key_names().names)
    put(hash, from_i32(code), from_wide_string(name.c_str()));
  return hash;
}

VALUE get_virtual_key_codes(VALUE) {
  return codes_by_name(key_names().codes);
}

VALUE get_virtual_key_codes2(VALUE) {
  return codes_by_name(key_names().aliases);
}

}  // namespace orven::input::methods
