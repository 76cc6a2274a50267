// ORVEN::MultiLineText: a bounded, optionally numbered log of lines shown in one screen note of the
// active model.
#pragma once

#include "core/ruby.hpp"

namespace orven::text {

// Defines the class ORVEN::MultiLineText under `root`, with its allocation function and its 17
// instance methods.
void init_multi_line_text(VALUE root);

}  // namespace orven::text
