// Conversions between the host's geometry values and the kernel's, through the host API cache. Reading
// calls the host's own accessors, so any object that answers them is accepted and any error they raise
// propagates (as a RubyJump); writing builds new host objects.
#pragma once

#include "core/ruby.hpp"
#include "geometry/color.hpp"
#include "geometry/mat4.hpp"
#include "geometry/vec3.hpp"

namespace orven::geometry {

// Any object that answers x, y and z (called in that order; each result must be numeric).
Vec3 to_vec3(VALUE value);

// A Geom::Transformation, or anything that Geom::Transformation.new accepts: its sixteen to_a elements.
Mat4 to_mat4(VALUE value);

// A Sketchup::Color, or anything that Sketchup::Color.new accepts: the low 8 bits of red, green, blue
// and alpha.
Rgba to_rgba(VALUE value);

// The same conversions for a protect body that runs many of them (see bridge.hpp): they raise the
// interpreter's exceptions directly.
Vec3 read_vec3(VALUE value);
VALUE make_point(Vec3 v);

VALUE new_point(Vec3 v);
VALUE new_vector(Vec3 v);
VALUE new_transformation(const Mat4& m);
VALUE new_color(Rgba c);

}  // namespace orven::geometry
