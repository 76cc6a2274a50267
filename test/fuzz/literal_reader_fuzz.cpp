// libFuzzer target of the literal reader: whatever the bytes, the reader returns (a value or a
// rejection) without a crash, an exception or a sanitizer report, within the nesting bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/literal_reader.hpp"

namespace {

int depth_of(const orven::LiteralValue& value) {
  int deepest = 0;
  for (const orven::LiteralValue& item : value.items) {
    int depth = depth_of(item);
    if (depth > deepest) deepest = depth;
  }
  bool container =
      value.kind == orven::LiteralValue::Kind::array || value.kind == orven::LiteralValue::Kind::hash;
  return deepest + (container ? 1 : 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  orven::LiteralParse parse = orven::parse_literal(text);
  if (parse.error != nullptr) {
    if (parse.offset > size) std::abort();
  } else {
    if (depth_of(parse.value) > orven::kMaxLiteralDepth) std::abort();
    if (parse.value.kind == orven::LiteralValue::Kind::hash && parse.value.items.size() % 2 != 0)
      std::abort();
  }
  return 0;
}
