#include "system/midi_placement.hpp"

#include <cmath>

#include "geometry/mat4.hpp"
#include "geometry/tolerances.hpp"

namespace orven::system::midi {

using geometry::Vec3;

Vec3 camera_coordinates(const geometry::CameraFrame& camera, Vec3 point) {
  // The frame maps camera coordinates to the model's; its inverse maps the point back.
  geometry::Mat4 frame;
  frame.set_row(0, camera.direction);
  frame.set_row(1, camera.xaxis);
  frame.set_row(2, camera.up);
  frame.set_row(3, camera.eye);
  const geometry::Mat4 inverse = geometry::inverse(frame);
  const Vec3 mapped =
      point.x * inverse.row(0) + point.y * inverse.row(1) + point.z * inverse.row(2) + inverse.row(3);
  const double w = inverse.w();
  return mapped * (std::fabs(w) > geometry::kEpsilon ? 1.0 / w : 0.0);
}

SpatialLevels spatial_levels(Vec3 in_camera, double max_distance) {
  if (!(max_distance >= 1.0)) max_distance = 1.0;
  const double ratio = geometry::clamp_fraction(geometry::length(in_camera) / max_distance);
  const auto volume = static_cast<std::uint8_t>((1.0 - ratio) * 127.0 + 0.5);

  // The side is the sine of the angle from the view direction in the horizontal plane of the camera.
  const double d = in_camera.x;
  const double r = in_camera.y;
  const double horizontal = r * r + d * d;
  double side = horizontal > geometry::kMinLengthSquared ? r / std::sqrt(horizontal) : 0.0;
  side = std::isnan(side) ? 0.0 : geometry::clamp(side, -1.0, 1.0);
  const auto pan = static_cast<std::uint8_t>(side * 63.5 + 63.5 + 0.5);
  return {volume, pan};
}

}  // namespace orven::system::midi
