// The host_geom extension: the host's value classes under Geom and the stand-in's point reading and point
// grid under HostStandIn. Required by the host stand-in's Ruby API after HostStandIn::TOLERANCE is set.
#include "geom.hpp"

namespace host_geom {

VALUE point_class = Qnil;
VALUE vector_class = Qnil;
VALUE transformation_class = Qnil;
VALUE bounding_box_class = Qnil;
VALUE polygon_mesh_class = Qnil;

}  // namespace host_geom

ORVEN_EXPORT void Init_host_geom(void) {
  orven::guarded([]() -> VALUE {
    VALUE stand_in = rb_define_module("HostStandIn");
    host_geom::init_coordinates(stand_in);
    host_geom::init_point_grid(stand_in);
    host_geom::init_box_index(stand_in);
    VALUE geom = rb_define_module("Geom");
    host_geom::init_point3d(geom);
    host_geom::init_vector3d(geom);
    host_geom::init_transformation(geom);
    host_geom::init_bounding_box(geom);
    host_geom::init_polygon_mesh(geom);
    host_geom::init_face_mesh(stand_in);
    return Qnil;
  });
}
