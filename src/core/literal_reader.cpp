#include "core/literal_reader.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

#include "core/utf16.hpp"

namespace orven {

namespace {

using Kind = LiteralNode::Kind;

// Where a value stands; it decides where a symbol's name ends.
enum class Position { top, element, key, value };

constexpr std::size_t kNoEnd = std::string_view::npos;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The one-letter escapes that String#inspect writes.
struct SimpleEscape {
  char letter;  // after the backslash
  char byte;    // what it stands for
};

const SimpleEscape kSimpleEscapes[] = {{'"', '"'},    {'\\', '\\'}, {'n', '\n'}, {'t', '\t'}, {'r', '\r'},
                                       {'e', '\x1B'}, {'a', '\a'},  {'b', '\b'}, {'f', '\f'}, {'v', '\v'}};

struct Division {
  std::string_view text;
  double value;
};

// The writer's forms of the three Floats that have no decimal form.
const Division kDivisions[] = {
    {"1.0/0.0", std::numeric_limits<double>::infinity()},
    {"-1.0/0.0", -std::numeric_limits<double>::infinity()},
    {"0.0/0.0", std::numeric_limits<double>::quiet_NaN()},
};

// Recursive descent over the text. Each byte is looked at a bounded number of times (a symbol's name is
// scanned once to find its end, then skipped), and recursion is bounded by kMaxLiteralDepth.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  LiteralParse run() {
    skip_space();
    if (value(Position::top, 0)) {
      skip_space();
      if (pos_ != text_.size()) fail("text after the value");
    }
    if (error_ != nullptr) {
      out_.nodes.clear();
      out_.bytes.clear();
      out_.error = error_;
      out_.offset = pos_;
    }
    return std::move(out_);
  }

 private:
  bool fail(const char* reason) {
    error_ = reason;
    return false;
  }

