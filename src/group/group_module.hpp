// ORVEN::Group: geometry gathered from groups and component instances with their nested contents, and
// copying and splitting of groups.
#pragma once

#include "core/ruby.hpp"

namespace orven::group {

// Defines ORVEN::Group under `root` with its 16 module functions.
void init_group(VALUE root);

namespace methods {

// queries.cpp
VALUE get_definition(VALUE self, VALUE group);
VALUE get_entities(VALUE self, VALUE group);
VALUE get_bounding_box_from_edges(int argc, const VALUE* argv, VALUE self);
VALUE get_bounding_box_from_faces(int argc, const VALUE* argv, VALUE self);
VALUE get_edges(int argc, const VALUE* argv, VALUE self);
VALUE get_vertices_from_edges(int argc, const VALUE* argv, VALUE self);
VALUE get_faces(int argc, const VALUE* argv, VALUE self);
VALUE get_vertices_from_faces(int argc, const VALUE* argv, VALUE self);
VALUE get_vertices_from_faces2(int argc, const VALUE* argv, VALUE self);
VALUE get_construction(int argc, const VALUE* argv, VALUE self);
VALUE get_polygons_from_faces(int argc, const VALUE* argv, VALUE self);
VALUE get_triangular_mesh(int argc, const VALUE* argv, VALUE self);
VALUE get_triangular_meshes(int argc, const VALUE* argv, VALUE self);
VALUE calc_centre_of_mass(int argc, const VALUE* argv, VALUE self);

// copy.cpp
VALUE copy(int argc, const VALUE* argv, VALUE self);

// split.cpp
VALUE split(int argc, const VALUE* argv, VALUE self);

}  // namespace methods

}  // namespace orven::group
