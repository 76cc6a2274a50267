// ORVEN::Geometry: its registration, and the module functions that the files of this directory define,
// grouped by concern. Arguments are converted in the order of each parameter list, unless a function
// says otherwise.
#pragma once

#include "core/ruby.hpp"

namespace orven::geometry {

// Defines ORVEN::Geometry under `root` with its 44 module functions.
void init_geometry(VALUE root);

// The module functions, apart from the kernel's functions of the same names.
namespace methods {

// vectors.cpp
VALUE calc_cubic_bezier_point(VALUE self, VALUE t, VALUE p0, VALUE p1, VALUE p2, VALUE p3);
VALUE calc_cubic_bezier_slope(VALUE self, VALUE t, VALUE p0, VALUE p1, VALUE p2, VALUE p3);
VALUE scale_point(VALUE self, VALUE point, VALUE scale);
VALUE scale_vector(VALUE self, VALUE vector, VALUE scale);
VALUE product_vectors(VALUE self, VALUE a, VALUE b);
VALUE rotate_vector(VALUE self, VALUE vector, VALUE axis, VALUE angle);
VALUE angle_between_vectors(int argc, const VALUE* argv, VALUE self);

// point_lists.cpp
VALUE get_unique_points(VALUE self, VALUE points);
VALUE points_collinear_p(VALUE self, VALUE points);
VALUE get_noncollinear_points(VALUE self, VALUE points);
VALUE get_plane_normal(VALUE self, VALUE points);
VALUE points_coplanar_p(VALUE self, VALUE points);

// polygon_sort.cpp
VALUE sort_polygon_points(VALUE self, VALUE points);

// entity_tests.cpp
VALUE calc_edge_centre(VALUE self, VALUE edge);
VALUE calc_face_centre(VALUE self, VALUE face);
VALUE is_point_on_edge_p(VALUE self, VALUE point, VALUE edge);
VALUE is_point_on_face_p(VALUE self, VALUE point, VALUE face);

// triangle_tests.cpp
VALUE is_point_on_triangle_p(VALUE self, VALUE point, VALUE a, VALUE b, VALUE c);
VALUE intersect_ray_triangle(VALUE self, VALUE origin, VALUE direction, VALUE a, VALUE b, VALUE c);

// matrices.cpp
VALUE scale_matrix(VALUE self, VALUE transformation, VALUE scale);
VALUE get_matrix_scale(VALUE self, VALUE transformation);
VALUE set_matrix_scale(VALUE self, VALUE transformation, VALUE scale);
VALUE extract_matrix_scale(VALUE self, VALUE transformation);
VALUE extract_matrix_w_factor(VALUE self, VALUE transformation);
VALUE is_matrix_flipped_p(VALUE self, VALUE transformation);
VALUE is_matrix_uniform_p(VALUE self, VALUE transformation);
VALUE rotate_matrix_xaxis_to_dir(VALUE self, VALUE transformation, VALUE direction);
VALUE rotate_matrix_yaxis_to_dir(VALUE self, VALUE transformation, VALUE direction);
VALUE rotate_matrix_zaxis_to_dir(VALUE self, VALUE transformation, VALUE direction);

// transitions.cpp
VALUE transition_camera(VALUE self, VALUE a, VALUE b, VALUE t);
VALUE transition_color(VALUE self, VALUE a, VALUE b, VALUE t);
VALUE transition_point(VALUE self, VALUE a, VALUE b, VALUE t);
VALUE transition_vector(VALUE self, VALUE a, VALUE b, VALUE t);
VALUE transition_transformation(VALUE self, VALUE a, VALUE b, VALUE t);
VALUE transition_number(VALUE self, VALUE a, VALUE b, VALUE t);
VALUE blend_colors(VALUE self, VALUE colors, VALUE t);

// circle_points.cpp
VALUE get_points_on_circle2d(int argc, const VALUE* argv, VALUE self);
VALUE get_points_on_circle3d(int argc, const VALUE* argv, VALUE self);

// ray_tests.cpp
VALUE raytest1(int argc, const VALUE* argv, VALUE self);
VALUE raytest2(int argc, const VALUE* argv, VALUE self);
VALUE raytest3(int argc, const VALUE* argv, VALUE self);
VALUE deepray1(int argc, const VALUE* argv, VALUE self);
VALUE deepray2(int argc, const VALUE* argv, VALUE self);
VALUE deepray3(int argc, const VALUE* argv, VALUE self);

}  // namespace methods

}  // namespace orven::geometry
