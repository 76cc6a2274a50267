/*
 * Tests parse_literal, a reader for a closed literal syntax of nil, booleans, integers, reals,
 * strings, symbols, arrays and hashes. A successful parse gives a flat node list in preorder. Each
 * container node holds its item count and a span over its own node and its items' trees, and
 * text_of gives a node's source text. The describe helpers turn that list back into a one-line
 * tree, checking every span and that one value uses up all nodes, so each case compares the whole
 * tree. A rejected text must leave no nodes and no bytes, and must report a reason and the byte
 * offset where reading stopped.
 */
#include "core/literal_reader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace orven {
namespace {

// A compact, unambiguous description of a value tree: bytes outside printable ASCII as \xHH.
std::string bytes_of(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    // A backslash is escaped too, so the text can't be mistaken for the \xHH form: a"b\c prints as
    // a"b\x5Cc.
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

// The value whose node is at `index`, which moves past its tree.
std::string describe(const LiteralParse& parse, std::size_t& index) {
  using Kind = LiteralNode::Kind;
  // at() throws instead of reading past the list if an item count claims more nodes than exist.
  // Moving the index past the node first makes the recursive calls start at its first item.
  const LiteralNode& value = parse.nodes.at(index++);
  std::string text(parse.text_of(value));
  switch (value.kind) {
    case Kind::nil:
      return "nil";
    case Kind::true_value:
      return "true";
    case Kind::false_value:
      return "false";
    case Kind::integer:
      return "int(" + text + ")";
    case Kind::real: {
      // NaN is described with no sign, since printf may spell it "nan" or "-nan".
      if (std::isnan(value.real)) return "real(nan)";
      char real[40];
      // %.17g prints enough digits to round-trip a double, so the tree shows the exact value read:
      // 1.0e-05 appears as 1.0000000000000001e-05.
      std::snprintf(real, sizeof real, "real(%.17g)", value.real);
      return real;
    }
    case Kind::string:
      return "str(" + bytes_of(text) + ")";
    case Kind::symbol:
      return "sym(" + bytes_of(text) + ")";
    case Kind::array:
    case Kind::hash: {
      bool hash = value.kind == Kind::hash;
      // The container's own index, one behind because index was already advanced past it.
      std::size_t first = index - 1;
      std::string out = hash ? "{" : "[";
      for (std::size_t i = 0; i < value.items; ++i) {
        // In a hash the items alternate key and value, so odd positions follow " => " and even
        // ones follow ", ". "{1 => 2, 3 => 4}" has 4 items.
        if (i > 0) out += hash && i % 2 == 1 ? " => " : ", ";
        out += describe(parse, index);
      }
      // Example: "{1 => [true]}" holds the hash, int, array and true nodes, so index moves from 0
      // to 4 and the hash's span must be 4.
      EXPECT_EQ(index - first, value.span) << "the span covers the items' trees";
      return out + (hash ? "}" : "]");
    }
  }
  return "?";
}

// The value read, or "" for none.
std::string describe(const LiteralParse& parse) {
  std::size_t index = 0;
  // An empty node list describes as "", which is also what a rejected parse prints in a failure
  // message.
  if (parse.nodes.empty()) return "";
  std::string text = describe(parse, index);
  // Catches extra nodes that the first value's tree does not account for.
  EXPECT_EQ(index, parse.nodes.size()) << "one value, no stray nodes";
  return text;
}

// nested(2, "x") gives "[[x]]".
std::string nested(int depth, const char* inner) {
  return std::string(static_cast<std::size_t>(depth), '[') + inner +
         std::string(static_cast<std::size_t>(depth), ']');
}

struct Accepted {
  std::string text;
  std::string tree;
};

TEST(LiteralReader, ReadsEveryFormTheWriterWrites) {
  // The integer texts wider than 64 bits still parse, because an int is described by its source
  // text rather than by a converted value. The last case nests exactly kMaxLiteralDepth arrays,
  // the deepest nesting accepted.
  const Accepted cases[] = {
      {"nil", "nil"},
      {"true", "true"},
      {"false", "false"},
      {"0", "int(0)"},
      {"-42", "int(-42)"},
      {"1180591620717411303424", "int(1180591620717411303424)"},
      {"-1180591620717411303424", "int(-1180591620717411303424)"},
      {"1.0", "real(1)"},
      {"-0.0", "real(-0)"},
      {"12.5", "real(12.5)"},
      {"1.0e+20", "real(1e+20)"},
      {"1.0e-05", "real(1.0000000000000001e-05)"},
      {"0.30000000000000004", "real(0.30000000000000004)"},
      {"5.0e-324", "real(4.9406564584124654e-324)"},
      {"1.7976931348623157e+308", "real(1.7976931348623157e+308)"},
      {"1.0/0.0", "real(inf)"},
      {"-1.0/0.0", "real(-inf)"},
      {"0.0/0.0", "real(nan)"},
      {R"("")", "str()"},
      {R"("a\"b\\c")", R"(str(a"b\x5Cc))"},
      {R"("\n\t\r\e\a\b\f\v")", R"(str(\x0A\x09\x0D\x1B\x07\x08\x0C\x0B))"},
      {R"("\#{x} \#$y \#@z #q #")", "str(#{x} #$y #@z #q #)"},
      {R"("\xFF\x00")", R"(str(\xFF\x00))"},
      {R"("\u00E9\u0000\u{1F600}\u{41}")", R"(str(\xC3\xA9\x00\xF0\x9F\x98\x80A))"},
      {"\"\xC3\xA9 raw\"", R"(str(\xC3\xA9 raw))"},
      {":a", "sym(a)"},
      {":", "sym()"},
      {":a b, c] => }", "sym(a b, c] => })"},
      {R"(:"q")", R"(sym("q"))"},
      {":#{exit}", "sym(#{exit})"},
      {"[]", "[]"},
      {"{}", "{}"},
      {"[ ]", "[]"},
      {"{ }", "{}"},
      {"[1, 2.5, \"a\", :b, nil, {1 => [true]}]",
       "[int(1), real(2.5), str(a), sym(b), nil, {int(1) => [true]}]"},
      {"[1,2]", "[int(1), int(2)]"},
      {" [ 1 ,\n\t2 ] ", "[int(1), int(2)]"},
      {"{1=>2,3  =>  4}", "{int(1) => int(2), int(3) => int(4)}"},
      {"{1 => 2, 3 => 4}", "{int(1) => int(2), int(3) => int(4)}"},
      {"[1.0/0.0, -1.0/0.0, 0.0/0.0]", "[real(inf), real(-inf), real(nan)]"},
      // Symbol names run to the separator of their position.
      {"[:a b, :c]", "[sym(a b), sym(c)]"},
      {"[:a , 1]", "[sym(a ), int(1)]"},
      {"[:a,b, :c]", "[sym(a,b), sym(c)]"},
      {"[:[], :[]=, :<=>]", "[sym([]), sym([]=), sym(<=>)]"},
      {"[:]", "[sym()]"},
      {"[[:a], :b}]", "[[sym(a)], sym(b})]"},
      {"{:a b => :c d, :e => 1}", "{sym(a b) => sym(c d), sym(e) => int(1)}"},
      {"{:a  => 1}", "{sym(a ) => int(1)}"},
      {"{:<=> => :[]=}", "{sym(<=>) => sym([]=)}"},
      {"{: => :}", "{sym() => sym()}"},
      {"{:a=>b => 1}", "{sym(a=>b) => int(1)}"},
      {nested(kMaxLiteralDepth, ""), nested(kMaxLiteralDepth, "")},
  };
  for (const Accepted& c : cases) {
    LiteralParse parse = parse_literal(c.text);
    EXPECT_EQ(parse.error, nullptr) << c.text << ": " << parse.error << " at " << parse.offset;
    EXPECT_EQ(describe(parse), c.tree) << c.text;
  }
}

TEST(LiteralReader, KeepsEveryByteOfTheText) {
  // The explicit length 18 keeps the NUL byte before "d" inside the symbol's name, which a
  // C-string constructor would cut off.
  std::string text("[\"a\\u0000b\", :c\0d]", 18);
  LiteralParse parse = parse_literal(text);
  ASSERT_EQ(parse.error, nullptr);
  EXPECT_EQ(describe(parse), R"([str(a\x00b), sym(c\x00d)])");
}

struct Rejected {
  std::string text;
  std::string reason;
  std::size_t offset;
};

TEST(LiteralReader, RejectsEverythingElse) {
  // Offsets are the byte where reading failed: "   " fails at 3, the end of the text, and "[1,
  // `ls`]" fails at 4, the backtick. One bracket beyond the limit fails at offset
  // kMaxLiteralDepth. So do a million braces, which shows the depth check stops before going
  // deeper.
  const Rejected cases[] = {
      {"", "a value is missing", 0},
      {"   ", "a value is missing", 3},
      {"exit", "not a literal", 0},
      {"system(\"ls\")", "not a literal", 0},
      {"[1, `ls`]", "not a literal", 4},
      {"[Object.new]", "not a literal", 1},
      {"File", "not a literal", 0},
      {"'single'", "not a literal", 0},
      {"%w[a b]", "not a literal", 0},
      {"+1", "not a literal", 0},
      {".5", "not a literal", 0},
      {"nul", "not a literal", 0},
      {"\"#{1 + 1}\"", "an interpolation in a string", 1},
      {"[\"a#$0\"]", "an interpolation in a string", 3},
      {"\"#@x\"", "an interpolation in a string", 1},
      {"1..2", "text after the value", 1},
      {"1.to_s", "text after the value", 1},
      {"nil.inspect", "text after the value", 3},
      {"1e5", "text after the value", 1},
      {"1.", "text after the value", 1},
      {"0x10", "text after the value", 1},
      {"nil nil", "text after the value", 4},
      {"[1, 2]]", "text after the value", 6},
      {"1.0/0.05", "text after the value", 7},
      {"[1, 2", "expected ',' or ']'", 5},
      {"[1 2]", "expected ',' or ']'", 3},
      {"[1, ]", "not a literal", 4},
      {"[,]", "not a literal", 1},
      {"{1 => 2", "expected ',' or '}'", 7},
      {"{1, 2}", "expected '=>'", 2},
      {"{1 => }", "not a literal", 6},
      {"{1 = > 2}", "expected '=>'", 3},
      {"01", "a number with a leading zero", 0},
      {"-007.5", "a number with a leading zero", 1},
      {"--1", "a digit is missing", 1},
      {"1.0e", "a digit is missing", 4},
      {"1.0e+400", "a float out of range", 0},
      {"\"abc", "a string without its closing quote", 4},
      {"\"a\nb\"", "a control character in a string", 2},
      {"\"a\x7F\"", "a control character in a string", 2},
      {R"("\q")", "an invalid escape in a string", 1},
      {R"("\#a")", "an invalid escape in a string", 1},
      {R"("\x4")", "an invalid escape in a string", 1},
      {R"("\u12")", "an invalid escape in a string", 1},
      {R"("\uD800")", "an invalid escape in a string", 1},
      {R"("\u{110000}")", "an invalid escape in a string", 1},
      {R"("\u{1234567}")", "an invalid escape in a string", 1},
      {R"("\u{}")", "an invalid escape in a string", 1},
      {R"("\u{41 42}")", "an invalid escape in a string", 1},
      {R"("\0")", "an invalid escape in a string", 1},
      {"\"\\", "an invalid escape in a string", 1},
      {"[:a[, 1]", "a symbol whose name has no end", 2},
      {"{:a}", "a symbol whose name has no end", 2},
      {"{:a=>1}", "a symbol whose name has no end", 2},
      {"[:a], 1]", "text after the value", 4},
      {nested(kMaxLiteralDepth + 1, ""), "containers nested too deeply", kMaxLiteralDepth},
      {std::string(1000000, '{'), "containers nested too deeply", kMaxLiteralDepth},
  };
  for (const Rejected& c : cases) {
    LiteralParse parse = parse_literal(c.text);
    std::string label = c.text.substr(0, 40);
    // Because this is an ASSERT, a wrongly accepted text ends the whole test after printing what
    // it was read as, and later cases go unchecked.
    ASSERT_NE(parse.error, nullptr) << label << " was read as " << describe(parse);
    EXPECT_EQ(parse.error, c.reason) << label;
    EXPECT_EQ(parse.offset, c.offset) << label;
    // A failed parse must leave neither partial nodes nor decoded string bytes behind.
    EXPECT_TRUE(parse.nodes.empty()) << label;
    EXPECT_TRUE(parse.bytes.empty()) << label;
  }
}

}  // namespace
}  // namespace orven
