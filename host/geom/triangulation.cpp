// Arithmetic follows the order of operations of the stand-in's Ruby geometry term by term (sums of many
// terms as Enumerable#sum adds them), so the triangles are those the host's Ruby code made.
#include "triangulation.hpp"

#include <algorithm>

namespace host_geom {

namespace {

// Twice the area below which three corners count as one line.
constexpr double kFlat = 1e-12;

using Flat = std::array<double, 2>;
using Ring = std::vector<std::size_t>;  // corner indices into the projected corners

double area2(const Flat& a, const Flat& b, const Flat& c) {
  return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

// Two unit axes of the plane, right-handed with the normal.
std::array<Xyz, 2> plane_axes(const Xyz& normal) {
  Xyz reference = std::fabs(normal[2]) < 0.9 ? Xyz{0.0, 0.0, 1.0} : Xyz{1.0, 0.0, 0.0};
  Xyz u{0.0, 0.0, 0.0};
  unit(cross(reference, normal), u);
  return {u, cross(normal, u)};
}

// The corner at a position of a ring, the position counted from the end when negative.
std::size_t at(const Ring& ring, std::ptrdiff_t position) {
  auto count = static_cast<std::ptrdiff_t>(ring.size());
  return ring[static_cast<std::size_t>(((position % count) + count) % count)];
}

// Twice the signed area of the ring: positive when it runs counter-clockwise.
double signed_area2(const std::vector<Flat>& flat, const Ring& ring) {
  FloatSum sum;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Flat& a = flat[ring[i]];
    const Flat& b = flat[ring[(i + 1) % ring.size()]];
    sum.add(a[0] * b[1] - b[0] * a[1]);
  }
  return sum.value();
}

// Twice the signed area of the corner at `position` with its neighbours: positive where the outline turns
// left (a convex corner).
double turn(const std::vector<Flat>& flat, const Ring& ring, std::ptrdiff_t position) {
  return area2(flat[at(ring, position - 1)], flat[at(ring, position)], flat[at(ring, position + 1)]);
}

// True when the point lies in the counter-clockwise triangle or on its border.
bool covers(const std::array<Flat, 3>& triangle, const Flat& point) {
  const auto& [a, b, c] = triangle;
  return area2(a, b, point) >= -kFlat && area2(b, c, point) >= -kFlat && area2(c, a, point) >= -kFlat;
}

// A convex corner whose triangle with its neighbours holds no other corner. A corner that a bridge repeats
// is the same corner, wherever it recurs.
bool is_ear(const std::vector<Flat>& flat, const Ring& ring, std::ptrdiff_t position) {
  if (!(turn(flat, ring, position) > kFlat)) return false;
  std::array<std::size_t, 3> own{at(ring, position - 1), at(ring, position), at(ring, position + 1)};
  std::array<Flat, 3> triangle{flat[own[0]], flat[own[1]], flat[own[2]]};
  return std::none_of(ring.begin(), ring.end(), [&](std::size_t corner) {
    return std::find(own.begin(), own.end(), corner) == own.end() && covers(triangle, flat[corner]);
  });
}

// The first ear; failing that, a corner on a straight stretch; failing that (an outline that touches
// itself), the first corner.
std::ptrdiff_t ear_position(const std::vector<Flat>& flat, const Ring& ring) {
  auto count = static_cast<std::ptrdiff_t>(ring.size());
  for (std::ptrdiff_t position = 0; position < count; ++position)
    if (is_ear(flat, ring, position)) return position;
  for (std::ptrdiff_t position = 0; position < count; ++position)
    if (std::fabs(turn(flat, ring, position)) <= kFlat) return position;
  return 0;
}

std::vector<Triangle> ear_clip(const std::vector<Flat>& flat, Ring remaining) {
  std::vector<Triangle> triangles;
  while (remaining.size() > 3) {
    std::ptrdiff_t position = ear_position(flat, remaining);
    if (std::fabs(turn(flat, remaining, position)) > kFlat)
      triangles.push_back(
          {at(remaining, position - 1), at(remaining, position), at(remaining, position + 1)});
    remaining.erase(remaining.begin() + position);
  }
  if (remaining.size() == 3 &&
      std::fabs(area2(flat[remaining[0]], flat[remaining[1]], flat[remaining[2]])) > kFlat)
    triangles.push_back({remaining[0], remaining[1], remaining[2]});
  return triangles;
}

// Bridges: each hole, rightmost first, is entered from the nearest corner of the outline so far that its
// rightmost corner sees without crossing a side; the one outline that results runs along each bridge twice.

// True when the point, on the line through a and b, lies strictly between them.
bool between(const Flat& a, const Flat& b, const Flat& point) {
  Flat along{b[0] - a[0], b[1] - a[1]};
  double t = ((point[0] - a[0]) * along[0] + (point[1] - a[1]) * along[1]) /
             (along[0] * along[0] + along[1] * along[1]);
  return t > 1e-9 && t < 1.0 - 1e-9;
}

// True when the side (c, d) crosses the bridge between two corners, or one of its ends lies on the bridge;
// sides that end at either corner do not count.
bool blocks(const std::vector<Flat>& flat, std::size_t c, std::size_t d, std::size_t from, std::size_t to) {
  if (c == from || c == to || d == from || d == to) return false;
  const Flat& a = flat[from];
  const Flat& b = flat[to];
  const Flat& p = flat[c];
  const Flat& q = flat[d];
  double ab_p = area2(a, b, p);
  double ab_q = area2(a, b, q);
  if ((std::fabs(ab_p) <= kFlat && between(a, b, p)) || (std::fabs(ab_q) <= kFlat && between(a, b, q)))
    return true;
  return ab_p * ab_q < 0.0 && area2(p, q, a) * area2(p, q, b) < 0.0;
}

// True when the point lies in the angle that the region fills at the ring's corner.
bool opens_towards(const std::vector<Flat>& flat, const Ring& ring, std::ptrdiff_t position,
                   const Flat& point) {
  const Flat& previous = flat[at(ring, position - 1)];
  const Flat& corner = flat[at(ring, position)];
  const Flat& following = flat[at(ring, position + 1)];
  bool left_of_previous = area2(previous, corner, point) > kFlat;
  bool left_of_following = area2(corner, following, point) > kFlat;
  if (area2(previous, corner, following) >= 0) return left_of_previous && left_of_following;
  return left_of_previous || left_of_following;
}

// The position in the ring of the nearest corner that the start corner sees (of any corner when none does).
std::size_t entry_position(const std::vector<Flat>& flat, const Ring& ring,
                           const std::vector<const Ring*>& holes, std::size_t start) {
  std::vector<std::array<std::size_t, 2>> blockers;
  auto add_sides = [&](const Ring& loop) {
    for (std::size_t i = 0; i < loop.size(); ++i)
      blockers.push_back({loop[i], loop[(i + 1) % loop.size()]});
  };
  add_sides(ring);
  for (const Ring* hole : holes)
    add_sides(*hole);
  std::vector<std::size_t> seen;
  for (std::size_t position = 0; position < ring.size(); ++position) {
    if (!opens_towards(flat, ring, static_cast<std::ptrdiff_t>(position), flat[start])) continue;
    bool clear = std::none_of(blockers.begin(), blockers.end(), [&](const std::array<std::size_t, 2>& side) {
      return blocks(flat, side[0], side[1], ring[position], start);
    });
    if (clear) seen.push_back(position);
  }
  if (seen.empty()) {
    for (std::size_t position = 0; position < ring.size(); ++position)
      seen.push_back(position);
  }
  std::size_t nearest = seen.front();
  double nearest_distance = 0.0;
  for (std::size_t k = 0; k < seen.size(); ++k) {
    const Flat& corner = flat[ring[seen[k]]];
    double dx = corner[0] - flat[start][0];
    double dy = corner[1] - flat[start][1];
    double distance = dx * dx + dy * dy;
    if (k == 0 || distance < nearest_distance) {
      nearest = seen[k];
      nearest_distance = distance;
    }
  }
  return nearest;
}

// The rightmost corner of a hole (the first of equals).
std::size_t rightmost(const std::vector<Flat>& flat, const Ring& hole) {
  std::size_t best = hole.front();
  for (std::size_t corner : hole)
    if (flat[corner][0] > flat[best][0]) best = corner;
  return best;
}

// One ring of corner indices from the counter-clockwise outline and the clockwise holes.
Ring join(const std::vector<Flat>& flat, const Ring& outline, std::vector<Ring> holes) {
  Ring ring = outline;
  std::stable_sort(holes.begin(), holes.end(), [&](const Ring& a, const Ring& b) {
    return -flat[rightmost(flat, a)][0] < -flat[rightmost(flat, b)][0];
  });
  for (std::size_t next = 0; next < holes.size(); ++next) {
    const Ring& hole = holes[next];
    std::size_t start = rightmost(flat, hole);
    std::vector<const Ring*> pending;
    for (std::size_t k = next; k < holes.size(); ++k)
      pending.push_back(&holes[k]);
    std::size_t position = entry_position(flat, ring, pending, start);
    auto from = std::find(hole.begin(), hole.end(), start);
    Ring bridge(from, hole.end());
    bridge.insert(bridge.end(), hole.begin(), from);
    bridge.push_back(start);
    bridge.push_back(ring[position]);
    ring.insert(ring.begin() + static_cast<std::ptrdiff_t>(position) + 1, bridge.begin(), bridge.end());
  }
  return ring;
}

}  // namespace

Xyz newell(const std::vector<Xyz>& corners) {
  Xyz sum{0.0, 0.0, 0.0};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Xyz& p = corners[i];
    const Xyz& q = corners[(i + 1) % corners.size()];
    sum[0] += (p[1] - q[1]) * (p[2] + q[2]);
    sum[1] += (p[2] - q[2]) * (p[0] + q[0]);
    sum[2] += (p[0] - q[0]) * (p[1] + q[1]);
  }
  return sum;
}

std::vector<Triangle> triangulate(const std::vector<std::vector<Xyz>>& loops, const Xyz& normal) {
  auto [u, v] = plane_axes(normal);
  std::vector<Flat> flat;
  std::vector<Ring> rings;
  for (const std::vector<Xyz>& corners : loops) {
    Ring ring;
    for (const Xyz& corner : corners) {
      ring.push_back(flat.size());
      flat.push_back({dot(corner, u), dot(corner, v)});
    }
    // Holes run clockwise.
    if (!rings.empty() && signed_area2(flat, ring) > 0) std::reverse(ring.begin(), ring.end());
    rings.push_back(std::move(ring));
  }
  if (rings.empty()) return {};
  Ring outline = std::move(rings.front());
  rings.erase(rings.begin());
  return ear_clip(flat, join(flat, outline, std::move(rings)));
}

}  // namespace host_geom
