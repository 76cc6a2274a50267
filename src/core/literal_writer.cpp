#include "core/literal_writer.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "core/literal_reader.hpp"

namespace orven {

namespace {

constexpr std::string_view kSupportedTypes =
    " is not supported! Supported types are Nil, Boolean, Fixnum, Float, Bignum, String, Symbol, Array, and "
    "Hash.";

VALUE to_s(VALUE value) {
  return protect([&]() { return rb_obj_as_string(value); });
}

std::string_view bytes_of(VALUE string) {
  return std::string_view(RSTRING_PTR(string), static_cast<std::size_t>(RSTRING_LEN(string)));
}

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

class Writer {
 public:
  std::string text;

  void append(VALUE value, int depth) {
    switch (rb_type(value)) {
      case T_NIL:
        text += "nil";
        return;
      case T_TRUE:
        text += "true";
        return;
      case T_FALSE:
        text += "false";
        return;
      case T_FIXNUM:
      case T_BIGNUM:
        append_text_of(value);
        return;
      case T_FLOAT:
        append_float(value);
        return;
      case T_STRING: {
        VALUE quoted = protect([&]() { return rb_inspect(value); });
        text += bytes_of(quoted);
        return;
      }
      case T_SYMBOL:
        text += ':';
        append_text_of(value);
        return;
      case T_ARRAY:
        enter(value, depth + 1);
        append_array(value, depth + 1);
        leave();
        return;
      case T_HASH:
        enter(value, depth + 1);
        append_hash(value, depth + 1);
        leave();
        return;
      default:
        unsupported(value);
    }
  }

 private:
  void append_text_of(VALUE value) {
    VALUE string = to_s(value);
    text += bytes_of(string);
  }

  // Infinities and NaN have no decimal form: they are written as the divisions that give them.
  void append_float(VALUE value) {
    VALUE string = to_s(value);
    std::string_view decimal = bytes_of(string);
    if (starts_with(decimal, "Infinity")) {
      text += "1.0/0.0";
    } else if (starts_with(decimal, "-Infinity")) {
      text += "-1.0/0.0";
    } else if (starts_with(decimal, "NaN")) {
      text += "0.0/0.0";
    } else {
      text += decimal;
    }
  }

  void append_array(VALUE array, int depth) {
    text += '[';
    // The length is read again at every step: an element's inspect may change the Array.
    for (long i = 0; i < RARRAY_LEN(array); ++i) {
      if (i > 0) text += ", ";
      append(rb_ary_entry(array, i), depth);
    }
    text += ']';
    RB_GC_GUARD(array);
  }

  void append_hash(VALUE hash, int depth) {
    VALUE keys = funcall(hash, host_api.ids.keys);
    keys = protect([&]() { return rb_convert_type(keys, T_ARRAY, "Array", "to_ary"); });
    text += '{';
    for (long i = 0; i < RARRAY_LEN(keys); ++i) {
      if (i > 0) text += ", ";
      VALUE key = rb_ary_entry(keys, i);
      append(key, depth);
      text += " => ";
      append(protect([&]() { return rb_hash_aref(hash, key); }), depth);
    }
    text += '}';
    RB_GC_GUARD(keys);
    RB_GC_GUARD(hash);
  }

  // A container is written only if it is not already being written (it would contain itself, and the
  // text would never end) and lies within the nesting bound that the reader accepts.
  void enter(VALUE container, int depth) {
    if (std::find(open_.begin(), open_.end(), container) != open_.end()) {
      raise_type_error("An element of type '" + class_name(container) + "' contains itself" +
                       std::string(kUnsupportedEnd));
    }
    if (depth > kMaxLiteralDepth) {
      raise_type_error("An element of type '" + class_name(container) + "' is nested more than " +
                       std::to_string(kMaxLiteralDepth) + " levels deep" + std::string(kUnsupportedEnd));
    }
    open_.push_back(container);
  }

  void leave() { open_.pop_back(); }

  static std::string class_name(VALUE value) {
    return std::string(bytes_of(protect([&]() { return rb_class_name(rb_obj_class(value)); })));
  }

  // The class named is the one recorded on the element: its singleton class, if it has one.
  [[noreturn]] static void unsupported(VALUE element) {
    std::string message = "An element, ";
    message += bytes_of(to_s(element));
    message += ", of type '";
    message += bytes_of(to_s(rb_class_of(element)));
    message += '\'';
    message += kSupportedTypes;
    raise_type_error(std::move(message));
  }

  static constexpr std::string_view kUnsupportedEnd = ", which is not supported!";

  // The Arrays and Hashes being written, outermost first. Each is also held by the frame writing it,
  // where the collector sees it.
  std::vector<VALUE> open_;
};

}  // namespace

std::string serialise_value(VALUE value) {
  Writer writer;
  writer.append(value, 0);
  return std::move(writer.text);
}

}  // namespace orven
