// libFuzzer target of the literal reader: whatever the bytes, the reader returns (a value or a
// rejection) without a crash, an exception or a sanitizer report, within the nesting bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/literal_reader.hpp"

namespace {

// The nesting depth of the value at `index`, which moves past its tree; aborts on a node whose span
// or item count disagrees with the nodes that follow it.
int depth_of(const orven::LiteralParse& parse, std::size_t& index) {
  using Kind = orven::LiteralNode::Kind;
  if (index >= parse.nodes.size()) std::abort();
  const orven::LiteralNode& node = parse.nodes[index];
  std::size_t first = index++;
  if (node.offset + node.length > parse.bytes.size()) std::abort();
  int deepest = 0;
  for (std::uint32_t i = 0; i < node.items; ++i) {
    int depth = depth_of(parse, index);
    if (depth > deepest) deepest = depth;
  }
  if (index - first != node.span) std::abort();
  if (node.kind == Kind::hash && node.items % 2 != 0) std::abort();
  bool container = node.kind == Kind::array || node.kind == Kind::hash;
  return deepest + (container ? 1 : 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  orven::LiteralParse parse = orven::parse_literal(text);
  if (parse.error != nullptr) {
    if (parse.offset > size) std::abort();
  } else {
    std::size_t index = 0;
    if (depth_of(parse, index) > orven::kMaxLiteralDepth || index != parse.nodes.size()) std::abort();
  }
  return 0;
}
