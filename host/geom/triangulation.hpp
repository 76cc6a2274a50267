// The triangles that cover a planar region given as its loops: the outer loop first, then the loops of its
// holes, each a list of corners in loop order, and the region's unit normal, which follows the outer loop by
// the right-hand rule. Each hole is joined to the outline by a bridge, and the one outline that results is
// cut into ears. No interpreter here.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "xyz.hpp"

namespace host_geom {

using Triangle = std::array<std::size_t, 3>;

// Triangles of corner indices (counting through the loops in order), counter-clockwise about the normal,
// that cover the region, convex or not, with or without holes. Corners on a straight stretch of the
// outline are dropped rather than given triangles without area.
std::vector<Triangle> triangulate(const std::vector<std::vector<Xyz>>& loops, const Xyz& normal);

// Newell's twice-area vector of a closed polygon: its direction is the polygon's normal by the right-hand
// rule of the corner order.
Xyz newell(const std::vector<Xyz>& corners);

}  // namespace host_geom
