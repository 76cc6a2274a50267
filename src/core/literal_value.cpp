#include "core/literal_value.hpp"

#include <string>
#include <string_view>

#include "core/bridge.hpp"
#include "core/literal_reader.hpp"

namespace orven {

namespace {

using Kind = LiteralValue::Kind;

VALUE new_symbol(const std::string& name) {
  return protect([&]() {
    VALUE string = rb_utf8_str_new(name.data(), static_cast<long>(name.size()));
    // A Symbol of another encoding is written with its own bytes; as bytes it is still a Symbol.
    if (rb_enc_str_coderange(string) == ENC_CODERANGE_BROKEN)
      rb_enc_associate(string, rb_ascii8bit_encoding());
    return rb_str_intern(string);
  });
}

// Recursion is bounded by the reader's nesting bound.
VALUE to_ruby(const LiteralValue& value) {
  switch (value.kind) {
    case Kind::nil:
      return Qnil;
    case Kind::true_value:
      return Qtrue;
    case Kind::false_value:
      return Qfalse;
    case Kind::integer: {
      const char* digits = value.text.c_str();
      return protect([&]() { return rb_cstr2inum(digits, 10); });
    }
    case Kind::real:
      return from_double(value.real);
    case Kind::string:
      return protect(
          [&]() { return rb_utf8_str_new(value.text.data(), static_cast<long>(value.text.size())); });
    case Kind::symbol:
      return new_symbol(value.text);
    case Kind::array: {
      VALUE array = protect([&]() { return rb_ary_new2(static_cast<long>(value.items.size())); });
      for (const LiteralValue& item : value.items) {
        VALUE element = to_ruby(item);
        protect([&]() { return rb_ary_push(array, element); });
      }
      return array;
    }
    case Kind::hash: {
      VALUE hash = protect([]() { return rb_hash_new(); });
      for (std::size_t i = 0; i + 1 < value.items.size(); i += 2) {
        VALUE key = to_ruby(value.items[i]);
        VALUE entry = to_ruby(value.items[i + 1]);
        protect([&]() { return rb_hash_aset(hash, key, entry); });
      }
      return hash;
    }
  }
  return Qnil;
}

}  // namespace

VALUE read_literal(const char* data, std::size_t size) {
  LiteralParse parse = parse_literal(std::string_view(data, size));
  if (parse.error != nullptr) {
    raise_argument_error(std::string("Invalid data literal: ") + parse.error + " at byte " +
                         std::to_string(parse.offset) + ".");
  }
  return to_ruby(parse.value);
}

}  // namespace orven
