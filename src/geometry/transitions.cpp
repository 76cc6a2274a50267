// The state at a fraction t between two numbers, points, vectors, colours, transformations or cameras,
// and a colour picked along a gradient.
#include <cmath>

#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "geometry/geometry_module.hpp"
#include "geometry/host_geometry.hpp"
#include "geometry/interpolation.hpp"

namespace orven::geometry::methods {

VALUE transition_number(VALUE, VALUE a, VALUE b, VALUE t) {
  double from = to_f(a);
  double to = to_f(b);
  // t is passed on unclamped, unlike in blend_colors and transition_camera.
  return from_double(lerp(from, to, to_f(t)));
}

VALUE transition_point(VALUE, VALUE a, VALUE b, VALUE t) {
  Vec3 from = to_vec3(a);
  Vec3 to = to_vec3(b);
  return new_point(lerp(from, to, to_f(t)));
}

VALUE transition_vector(VALUE, VALUE a, VALUE b, VALUE t) {
  Vec3 from = to_vec3(a);
  Vec3 to = to_vec3(b);
  // Vectors go through geometry::transition_vector instead of a straight lerp.
  return new_vector(geometry::transition_vector(from, to, to_f(t)));
}

VALUE transition_transformation(VALUE, VALUE a, VALUE b, VALUE t) {
  Mat4 from = to_mat4(a);
  Mat4 to = to_mat4(b);
  return new_transformation(geometry::transition_transformation(from, to, to_f(t)));
}

VALUE transition_color(VALUE, VALUE a, VALUE b, VALUE t) {
  Rgba from = to_rgba(a);
  Rgba to = to_rgba(b);
  return new_color(blend(from, to, to_f(t)));
}

VALUE blend_colors(VALUE, VALUE colors, VALUE t) {
  if (!RB_TYPE_P(colors, T_ARRAY)) raise_type_error("Expected an array for the 'colors' parameter!");
  long count = RARRAY_LEN(colors);
  // An empty array is raised as a TypeError, like the other argument checks.
  if (count == 0) raise_type_error("Expected at least one color but got none!");
  // A single colour is returned for any t, and t is not read.
  if (count == 1) return new_color(to_rgba(rb_ary_entry(colors, 0)));

  // A NaN or out-of-range t becomes a value in [0, 1], so k below is always a valid index.
  double fraction = clamp_fraction(to_f(t));
  // The gradient has count - 1 segments: 3 colours and t = 0.75 give x = 1.5 and k = 1, which
  // blends colours 1 and 2 at 0.5.
  double x = static_cast<double>(count - 1) * fraction;
  long k = static_cast<long>(x);
  Rgba from = to_rgba(rb_ary_entry(colors, k));
  // At t = 1, x = count - 1 and k is the last index, so that colour is blended with itself at
  // fraction 0.
  Rgba to = to_rgba(rb_ary_entry(colors, k + 1 < count ? k + 1 : k));
  return new_color(blend(from, to, x - static_cast<double>(k)));
}

namespace {

// A camera's frame and lens values, read in the order the transition needs them.
CameraFrame interpolated_frame(VALUE a, VALUE b, double t) {
  const HostMethodIds& ids = host_api.ids;
  CameraFrame fa;
  CameraFrame fb;
  // Only the axes, direction, up and eye go into the frame; interpolate_setting sets the lens
  // values later, one by one.
  fa.xaxis = to_vec3(funcall(a, ids.xaxis));
  fb.xaxis = to_vec3(funcall(b, ids.xaxis));
  fa.direction = to_vec3(funcall(a, ids.direction));
  fb.direction = to_vec3(funcall(b, ids.direction));
  fa.up = to_vec3(funcall(a, ids.up));
  fb.up = to_vec3(funcall(b, ids.up));
  fa.eye = to_vec3(funcall(a, ids.eye));
  fb.eye = to_vec3(funcall(b, ids.eye));
  return transition_camera_frame(fa, fb, t);
}

// Sets `setter` on the camera to the interpolation of `getter` of a and b.
void interpolate_setting(VALUE camera, VALUE a, VALUE b, ID getter, ID setter, double t) {
  // Both cameras must answer the getter; the interpolated value goes to the new camera through the
  // setter.
  double from = to_f(funcall(a, getter));
  double to = to_f(funcall(b, getter));
  funcall(camera, setter, from_double(lerp(from, to, t)));
}

}  // namespace

// Reads t first, then the two cameras' frames axis by axis.
VALUE transition_camera(VALUE, VALUE a, VALUE b, VALUE t) {
  const HostMethodIds& ids = host_api.ids;
  // t = 1.3 is read as 1, and a NaN as 0.
  double fraction = clamp_fraction(to_f(t));
  CameraFrame frame = interpolated_frame(a, b, fraction);
  VALUE eye = new_point(frame.eye);
  // The host camera takes a target point rather than a direction, so the target is the eye plus
  // the interpolated direction.
  VALUE target = new_point(frame.eye + frame.direction);
  VALUE up = new_vector(frame.up);
  VALUE camera = protect([&]() {
    VALUE args[3] = {eye, target, up};
    return rb_class_new_instance(3, args, host_api.camera);
  });
  // Aspect ratio is interpolated for every pair of cameras, before the projection check that may
  // return early.
  interpolate_setting(camera, a, b, ids.aspect_ratio, ids.set_aspect_ratio, fraction);

  bool perspective = RTEST(funcall(a, ids.perspective_p));
  // When only one camera is perspective, the new camera keeps its default projection and lens
  // values; only its frame and aspect ratio are interpolated.
  if (perspective != RTEST(funcall(b, ids.perspective_p))) return camera;
  funcall(camera, ids.set_perspective, from_bool(perspective));
  // Perspective cameras get focal length, field of view and image width, and parallel ones a
  // height, so only the settings of the shared projection are interpolated.
  if (perspective) {
    interpolate_setting(camera, a, b, ids.focal_length, ids.set_focal_length, fraction);
    interpolate_setting(camera, a, b, ids.fov, ids.set_fov, fraction);
    interpolate_setting(camera, a, b, ids.image_width, ids.set_image_width, fraction);
  } else {
    interpolate_setting(camera, a, b, ids.height, ids.set_height, fraction);
  }
  return camera;
}

}  // namespace orven::geometry::methods
