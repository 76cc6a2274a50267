// Sounds placed in the model: a point's distance and side as the host's active camera sees them set a
// channel's volume (controller 7) and pan (controller 10).
#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "geometry/host_geometry.hpp"
#include "system/midi_messages.hpp"
#include "system/midi_module.hpp"
#include "system/midi_placement.hpp"

namespace orven::system::methods {

using namespace midi;

namespace {

// Sketchup.active_model.active_view.camera, read as its eye and axes.
geometry::CameraFrame active_camera() {
  const HostMethodIds& ids = host_api.ids;
  VALUE camera = protect([&]() {
    VALUE model = rb_funcallv(host_api.sketchup, ids.active_model, 0, nullptr);
    VALUE view = rb_funcallv(model, ids.active_view, 0, nullptr);
    return rb_funcallv(view, ids.camera, 0, nullptr);
  });
  geometry::CameraFrame frame;
  frame.eye = geometry::to_vec3(funcall(camera, ids.eye));
  frame.xaxis = geometry::to_vec3(funcall(camera, ids.xaxis));
  frame.up = geometry::to_vec3(funcall(camera, ids.yaxis));
  frame.direction = geometry::to_vec3(funcall(camera, ids.zaxis));
  return frame;
}

// Reads the camera and sends the channel's volume, then its pan.
bool place(std::uint8_t channel, geometry::Vec3 point, double max_distance) {
  const SpatialLevels levels = spatial_levels(camera_coordinates(active_camera(), point), max_distance);
  return sent(controller_change(channel, kChannelVolume, levels.volume)) &&
         sent(controller_change(channel, kPan, levels.pan));
}

}  // namespace

// set_note_position(id, point, max_distance): the note's instrument on its channel, then the placement.
VALUE set_note_position(VALUE, VALUE id, VALUE point, VALUE max_distance) {
  const Note n = note_from_id(to_u32(id));
  const geometry::Vec3 p = geometry::to_vec3(point);
  const double distance = to_f(max_distance);
  if (!sent(short_message(kProgramChange | n.channel, n.instrument))) return Qfalse;
  return from_bool(place(n.channel, p, distance));
}

VALUE change_channel_position(VALUE, VALUE channel, VALUE point, VALUE max_distance) {
  const std::uint8_t c = plain_channel(channel);
  const geometry::Vec3 p = geometry::to_vec3(point);
  return from_bool(place(c, p, to_f(max_distance)));
}

}  // namespace orven::system::methods
