// ORVEN::Geometry: every method a module function, registered in this order.
#include "geometry/geometry_module.hpp"

#include "core/bridge.hpp"

namespace orven::geometry {

void init_geometry(VALUE root) {
  using namespace methods;
  // protect guards the module's creation, so a Ruby exception, such as Geometry already naming
  // something that is not a module, leaves through the bridge instead of being raised straight
  // through these C++ frames.
  VALUE m = protect([&]() { return rb_define_module_under(root, "Geometry"); });
  // Each template argument names the C function to bind. angle_between_vectors, the two circle
  // functions and the six ray functions take (argc, argv, self). Every other function takes a
  // fixed list of arguments after self. There are 44 registrations, matching the count in the
  // header, so a new function needs both its declaration in methods and a line here.
  define_module_function<calc_cubic_bezier_point>(m, "calc_cubic_bezier_point");
  define_module_function<calc_cubic_bezier_slope>(m, "calc_cubic_bezier_slope");
  define_module_function<scale_point>(m, "scale_point");
  define_module_function<scale_vector>(m, "scale_vector");
  // scale_matrix is defined with the matrix functions but is registered here, among the vector
  // scalers. Only its Ruby name is seen by callers.
  define_module_function<scale_matrix>(m, "scale_matrix");
  define_module_function<product_vectors>(m, "product_vectors");
  define_module_function<rotate_vector>(m, "rotate_vector");
  define_module_function<angle_between_vectors>(m, "angle_between_vectors");
  // Each of the point-list functions takes one array of points.
  define_module_function<get_unique_points>(m, "get_unique_points");
  // Names ending in ? are predicates. The C names spell that mark as _p.
  define_module_function<points_collinear_p>(m, "points_collinear?");
  define_module_function<get_noncollinear_points>(m, "get_noncollinear_points");
  define_module_function<get_plane_normal>(m, "get_plane_normal");
  define_module_function<points_coplanar_p>(m, "points_coplanar?");
  define_module_function<sort_polygon_points>(m, "sort_polygon_points");
  // These take host edges and faces and call the host's methods on them, so errors from the host
  // surface through these calls.
  define_module_function<calc_edge_centre>(m, "calc_edge_centre");
  define_module_function<calc_face_centre>(m, "calc_face_centre");
  define_module_function<is_point_on_edge_p>(m, "is_point_on_edge?");
  define_module_function<is_point_on_face_p>(m, "is_point_on_face?");
  define_module_function<is_point_on_triangle_p>(m, "is_point_on_triangle?");
  define_module_function<intersect_ray_triangle>(m, "intersect_ray_triangle");
  define_module_function<get_matrix_scale>(m, "get_matrix_scale");
  define_module_function<set_matrix_scale>(m, "set_matrix_scale");
  define_module_function<extract_matrix_scale>(m, "extract_matrix_scale");
  define_module_function<extract_matrix_w_factor>(m, "extract_matrix_w_factor");
  define_module_function<is_matrix_flipped_p>(m, "is_matrix_flipped?");
  define_module_function<is_matrix_uniform_p>(m, "is_matrix_uniform?");
  define_module_function<rotate_matrix_xaxis_to_dir>(m, "rotate_matrix_xaxis_to_dir");
  define_module_function<rotate_matrix_yaxis_to_dir>(m, "rotate_matrix_yaxis_to_dir");
  define_module_function<rotate_matrix_zaxis_to_dir>(m, "rotate_matrix_zaxis_to_dir");
  // Each transition_* function takes two values and a fraction t. blend_colors takes a list of
  // colours and t.
  define_module_function<transition_camera>(m, "transition_camera");
  define_module_function<transition_color>(m, "transition_color");
  define_module_function<transition_point>(m, "transition_point");
  define_module_function<transition_vector>(m, "transition_vector");
  define_module_function<transition_transformation>(m, "transition_transformation");
  define_module_function<transition_number>(m, "transition_number");
  define_module_function<blend_colors>(m, "blend_colors");
  define_module_function<get_points_on_circle2d>(m, "get_points_on_circle2d");
  define_module_function<get_points_on_circle3d>(m, "get_points_on_circle3d");
  define_module_function<raytest1>(m, "raytest1");
  define_module_function<raytest2>(m, "raytest2");
  define_module_function<raytest3>(m, "raytest3");
  define_module_function<deepray1>(m, "deepray1");
  define_module_function<deepray2>(m, "deepray2");
  define_module_function<deepray3>(m, "deepray3");
}

}  // namespace orven::geometry
