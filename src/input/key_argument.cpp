#include "input/key_argument.hpp"

#include "core/bridge.hpp"
#include "core/process_containers.hpp"

namespace orven::input {

VirtualKeyNames key_names() {
  return VirtualKeyNames{key_name_by_code, key_code_by_name, key_code_by_alias};
}

void build_key_name_tables() {
  key_names().fill();
}

std::int32_t to_key_code(VALUE key) {
  if (RB_INTEGER_TYPE_P(key) || RB_FLOAT_TYPE_P(key)) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(to_i64(key)));
  }
  WideBuffer name = to_wide_string(key);
  lower_ascii_letters(name.get());
  return key_names().code_of(name.get());
}

}  // namespace orven::input
