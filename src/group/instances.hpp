// What the Group module's functions share about groups and component instances.
#pragma once

#include <cstdint>

#include "core/ruby.hpp"

namespace orven::group {

// True for a Sketchup::Group or a Sketchup::ComponentInstance.
bool is_instance(VALUE entity);

// The entities of a group, or of a component instance's definition.
VALUE instance_entities(VALUE instance);

// The definition of a component instance, or of a group: the parent of its entities from host version
// 14, before that the group definition among the model's definitions that has it as an instance; nil
// when none has.
VALUE definition_of(VALUE instance);

// Copies material, layer, the two shadow flags, visibility and name from one instance to another, all
// read before any is written.
void carry_display_properties(VALUE from, VALUE to);

// The Ruby method's block called with `value`: its answer's truthiness.
bool block_accepts(VALUE value);

}  // namespace orven::group
