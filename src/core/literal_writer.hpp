// The writer of the literal text format: a value made of nil, booleans, Integers, Floats, Strings,
// Symbols, Arrays and Hashes as one line of text that the literal reader reads back as an equal value.
#pragma once

#include <string>

#include "core/ruby.hpp"

namespace orven {

// The literal text of `value`, as UTF-8 bytes (the caller makes the Ruby String or the message buffer).
// Throws RubyError (TypeError) for an element of any other type at any depth, for an Array or Hash that
// contains itself and for containers nested deeper than kMaxLiteralDepth; a Ruby exception of an
// element's to_s, inspect or keys comes back as RubyJump. Nothing is returned on error.
std::string serialise_value(VALUE value);

}  // namespace orven
