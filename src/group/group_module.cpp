// ORVEN::Group: every method a module function, registered in this order.
#include "group/group_module.hpp"

#include "core/bridge.hpp"

namespace orven::group {

// rb_define_module_under reuses a Group module already defined under root, so a second call binds
// the same functions again instead of making a new module.
void init_group(VALUE root) {
  using namespace methods;
  VALUE m = protect([&]() { return rb_define_module_under(root, "Group"); });
  // Each template argument is a function declared in group_module.hpp, and the string is its Ruby
  // name, here always the same as the C++ name.
  define_module_function<get_definition>(m, "get_definition");
  define_module_function<get_entities>(m, "get_entities");
  define_module_function<get_bounding_box_from_edges>(m, "get_bounding_box_from_edges");
  define_module_function<get_bounding_box_from_faces>(m, "get_bounding_box_from_faces");
  define_module_function<get_edges>(m, "get_edges");
  define_module_function<get_vertices_from_edges>(m, "get_vertices_from_edges");
  define_module_function<get_faces>(m, "get_faces");
  define_module_function<get_vertices_from_faces>(m, "get_vertices_from_faces");
  define_module_function<get_vertices_from_faces2>(m, "get_vertices_from_faces2");
  define_module_function<get_construction>(m, "get_construction");
  define_module_function<get_polygons_from_faces>(m, "get_polygons_from_faces");
  define_module_function<get_triangular_mesh>(m, "get_triangular_mesh");
  define_module_function<get_triangular_meshes>(m, "get_triangular_meshes");
  define_module_function<calc_centre_of_mass>(m, "calc_centre_of_mass");
  // Unlike the queries above, copy and split add new instances to the entities they are given.
  define_module_function<copy>(m, "copy");
  define_module_function<split>(m, "split");
}

}  // namespace orven::group
