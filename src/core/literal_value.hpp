// Data literals as Ruby values: text in the literal format, read without evaluating anything and turned
// into the interpreter's values.
#pragma once

#include <cstddef>

#include "core/ruby.hpp"

namespace orven {

// Reads `size` bytes at `data` as one data literal and returns its value: nil, true, false, Integers of
// any size, Floats (infinities and NaN included), Strings tagged UTF-8 with exactly the bytes read,
// Symbols (dynamic, so they can be collected; a name that is not UTF-8 becomes a binary Symbol), Arrays
// and Hashes (pairs inserted in text order, so a repeated key keeps its last value).
//
// The bytes are parsed before any call into Ruby, so `data` may point into a Ruby String. Text that is
// not a literal throws RubyError (ArgumentError, "Invalid data literal: <reason> at byte <n>.") before
// any Ruby object is made; a Ruby exception while building the value comes back as RubyJump. Inside a
// registered method both become Ruby exceptions; a caller in a Windows callback catches them (see
// rescue_callback) and drops the text.
VALUE read_literal(const char* data, std::size_t size);

}  // namespace orven
