// ORVEN::System, ORVEN::Screen and ORVEN::DLL: single Windows queries passed through to Ruby (the
// system's version, metrics and network adapters; the screen's size; loading libraries). None keeps
// state.
#pragma once

#include "core/ruby.hpp"

namespace orven::system {

// Each defines its module under `root` with its module functions.
void init_dll(VALUE root);
void init_screen(VALUE root);
void init_system(VALUE root);

}  // namespace orven::system
