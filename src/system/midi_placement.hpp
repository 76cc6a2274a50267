// A sound placed in the model: the distance and side of a point seen from the host's camera become a
// channel's volume and stereo pan. Plain arithmetic on the geometry kernel; no interpreter here.
#pragma once

#include <cstdint>

#include "geometry/interpolation.hpp"
#include "geometry/vec3.hpp"

namespace orven::system::midi {

// The point in the camera's coordinates: x along the view direction, y along the camera's x axis (to
// the right), z along its up axis, measured from the eye. A degenerate frame gives the origin.
geometry::Vec3 camera_coordinates(const geometry::CameraFrame& camera, geometry::Vec3 point);

struct SpatialLevels {
  std::uint8_t volume;  // 127 at the eye, 0 at or beyond the maximum distance
  std::uint8_t pan;     // 0 straight to the left, 64 ahead, behind or above, 127 straight to the right
};

// The levels of a point given in camera coordinates. The maximum distance is at least 1 (a NaN counts
// as 1); a point with NaN coordinates is heard at full volume, in the middle.
SpatialLevels spatial_levels(geometry::Vec3 in_camera, double max_distance);

}  // namespace orven::system::midi
