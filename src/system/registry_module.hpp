// ORVEN::Registry: reading, writing, deleting and listing registry values and keys through one path
// syntax (registry_path.hpp), by default below the host's own settings key.
#pragma once

#include "core/ruby.hpp"

namespace orven::system {

// Defines ORVEN::Registry under `root` with its eight module functions.
void init_registry(VALUE root);

}  // namespace orven::system
