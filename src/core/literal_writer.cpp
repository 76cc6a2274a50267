#include "core/literal_writer.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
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

// Whether the built-in classes still write their values with the interpreter's own methods (then the
// writer makes the same text itself, without a temporary String), asked once per text.
struct PlainClasses {
  bool integer;
  bool real;
  bool symbol;
  bool string;

  static PlainClasses now() {
    static const ID to_s = rb_intern("to_s");
    static const ID inspect = rb_intern("inspect");
    auto own = [](VALUE klass, ID method) { return rb_method_basic_definition_p(klass, method) != 0; };
    return PlainClasses{own(rb_obj_class(INT2FIX(0)), to_s), own(rb_cFloat, to_s), own(rb_cSymbol, to_s),
                        own(rb_cString, inspect)};
  }
};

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
        if (plain_.integer) {
          append_integer(FIX2LONG(value));
        } else {
          append_text_of(value);
        }
        return;
      case T_BIGNUM:
        append_text_of(value);
        return;
      case T_FLOAT:
        if (plain_.real) {
          append_float(rb_float_value(value));
        } else {
          append_float_text(value);
        }
        return;
      case T_STRING:
        if (!append_plain_string(value)) text += bytes_of(protect([&]() { return rb_inspect(value); }));
        return;
      case T_SYMBOL:
        text += ':';
        if (plain_.symbol) {
          text += bytes_of(rb_sym2str(value));
        } else {
          append_text_of(value);
        }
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
  void append_text_of(VALUE value) { text += bytes_of(to_s(value)); }

  void append_integer(long value) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
  }

  // Infinities and NaN have no decimal form: they are written as the divisions that give them.
  void append_float_text(VALUE value) {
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

  // The text Float#to_s gives, from the shortest digits that read back as the same double: plain
  // decimal when the decimal point falls within the first 16 digits (15 when the digits end before it)
  // or no more than 3 zeros after it, else one digit, the rest and "e" with a signed exponent of at
  // least two digits.
  void append_float(double value) {
    if (std::isnan(value)) {
      text += "0.0/0.0";
      return;
    }
    if (std::isinf(value)) {
      text += value < 0 ? "-1.0/0.0" : "1.0/0.0";
      return;
    }
    char scientific[32];
    auto end =
        std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific).ptr;
    std::string_view form(scientific, static_cast<std::size_t>(end - scientific));
    if (form.front() == '-') {
      text += '-';
      form.remove_prefix(1);
    }
    std::size_t e = form.find('e');
    int exponent = 0;
    std::from_chars(form.data() + e + (form[e + 1] == '+' ? 2 : 1), form.data() + form.size(), exponent);
    char digits[24];
    std::size_t count = 0;
    for (char c : form.substr(0, e)) {
      if (c != '.') digits[count++] = c;
    }
    int point = exponent + 1;  // digits before the decimal point
    if (point > 0 && point <= 16 && static_cast<std::size_t>(point) < count) {
      std::size_t whole = static_cast<std::size_t>(point);
      text.append(digits, whole).append(1, '.').append(digits + whole, count - whole);
    } else if (point > 0 && point <= 15) {
      text.append(digits, count).append(static_cast<std::size_t>(point) - count, '0').append(".0");
    } else if (point <= 0 && point > -4) {
      text.append("0.").append(static_cast<std::size_t>(-point), '0').append(digits, count);
    } else {
      text.append(1, digits[0]).append(1, '.');
      if (count > 1) {
        text.append(digits + 1, count - 1);
      } else {
        text += '0';
      }
      char tail[8];
      auto tail_end = std::to_chars(tail, tail + sizeof tail, point - 1 < 0 ? 1 - point : point - 1).ptr;
      text += point - 1 < 0 ? "e-" : "e+";
      if (tail_end - tail < 2) text += '0';
      text.append(tail, tail_end);
    }
  }

  // String#inspect of an ASCII-only String of the class String itself, written without the interpreter;
  // false, and nothing written, for any other String.
  bool append_plain_string(VALUE string) {
    if (!plain_.string || RBASIC_CLASS(string) != rb_cString) return false;
    rb_encoding* encoding = rb_enc_get(string);
    if (!rb_enc_asciicompat(encoding) || rb_enc_str_coderange(string) != ENC_CODERANGE_7BIT) return false;
    const bool unicode = rb_enc_unicode_p(encoding);
    std::string_view bytes = bytes_of(string);
    text += '"';
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const char c = bytes[i];
      const char next = i + 1 < bytes.size() ? bytes[i + 1] : '\0';
      if (c == '"' || c == '\\' || (c == '#' && (next == '{' || next == '$' || next == '@'))) {
        text += '\\';
        text += c;
      } else if (c >= 0x20 && c < 0x7F) {
        text += c;
      } else {
        append_control(static_cast<unsigned char>(c), unicode);
      }
    }
    text += '"';
    RB_GC_GUARD(string);
    return true;
  }

  void append_control(unsigned char c, bool unicode) {
    // The one-letter escapes, each letter before the byte it stands for.
    static constexpr std::string_view kLetters = "n\nr\rt\tf\fv\vb\ba\ae\x1B";
    for (std::size_t k = 0; k < kLetters.size(); k += 2) {
      if (static_cast<unsigned char>(kLetters[k + 1]) == c) {
        text += '\\';
        text += kLetters[k];
        return;
      }
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    text += unicode ? "\\u00" : "\\x";
    text += kHex[c >> 4];
    text += kHex[c & 15];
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

  // The pairs in the order of the Hash's keys: read in one pass over the Hash into one Array of keys
  // and values, unless a script gave the Hash's class its own `keys`, which is then asked.
  void append_hash(VALUE hash, int depth) {
    text += '{';
    if (RBASIC_CLASS(hash) == rb_obj_class(hash) &&
        rb_method_basic_definition_p(RBASIC_CLASS(hash), host_api.ids.keys)) {
      VALUE pairs = protect([&]() {
        VALUE flat = rb_ary_new_capa(2 * static_cast<long>(RHASH_SIZE(hash)));
        rb_hash_foreach(hash, &push_pair, flat);
        return flat;
      });
      for (long i = 0; i + 1 < RARRAY_LEN(pairs); i += 2) {
        if (i > 0) text += ", ";
        append(rb_ary_entry(pairs, i), depth);
        text += " => ";
        append(rb_ary_entry(pairs, i + 1), depth);
      }
      RB_GC_GUARD(pairs);
    } else {
      VALUE keys = funcall(hash, host_api.ids.keys);
      keys = protect([&]() { return rb_convert_type(keys, T_ARRAY, "Array", "to_ary"); });
      for (long i = 0; i < RARRAY_LEN(keys); ++i) {
        if (i > 0) text += ", ";
        VALUE key = rb_ary_entry(keys, i);
        append(key, depth);
        text += " => ";
        append(protect([&]() { return rb_hash_aref(hash, key); }), depth);
      }
      RB_GC_GUARD(keys);
    }
    text += '}';
    RB_GC_GUARD(hash);
  }

  static int push_pair(VALUE key, VALUE value, VALUE flat) {
    rb_ary_push(flat, key);
    rb_ary_push(flat, value);
    return ST_CONTINUE;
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

  const PlainClasses plain_ = PlainClasses::now();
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
