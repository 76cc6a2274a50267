/*
 * Converts between registry data as Windows stores it, a type plus raw bytes, and Ruby values.
 * ruby_value_of reads UTF-16 text through text_of and ruby_text, expands REG_EXPAND_SZ, and
 * assembles integers with little_endian; registry_data_of picks the stored type from the Ruby
 * value's kind and lays integers out with little_endian_bytes.
 */
#include "system/registry_values.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/bridge.hpp"

namespace orven::system {
namespace {

// The data as UTF-16 units, less a terminating NUL.
WString text_of(const std::vector<BYTE>& bytes) {
  // Integer division drops a trailing odd byte: 7 bytes give 3 units.
  WString text(bytes.size() / sizeof(WCHAR), 0);
  std::memcpy(text.data(), bytes.data(), text.size() * sizeof(WCHAR));
  // Only one NUL goes, so a REG_MULTI_SZ ending in two keeps one.
  if (!text.empty() && text.back() == 0) text.pop_back();
  return text;
}

VALUE ruby_text(const WString& text) {
  return from_wide_chars(text.data(), static_cast<int>(text.size()));
}

// Expanded in full: Windows is asked for the size the expansion needs, and asked again should the
// environment have grown in between.
VALUE expanded_text(const WString& text) {
  DWORD needed = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
  while (needed != 0) {
    WString expanded(needed, 0);
    DWORD written = ExpandEnvironmentStringsW(text.c_str(), expanded.data(), needed);
    // A result above the buffer size means the buffer was too small, and the loop retries with
    // that size.
    if (written <= needed) {
      expanded.resize(std::find(expanded.begin(), expanded.begin() + written, 0) - expanded.begin());
      return ruby_text(expanded);
    }
    needed = written;
  }
  return Qnil;
}

// Little-endian, the missing bytes of short data read as zero.
std::uint64_t little_endian(const std::vector<BYTE>& bytes, std::size_t width) {
  std::uint64_t value = 0;
  // Walks from the highest byte down, so bytes {0x01, 0x02} with width 4 read as 0x0201.
  for (std::size_t i = std::min(width, bytes.size()); i-- > 0;)
    value = (value << 8) | bytes[i];
  return value;
}

template <typename Integer>
std::vector<BYTE> little_endian_bytes(Integer value) {
  std::vector<BYTE> bytes(sizeof value);
  for (BYTE& byte : bytes) {
    byte = static_cast<BYTE>(value & 0xFF);
    value >>= 8;
  }
  return bytes;
}

}  // namespace

bool ruby_value_of(const RegistryData& data, DwordAs dword, VALUE& out) {
  switch (data.type) {
    case REG_SZ:
    case REG_BINARY:
    case REG_LINK:
    case REG_MULTI_SZ:
      out = ruby_text(text_of(data.bytes));
      return true;
    case REG_EXPAND_SZ:
      out = expanded_text(text_of(data.bytes));
      return true;
    case REG_DWORD: {
      auto value = static_cast<std::uint32_t>(little_endian(data.bytes, 4));
      // The same bits read both ways: 0xFFFFFFFF is 4294967295 unsigned and -1 signed.
      out = dword == DwordAs::unsigned_value ? from_u32(value) : from_i32(static_cast<std::int32_t>(value));
      return true;
    }
    case REG_QWORD:
      out = from_i64(static_cast<std::int64_t>(little_endian(data.bytes, 8)));
      return true;
    default:
      return false;
  }
}

RegistryData registry_data_of(VALUE value) {
  if (NIL_P(value)) return RegistryData{REG_NONE, {}};
  if (RB_INTEGER_TYPE_P(value)) {
    std::int64_t number = to_i64(value);
    // -1 becomes REG_DWORD bytes FF FF FF FF, while 2**32 falls through to REG_QWORD.
    if (number >= INT32_MIN && number <= UINT32_MAX) {
      return RegistryData{REG_DWORD, little_endian_bytes(static_cast<std::uint32_t>(number))};
    }
    return RegistryData{REG_QWORD, little_endian_bytes(static_cast<std::uint64_t>(number))};
  }
  std::size_t units = 0;
  WideBuffer text = to_wide_string(value, units);
  const auto* first = reinterpret_cast<const BYTE*>(text.get());
  // units + 1 copies the terminator as well.
  return RegistryData{REG_SZ, std::vector<BYTE>(first, first + (units + 1) * sizeof(WCHAR))};
}

}  // namespace orven::system
