// The distinct points of a Ruby Array of points: the entries go into a new Geom::PolygonMesh, so that the
// host merges coincident points with its own tolerance, and come back from the mesh in its order.
#pragma once

#include <cstddef>
#include <vector>

#include "core/ruby.hpp"
#include "geometry/vec3.hpp"

namespace orven::geometry {

// Lives on its method's stack, whose scan by the collector pins mesh_ and objects_.
class MeshPoints {
 public:
  // Raises TypeError "Expected an array!" unless `points` is an Array; the host's error for an entry
  // that add_point rejects propagates.
  explicit MeshPoints(VALUE points);

  // The mesh's own list of its points.
  VALUE points() const;

  std::size_t count() const { return count_; }

  // Reads every point once (point_at 1..count): their coordinates, and the point objects in a Ruby
  // Array, both in mesh order.
  void read();
  const std::vector<Vec3>& coordinates() const { return coordinates_; }
  VALUE object_at(std::size_t index) const;

 private:
  VALUE mesh_;
  VALUE objects_ = Qnil;
  std::size_t count_;
  std::vector<Vec3> coordinates_;
};

}  // namespace orven::geometry
