#include "input/key_argument.hpp"

#include <cstring>

#include "core/bridge.hpp"

namespace orven::input {

namespace {

// The key-name tables of the process: static objects, constructed empty when the library is mapped and
// filled once by build_key_name_tables. The index over them is built right after.
KeyNamesByCode key_name_by_code;
KeyCodesByName key_code_by_name;
KeyCodesByName key_code_by_alias;
KeyNameIndex name_index;

// A String whose bytes are its characters' UTF-8: valid UTF-8, or ASCII only in an ASCII-compatible
// encoding. Reading the encoding and the (cached) code range raises nothing.
bool holds_utf8(VALUE string) {
  rb_encoding* encoding = rb_enc_get(string);
  int coderange = rb_enc_str_coderange(string);
  if (coderange == ENC_CODERANGE_7BIT) return rb_enc_asciicompat(encoding);
  return coderange == ENC_CODERANGE_VALID && encoding == rb_utf8_encoding();
}

}  // namespace

VirtualKeyNames key_names() {
  return VirtualKeyNames{key_name_by_code, key_code_by_name, key_code_by_alias};
}

void build_key_name_tables() {
  key_names().fill();
  if (name_index.empty()) name_index.build(key_names());
}

std::int32_t to_key_code(VALUE key) {
  if (RB_INTEGER_TYPE_P(key) || RB_FLOAT_TYPE_P(key)) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(to_i64(key)));
  }
  // A name is looked up on its bytes; as with the converted text, it ends at its first zero byte.
  if (RB_TYPE_P(key, T_STRING) && holds_utf8(key)) {
    const char* bytes = RSTRING_PTR(key);
    const void* zero = std::memchr(bytes, 0, static_cast<std::size_t>(RSTRING_LEN(key)));
    std::size_t length = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - bytes)
                              : static_cast<std::size_t>(RSTRING_LEN(key));
    return name_index.code_of(bytes, length);
  }
  WideBuffer name = to_wide_string(key);
  lower_ascii_letters(name.get());
  return key_names().code_of(name.get());
}

}  // namespace orven::input
