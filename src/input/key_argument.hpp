// The process-wide key-name tables and the key argument of the keyboard methods: a virtual-key code
// given as a number or as a name.
#pragma once

#include <cstdint>

#include "core/ruby.hpp"
#include "input/key_names.hpp"

namespace orven::input {

// The key-name tables of the process (containers of the library's lifetime).
VirtualKeyNames key_names();

// Builds the process's key-name tables. The Keyboard module's set-up calls it; any later caller (the
// host integration, before it parses its menu shortcuts) may call it again at no cost.
void build_key_name_tables();

// A key argument as a code: an Integer or a Float is taken as a code (a Float truncated; outside the
// signed 64-bit range the interpreter raises RangeError), cut to its low 32 bits, with no check
// against the tables; anything else goes through the String conversion (TypeError for values
// without one), is lower-cased (A to Z only) and looked up, a name no table holds giving 0.
std::int32_t to_key_code(VALUE key);

}  // namespace orven::input
