#include "core/literal_value.hpp"

#include <string>
#include <string_view>

#include "core/bridge.hpp"
#include "core/literal_reader.hpp"

namespace orven {

namespace {

using Kind = LiteralNode::Kind;

// Builds the Ruby values of the nodes inside one `protect`: interpreter calls only, nothing that owns a
// destructor or throws. Recursion is bounded by the reader's nesting bound.
class Builder {
 public:
  explicit Builder(const LiteralParse& parse) : parse_(parse) {}

  // The value of the node at `index`; `index` moves past its tree.
  VALUE build(std::size_t& index) {
    const LiteralNode& node = parse_.nodes[index++];
    switch (node.kind) {
      case Kind::nil:
        return Qnil;
      case Kind::true_value:
        return Qtrue;
      case Kind::false_value:
        return Qfalse;
      case Kind::integer:
        return integer(node);
      case Kind::real:
        return DBL2NUM(node.real);
      case Kind::string:
        return rb_utf8_str_new(text(node), static_cast<long>(node.length));
      case Kind::symbol:
        return symbol(node);
      case Kind::array: {
        VALUE array = rb_ary_new_capa(static_cast<long>(node.items));
        for (std::uint32_t i = 0; i < node.items; ++i)
          rb_ary_push(array, build(index));
        return array;
      }
      case Kind::hash: {
        VALUE hash = rb_hash_new();
        for (std::uint32_t i = 0; i + 1 < node.items; i += 2) {
          VALUE key = build(index);
          VALUE entry = build(index);
          rb_hash_aset(hash, key, entry);
        }
        return hash;
      }
    }
    return Qnil;
  }

 private:
  const char* text(const LiteralNode& node) const { return parse_.bytes.data() + node.offset; }

  // Up to 18 digits fit a 64-bit integer; longer ones go to the interpreter's own reading.
  VALUE integer(const LiteralNode& node) const {
    const char* digits = text(node);
    bool negative = digits[0] == '-';
    std::size_t count = node.length - (negative ? 1 : 0);
    if (count > 18) return rb_cstr2inum(digits, 10);
    long long value = 0;
    for (const char* p = digits + (negative ? 1 : 0); *p != 0; ++p)
      value = value * 10 + (*p - '0');
    return LL2NUM(negative ? -value : value);
  }

  VALUE symbol(const LiteralNode& node) const {
    VALUE string = rb_utf8_str_new(text(node), static_cast<long>(node.length));
    // A Symbol of another encoding is written with its own bytes; as bytes it is still a Symbol.
    if (rb_enc_str_coderange(string) == ENC_CODERANGE_BROKEN)
      rb_enc_associate(string, rb_ascii8bit_encoding());
    return rb_str_intern(string);
  }

  const LiteralParse& parse_;
};

}  // namespace

VALUE read_literal(const char* data, std::size_t size) {
  LiteralParse parse = parse_literal(std::string_view(data, size));
  if (parse.error != nullptr) {
    raise_argument_error(std::string("Invalid data literal: ") + parse.error + " at byte " +
                         std::to_string(parse.offset) + ".");
  }
  Builder builder(parse);
  return protect([&]() {
    std::size_t index = 0;
    return builder.build(index);
  });
}

}  // namespace orven
