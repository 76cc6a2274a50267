// The module functions of the root module ORVEN, registered by the extension entry in this order.
#pragma once

#include "core/ruby.hpp"

namespace orven {

void init_inspection(VALUE root);
void init_numeric_utils(VALUE root);
void init_entity_lookup(VALUE root);

}  // namespace orven