  bool at_end() const { return pos_ == text_.size(); }
  bool at(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  bool at(std::string_view s) const { return text_.compare(pos_, s.size(), s) == 0; }

  void skip_space() {
    while (pos_ < text_.size() && is_space(text_[pos_]))
      ++pos_;
  }

  // Reads one value into a new node at the end of the array.
  bool value(Position position, int depth) {
    if (at_end()) return fail("a value is missing");
    std::size_t index = out_.nodes.size();
    out_.nodes.emplace_back();
    switch (text_[pos_]) {
      case '[':
        return container(index, Kind::array, depth + 1);
      case '{':
        return container(index, Kind::hash, depth + 1);
      case '"':
        return string(out_.nodes[index]);
      case ':':
        return symbol(out_.nodes[index], position);
      case 'n':
        return word("nil", Kind::nil, out_.nodes[index]);
      case 't':
        return word("true", Kind::true_value, out_.nodes[index]);
      case 'f':
        return word("false", Kind::false_value, out_.nodes[index]);
      default:
        if (at('-') || is_digit(text_[pos_])) return number(out_.nodes[index]);
        return fail("not a literal");
    }
  }

  bool word(std::string_view name, Kind kind, LiteralNode& out) {
    if (!at(name)) return fail("not a literal");
    pos_ += name.size();
    out.kind = kind;
    return true;
  }

  // Starts the text of `node` in the byte arena; what is appended until finish_text belongs to it.
  void start_text(LiteralNode& node) { node.offset = out_.bytes.size(); }
  void finish_text(LiteralNode& node) { node.length = out_.bytes.size() - node.offset; }

  // An array or a hash: items separated by ',' up to the closing bracket, a hash's items being pairs.
  // The node at `index` is referred to by its index: reading the items adds nodes, which may move it.
  bool container(std::size_t index, Kind kind, int depth) {
    if (depth > kMaxLiteralDepth) return fail("containers nested too deeply");
    bool hash = kind == Kind::hash;
    char closing = hash ? '}' : ']';
    out_.nodes[index].kind = kind;
    ++pos_;
    skip_space();
    if (at(closing)) {
      ++pos_;
      return true;
    }
    for (;;) {
      if (!item(index, hash ? Position::key : Position::element, depth)) return false;
      if (hash) {
        skip_space();
        if (!at("=>")) return fail("expected '=>'");
        pos_ += 2;
        skip_space();
        if (!item(index, Position::value, depth)) return false;
      }
      skip_space();
      if (at(closing)) {
        ++pos_;
        out_.nodes[index].span = static_cast<std::uint32_t>(out_.nodes.size() - index);
        return true;
      }
      if (!at(',')) return fail(hash ? "expected ',' or '}'" : "expected ',' or ']'");
      ++pos_;
      skip_space();
    }
  }

  bool item(std::size_t container, Position position, int depth) {
    if (out_.nodes[container].items == UINT32_MAX) return fail("too many items in a container");
    ++out_.nodes[container].items;
    return value(position, depth);
  }

  bool number(LiteralNode& out) {
    for (const Division& division : kDivisions) {
      if (at(division.text)) {
        pos_ += division.text.size();
        out.kind = Kind::real;
        out.real = division.value;
        return true;
      }
    }
    std::size_t start = pos_;
    if (at('-')) ++pos_;
    std::size_t digits = pos_;
    skip_digits();
    if (pos_ == digits) return fail("a digit is missing");
    if (text_[digits] == '0' && pos_ - digits > 1) {
      pos_ = digits;
      return fail("a number with a leading zero");
    }
    bool fraction = at('.') && pos_ + 1 < text_.size() && is_digit(text_[pos_ + 1]);
    if (!fraction) {
      out.kind = Kind::integer;
      start_text(out);
      out_.bytes.append(text_.substr(start, pos_ - start));
      finish_text(out);
      out_.bytes.push_back('\0');  // the digits are handed on as a C string
      return true;
    }
    ++pos_;
    skip_digits();
    if (at('e') || at('E')) {
      ++pos_;
      if (at('+') || at('-')) ++pos_;
      std::size_t exponent = pos_;
      skip_digits();
      if (pos_ == exponent) return fail("a digit is missing");
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    auto [end, status] = std::from_chars(first, last, out.real);
    if (status != std::errc() || end != last || !std::isfinite(out.real)) {
      pos_ = start;
      return fail("a float out of range");
    }
    out.kind = Kind::real;
    return true;
  }

  void skip_digits() {
    while (pos_ < text_.size() && is_digit(text_[pos_]))
      ++pos_;
  }

  bool string(LiteralNode& out) {
    out.kind = Kind::string;
    start_text(out);
    std::string& bytes = out_.bytes;
    ++pos_;
    for (;;) {
      if (at_end()) return fail("a string without its closing quote");
      char c = text_[pos_];
      if (c == '"') {
        ++pos_;
        finish_text(out);
        return true;
      }
      if (c == '\\') {
        if (!escape(bytes)) return false;
        continue;
      }
      if (c == '#' && pos_ + 1 < text_.size() && interpolates(text_[pos_ + 1])) {
        return fail("an interpolation in a string");
      }
      auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7F) return fail("a control character in a string");
      bytes.push_back(c);
      ++pos_;
    }
  }

  static bool interpolates(char c) { return c == '{' || c == '$' || c == '@'; }

  // One escape at pos_ (the backslash), appended to `bytes` as the bytes it stands for.
  bool escape(std::string& bytes) {
    std::size_t start = pos_;
    ++pos_;
    if (at_end()) return invalid_escape(start);
    char c = text_[pos_++];
    for (const SimpleEscape& simple : kSimpleEscapes) {
      if (c == simple.letter) {
        bytes.push_back(simple.byte);
        return true;
      }
    }
    switch (c) {
      case '#':
        if (at_end() || !interpolates(text_[pos_])) return invalid_escape(start);
        bytes.push_back('#');
        return true;
      case 'x': {
        std::uint32_t byte = 0;
        if (!hex_digits(2, 2, byte)) return invalid_escape(start);
        bytes.push_back(static_cast<char>(byte));
        return true;
      }
      case 'u': {
        std::uint32_t code_point = 0;
        bool read = false;
        if (at('{')) {
          ++pos_;
          read = hex_digits(1, 6, code_point) && at('}');
          if (read) ++pos_;
        } else {
          read = hex_digits(4, 4, code_point);
        }
        bool scalar = code_point <= 0x10FFFF && (code_point < 0xD800 || code_point > 0xDFFF);
        if (!read || !scalar) return invalid_escape(start);
        char16_t units[2];
        char16_t* units_end = put_utf16(code_point, units);
        bytes += utf16_to_utf8(units, static_cast<std::size_t>(units_end - units));
        return true;
      }
      default:
        return invalid_escape(start);
    }
  }

  bool invalid_escape(std::size_t start) {
    pos_ = start;
    return fail("an invalid escape in a string");
  }

  // Reads lo..hi hex digits (as many as there are, up to hi) into `out`.
  bool hex_digits(std::size_t lo, std::size_t hi, std::uint32_t& out) {
    std::size_t count = 0;
    while (count < hi && pos_ < text_.size() && hex_value(text_[pos_]) >= 0) {
      out = out * 16 + static_cast<std::uint32_t>(hex_value(text_[pos_]));
      ++pos_;
      ++count;
    }
    return count >= lo;
  }

  bool symbol(LiteralNode& out, Position position) {
    ++pos_;
    std::size_t end = name_end(position);
    if (end == kNoEnd) return fail("a symbol whose name has no end");
    out.kind = Kind::symbol;
    start_text(out);
    out_.bytes.append(text_.substr(pos_, end - pos_));
    finish_text(out);
    pos_ = end;
    return true;
  }

  // Where the name of a symbol that starts at pos_ ends in `position` (see the header), or kNoEnd.
  std::size_t name_end(Position position) const {
    if (position == Position::top) return text_.size();
    std::string_view separator = position == Position::key ? " => " : ", ";
    bool closes = position != Position::key;  // a key is always followed by its separator
    char closing = position == Position::element ? ']' : '}';
    std::size_t open = 0;  // brackets the name has opened and not closed
    for (std::size_t i = pos_; i < text_.size(); ++i) {
      char c = text_[i];
      if (c == '[' || c == '{') {
        ++open;
      } else if (c == ']' || c == '}') {
        if (open > 0) {
          --open;
        } else if (closes && c == closing) {
          return i;
        }
      } else if (open == 0 && text_.compare(i, separator.size(), separator) == 0) {
        return i;
      }
    }
    return kNoEnd;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  const char* error_ = nullptr;
  LiteralParse out_;
};

}  // namespace

LiteralParse parse_literal(std::string_view text) {
  return Parser(text).run();
}

}  // namespace orven
