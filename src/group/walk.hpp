// The walk over the contents of a group, a component instance or any object with `entities`, and its
// nested groups and component instances, with the nesting's transformations accumulated on the way
// down. Each collector says which entities it gathers and what it gathers from them.
#pragma once

#include <vector>

#include "core/ruby.hpp"
#include "geometry/vec3.hpp"

namespace orven::group {

enum class Collector {
  edge_bounds,                // Sketchup::Edge -> both ends added to a Geom::BoundingBox
  face_bounds,                // Sketchup::Face -> every vertex added to a Geom::BoundingBox
  edge_segments,              // Sketchup::Edge -> [start, end] pushed
  edge_points,                // Sketchup::Edge -> start and end pushed
  face_loops,                 // Sketchup::Face -> an Array of its vertex positions pushed
  face_points,                // Sketchup::Face -> every vertex position pushed
  face_points_per_container,  // Sketchup::Face -> its positions into its container's own Array
  construction_points,        // construction points and the ends of construction lines pushed
  face_triangles,             // Sketchup::Face -> each polygon of its mesh pushed as a point Array
  face_mesh,                  // Sketchup::Face -> each polygon of its mesh added to one Geom::PolygonMesh
  connected_meshes,           // Sketchup::Face -> one Geom::PolygonMesh per connected set per container
  area_moments,               // Sketchup::Face -> area-weighted sums of its triangles' corners
};

// True for the collectors that emit polygons, whose point order follows the mirroring of the nesting.
bool emits_polygons(Collector collector);

// Twice the triangle areas, and the corner sums weighted by them.
struct AreaMoments {
  double weight = 0.0;
  geometry::Vec3 moment;
};

// One walk, started by a Ruby method whose block (if given) decides which nested groups and component
// instances are entered. Exceptions of host methods and of the block propagate as RubyJump; whatever
// was gathered into `output` by then goes with it.
class Walk {
 public:
  // `output` is the Ruby value the collector fills (nil for area moments).
  Walk(Collector collector, VALUE output);

  // Visits `container`'s entities. `transformation` is nil or a Geom::Transformation, applied to every
  // gathered point; `mirrored` says whether it reverses orientation. A container met again within its
  // own nesting raises ArgumentError; a count that is no Integer or lies outside 0..4294967295 raises.
  void run(VALUE container, bool recursive, VALUE transformation, bool mirrored);

  const AreaMoments& moments() const { return moments_; }

 private:
  // The collector's action at one of its target entities (the connected-meshes collector gathers per
  // level in `run` instead).
  void visit(VALUE entity, VALUE transformation, bool mirrored, VALUE level_points);
  // Whether a nested group or component instance is entered: the block's answer, true without one.
  bool enters(VALUE entity) const;

  // A Walk lives on the stack of the method that runs it, whose scan by the collector pins output_.
  Collector collector_;
  VALUE output_;
  bool with_block_;
  AreaMoments moments_;
  // The containers being walked, outermost first (components by their definitions). Each is also held
  // by the frame walking it, where the collector's scan of the stack sees it and pins it.
  std::vector<VALUE> path_;
};

// nil stays nil; a Geom::Transformation is used as is; anything else goes through
// Geom::Transformation.new, so that it can be multiplied with the nesting's transformations.
VALUE transformation_or_nil(VALUE value);

// True when the transformation reverses orientation, its w factor counted (nil is not mirrored).
bool is_mirroring(VALUE transformation);

}  // namespace orven::group
