// The reader of the literal text format (the format serialise_value writes), with no interpreter
// involved: text is parsed into one array of value nodes, never evaluated. Text that is not exactly a literal
// is rejected with a reason.
//
// Accepted grammar (bytes; "ws" is any run of space, tab, CR and LF, possibly empty):
//
//   text     = ws value ws                      (a symbol at the top level takes all the rest, see below)
//   value    = "nil" | "true" | "false" | integer | float | string | symbol | array | hash
//   integer  = ["-"] natural                    natural = "0" | [1-9][0-9]*   (any number of digits)
//   float    = ["-"] natural "." [0-9]+ [("e" | "E") ["+" | "-"] [0-9]+]
//            | "1.0/0.0" | "-1.0/0.0" | "0.0/0.0"          (infinity, minus infinity, NaN)
//   string   = '"' (byte | escape)* '"'
//   array    = "[" ws "]" | "[" ws value (ws "," ws value)* ws "]"
//   hash     = "{" ws "}" | "{" ws pair (ws "," ws pair)* ws "}"       pair = value ws "=>" ws value
//   symbol   = ":" name
//
// Strings: a byte is anything but '"', '\', an ASCII control byte (below 0x20, or 0x7F) and a '#'
// followed by '{', '$' or '@' (which would interpolate in a Ruby literal, so such text is rejected).
// Escapes are those the interpreter's String#inspect writes: \" \\ \n \t \r \e \a \b \f \v, \# before
// '{', '$' or '@', \xHH (one byte), \uHHHH and \u{H...} (1 to 6 hex digits; a Unicode scalar value,
// stored as UTF-8). Anything else after a backslash is rejected.
//
// Symbols: the writer puts the name unquoted, whatever bytes it holds (spaces included), so a name ends
// where the text that may follow the symbol begins:
//   - at the top level, at the end of the text (any name reads back);
//   - as an array element, at the first ", " or "]" outside brackets that the name itself opens;
//   - as a hash key, at the first " => " outside such brackets;
//   - as a hash value, at the first ", " or "}" outside such brackets.
// So :a b, :[] and :[]= read back anywhere, and whitespace before a separator belongs to the name
// ("[:a , 1]" holds :"a "). A name that contains the separator or the unbalanced closing bracket of
// its position does not read back as written (the text reads as other values or is rejected). A name is
// never quoted: ':"a"' is the symbol whose name is the three bytes "a" with the quotes.
//
// Bounds: containers nest at most kMaxLiteralDepth deep, and the work and memory are linear in the
// size of the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orven {

// How deep Arrays and Hashes may nest, in text read and in values written (a top-level Array is depth 1).
constexpr int kMaxLiteralDepth = 128;

// A value read, as one node of a tree laid out in pre-order in one array: a container's items follow
// it, each with its own items, so nothing is allocated per value.
struct LiteralNode {
  enum class Kind { nil, true_value, false_value, integer, real, string, symbol, array, hash };

  Kind kind = Kind::nil;
  std::uint32_t items = 0;  // an array's elements; a hash's keys and values, alternating, in order
  std::uint32_t span = 1;   // nodes of this value's tree, itself included: the next value is this far on
  double real = 0.0;        // a real
  std::size_t offset = 0;   // an integer's decimal digits with an optional '-' (followed by a zero byte), a
  std::size_t length = 0;   // string's bytes or a symbol's name: where they lie in LiteralParse::bytes
};

struct LiteralParse {
  std::vector<LiteralNode> nodes;  // the value read, at index 0, when error is null
  std::string bytes;               // the texts of the nodes
  const char* error = nullptr;     // why the text was rejected: a fixed English phrase
  std::size_t offset = 0;          // the byte at which it was rejected

  std::string_view text_of(const LiteralNode& node) const {
    return std::string_view(bytes).substr(node.offset, node.length);
  }
};

// Reads `text` as one literal. Never throws for any text (only std::bad_alloc when memory runs out).
LiteralParse parse_literal(std::string_view text);

}  // namespace orven
