// HostStandIn::PlanarPolygon.mesh(loops): the host's Geom::PolygonMesh of a face, from the corners of its
// loops (the outer loop first, then its holes'; point-like values in loop order). The points are the corners,
// loop after loop; the triangles cover the face and not its holes, each turns about the face's normal (that
// of the outer loop, by the right-hand rule), and a triangle's side that lies inside the face is hidden.
#include <algorithm>
#include <set>
#include <utility>

#include "geom.hpp"
#include "triangulation.hpp"

namespace host_geom {

namespace {

std::vector<std::vector<Xyz>> read_loops(VALUE loops) {
  if (!RB_TYPE_P(loops, T_ARRAY)) raise_wrong_type(loops, "Array");
  std::vector<std::vector<Xyz>> rings;
  // The length is read again at every step: reading a point may run Ruby code.
  for (long i = 0; i < RARRAY_LEN(loops); ++i) {
    VALUE corners = RARRAY_AREF(loops, i);
    if (!RB_TYPE_P(corners, T_ARRAY)) raise_wrong_type(corners, "Array");
    std::vector<Xyz> ring;
    for (long k = 0; k < RARRAY_LEN(corners); ++k)
      ring.push_back(read_point(RARRAY_AREF(corners, k)));
    RB_GC_GUARD(corners);
    rings.push_back(std::move(ring));
  }
  return rings;
}

VALUE mesh(VALUE, VALUE loops) {
  std::vector<std::vector<Xyz>> rings = read_loops(loops);
  Xyz normal;
  // As Geom::Vector3d.new(nil) would have it: a face whose outline bounds no area has no normal.
  if (rings.empty() || !unit(newell(rings.front()), normal))
    raise_wrong_type(Qnil, "Geom::Point3d, Geom::Vector3d or Array");

  std::vector<Xyz> corners;
  std::set<std::pair<std::size_t, std::size_t>> outline;  // the loops' sides, as sorted corner indices
  for (const std::vector<Xyz>& ring : rings) {
    std::size_t first = corners.size();
    for (std::size_t i = 0; i < ring.size(); ++i)
      outline.insert(std::minmax(first + i, first + (i + 1) % ring.size()));
    corners.insert(corners.end(), ring.begin(), ring.end());
  }
  std::vector<std::array<long, 3>> triangles;
  for (const Triangle& triangle : triangulate(rings, normal)) {
    std::array<long, 3> entries;
    for (std::size_t k = 0; k < 3; ++k) {
      bool shown = outline.count(std::minmax(triangle[k], triangle[(k + 1) % 3])) != 0;
      long position = static_cast<long>(triangle[k]) + 1;
      entries[k] = shown ? position : -position;
    }
    triangles.push_back(entries);
  }
  return new_polygon_mesh(corners, triangles);
}

}  // namespace

void init_face_mesh(VALUE stand_in) {
  orven::define_module_function<mesh>(rb_define_module_under(stand_in, "PlanarPolygon"), "mesh");
}

}  // namespace host_geom
