// Scale, w factor, handedness, orthogonality and axis rotation of transformations.
#include "core/bridge.hpp"
#include "geometry/geometry_module.hpp"
#include "geometry/host_geometry.hpp"

namespace orven::geometry::methods {

// Multiplies each axis row by the matching scale component. The origin, the projective terms and w
// are left untouched.
VALUE scale_matrix(VALUE, VALUE transformation, VALUE scale) {
  // The transformation is converted before the scale, so a bad transformation raises before the
  // scale is read.
  Mat4 m = to_mat4(transformation);
  return new_transformation(scaled_axes(m, to_vec3(scale)));
}

VALUE get_matrix_scale(VALUE, VALUE transformation) {
  return new_vector(axis_lengths(to_mat4(transformation)));
}

// Unlike scale_matrix, this sets absolute axis lengths, divides the origin by w and sets w to 1.
VALUE set_matrix_scale(VALUE, VALUE transformation, VALUE scale) {
  Mat4 m = to_mat4(transformation);
  return new_transformation(with_axis_lengths(m, to_vec3(scale)));
}

VALUE extract_matrix_scale(VALUE, VALUE transformation) {
  return new_transformation(without_scale(to_mat4(transformation)));
}

VALUE extract_matrix_w_factor(VALUE, VALUE transformation) {
  return new_transformation(without_w_factor(to_mat4(transformation)));
}

// Only the raw axes are checked, so a negative w on its own does not count as flipped here, unlike
// in reverses_orientation.
VALUE is_matrix_flipped_p(VALUE, VALUE transformation) {
  return from_bool(is_flipped(to_mat4(transformation)));
}

// Tests only that the axes are perpendicular, not that their lengths are equal: axes scaled by (1,
// 2, 3) still give true.
VALUE is_matrix_uniform_p(VALUE, VALUE transformation) {
  return from_bool(axes_orthogonal(to_mat4(transformation)));
}

namespace {

// Shared by the three rotate_matrix_* functions, which differ only in the Axis row they pass. The
// transformation is converted before the direction.
VALUE rotate_axis(VALUE transformation, Axis axis, VALUE direction) {
  Mat4 m = to_mat4(transformation);
  return new_transformation(rotate_axis_to(m, axis, to_vec3(direction)));
}

}  // namespace

VALUE rotate_matrix_xaxis_to_dir(VALUE, VALUE transformation, VALUE direction) {
  return rotate_axis(transformation, Axis::x, direction);
}

VALUE rotate_matrix_yaxis_to_dir(VALUE, VALUE transformation, VALUE direction) {
  return rotate_axis(transformation, Axis::y, direction);
}

VALUE rotate_matrix_zaxis_to_dir(VALUE, VALUE transformation, VALUE direction) {
  return rotate_axis(transformation, Axis::z, direction);
}

}  // namespace orven::geometry::methods
