// Registry values and Ruby values: what a stored type reads as, and what a Ruby value is written as.
#pragma once

#include <vector>

#include "core/ruby.hpp"
#include "platform.hpp"

namespace orven::system {

// A value's type and data, as Windows stores them.
struct RegistryData {
  DWORD type;
  std::vector<BYTE> bytes;
};

// How a REG_DWORD reads: `read` gives it unsigned, `get_values` signed.
enum class DwordAs { unsigned_value, signed_value };

// The Ruby value of registry data: text types as a String (nil for an empty text), REG_EXPAND_SZ with
// its environment variables expanded in full, REG_DWORD and REG_QWORD as Integers. False for REG_NONE
// and the types without a Ruby value, whose `out` is left alone.
bool ruby_value_of(const RegistryData& data, DwordAs dword, VALUE& out);

// What `value` is written as: nil REG_NONE without data; an Integer from -2**31 to 2**32 - 1 a REG_DWORD
// (a negative one in two's complement); any other a REG_QWORD (RangeError beyond 64 bits), so that no
// Integer loses bits on any platform; anything else a REG_SZ of its implicit String conversion with the
// terminator (TypeError without one).
RegistryData registry_data_of(VALUE value);

}  // namespace orven::system
