// The corners of regular polygons inscribed in circles.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/bridge.hpp"
#include "geometry/circles.hpp"
#include "geometry/geometry_module.hpp"
#include "geometry/host_geometry.hpp"

namespace orven::geometry::methods {

namespace {

constexpr std::uint32_t kDefaultCount = 16;
// The most points a result may hold: the most elements an interpreter Array holds where `long` has 32
// bits (LONG_MAX / sizeof(VALUE) on 64-bit Windows). The same bound on every platform, and one that a
// 32-bit `long` always holds.
constexpr std::uint32_t kMaxCount = 0x7fffffff / 8;
// What the result Array reserves at most before it is filled.
constexpr std::uint32_t kMaxReserved = 1 << 16;

// The optional count: 16 when absent. A negative count, or one above kMaxCount, is refused before any
// point is made.
std::uint32_t read_count(int argc, const VALUE* argv, int index) {
  if (argc <= index) return kDefaultCount;
  std::int64_t count = to_i64(argv[index]);
  if (count < 0) raise_argument_error("Expected a non-negative number of points!");
  if (count > kMaxCount) raise_range_error("Expected at most " + std::to_string(kMaxCount) + " points!");
  return static_cast<std::uint32_t>(count);
}

VALUE circle(Vec3 centre, PlaneAxes axes, double radius, std::uint32_t count, double start) {
  long reserved = static_cast<long>(std::min(count, kMaxReserved));
  double step = count > 0 ? kTwoPi / count : 0.0;
  return protect([&]() {
    VALUE points = rb_ary_new_capa(reserved);
    double alpha = start;
    for (std::uint32_t i = 0; i < count; ++i) {
      rb_ary_push(points, make_point(circle_point(centre, axes, radius, alpha)));
      alpha += step;
    }
    return points;
  });
}

}  // namespace

VALUE get_points_on_circle2d(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 2, 4);
  Vec3 centre = to_vec3(argv[0]);
  double radius = to_f(argv[1]);
  std::uint32_t count = read_count(argc, argv, 2);
  double start = argc > 3 ? to_f(argv[3]) : 0.0;
  return circle(centre, kXyAxes, radius, count, start);
}

VALUE get_points_on_circle3d(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 3, 5);
  Vec3 centre = to_vec3(argv[0]);
  Vec3 normal = to_vec3(argv[1]);
  double radius = to_f(argv[2]);
  std::uint32_t count = read_count(argc, argv, 3);
  double start = argc > 4 ? to_f(argv[4]) : 0.0;
  return circle(centre, circle_axes(normal), radius, count, start);
}

}  // namespace orven::geometry::methods
