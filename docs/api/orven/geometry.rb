# frozen_string_literal: true

module ORVEN
  # Geometry on the host's own values: vectors, points, point lists and planes, matrices, curves and
  # circles, transitions for animation, and ray tests that see through geometry.
  #
  # Arguments are read the same way throughout (see also
  # {file:docs/api/conventions.md#arguments the conventions}):
  #
  # - a point or a vector is anything that answers `x`, `y` and `z` with numbers: a `Geom::Point3d`,
  #   a `Geom::Vector3d`, an Array of three numbers;
  # - a number (a scale, an angle, a fraction `t`) is read through its `to_f`, so `nil` is 0.0;
  # - a transformation is a `Geom::Transformation` or anything `Geom::Transformation.new` takes, such
  #   as an Array of 16 numbers in the order of `Transformation#to_a`;
  # - a colour is a `Sketchup::Color` or anything `Sketchup::Color.new` takes (`"red"`,
  #   `[255, 0, 0]`, `[255, 0, 0, 128]`).
  #
  # Results are new host values (`Geom::Point3d`, `Geom::Vector3d`, `Geom::Transformation`,
  # `Sketchup::Color`, `Sketchup::Camera`). Angles are in radians. The tests use the tolerances of the
  # library's kernel: two coordinates within 1e-6 are equal, two unit vectors whose dot product exceeds
  # 0.9999995 are parallel, and a vector whose squared length is at most 1e-12 counts as zero (it is
  # left as it is where a method would normalise it). Degenerate input never raises: it gives `nil`,
  # `false`, a zero vector or the value unchanged, as each entry says.
  #
  # @example
  #   ORVEN::Geometry.scale_vector([1, 2, 3], 2)                  # => Vector3d(2, 4, 6)
  #   ORVEN::Geometry.get_plane_normal([[0, 0, 0], [1, 0, 0], [0, 1, 0]]) # => Vector3d(0, 0, 1)
  module Geometry
    # A point of a cubic Bézier curve.
    #
    # B(t) = (1-t)³·p0 + 3t(1-t)²·p1 + 3t²(1-t)·p2 + t³·p3. `t` is not limited to 0..1: values outside
    # extend the curve.
    #
    # @param t [#to_f] the curve's parameter: 0 at p0, 1 at p3
    # @param p0 [Geom::Point3d, Array(Numeric, Numeric, Numeric)] the start
    # @param p1 [Geom::Point3d, Array(Numeric, Numeric, Numeric)] the first control point
    # @param p2 [Geom::Point3d, Array(Numeric, Numeric, Numeric)] the second control point
    # @param p3 [Geom::Point3d, Array(Numeric, Numeric, Numeric)] the end
    # @return [Geom::Point3d]
    # @example
    #   ORVEN::Geometry.calc_cubic_bezier_point(0.5, [0, 0, 0], [0, 4, 0], [4, 4, 0], [4, 0, 0]) # => Point3d(2, 3, 0)
    def self.calc_cubic_bezier_point(t, p0, p1, p2, p3); end

    # The tangent of a cubic Bézier curve: the derivative dB/dt, not normalised.
    #
    # At t = 0 it is 3·(p1 - p0), at t = 1 it is 3·(p3 - p2).
    #
    # @param (see calc_cubic_bezier_point)
    # @return [Geom::Vector3d]
    # @example
    #   ORVEN::Geometry.calc_cubic_bezier_slope(0, [0, 0, 0], [0, 4, 0], [4, 4, 0], [4, 0, 0]) # => Vector3d(0, 12, 0)
    def self.calc_cubic_bezier_slope(t, p0, p1, p2, p3); end

    # A point with each coordinate multiplied by a number.
    #
    # @param point [Geom::Point3d, Array(Numeric, Numeric, Numeric)]
    # @param scale [#to_f]
    # @return [Geom::Point3d]
    # @example
    #   ORVEN::Geometry.scale_point([1, 2, 3], 0.5) # => Point3d(0.5, 1, 1.5)
    def self.scale_point(point, scale); end

    # A vector with each coordinate multiplied by a number.
    #
    # @param vector [Geom::Vector3d, Array(Numeric, Numeric, Numeric)]
    # @param scale [#to_f]
    # @return [Geom::Vector3d]
    # @example
    #   ORVEN::Geometry.scale_vector([1, 0, 0], -2) # => Vector3d(-2, 0, 0)
    def self.scale_vector(vector, scale); end

    # A transformation with its axes scaled.
    #
    # The x axis is multiplied by `scale.x`, the y axis by `scale.y`, the z axis by `scale.z`; the
    # origin, the projective terms and the w factor stay as they are. The scales multiply the axes as
    # they are: to set lengths, see {set_matrix_scale}.
    #
    # @param transformation [Geom::Transformation, Array<Numeric>]
    # @param scale [Geom::Vector3d, Array(Numeric, Numeric, Numeric)] the factor for each axis
    # @return [Geom::Transformation]
    # @example
    #   moved = Geom::Transformation.translation([5, 0, 0])
    #   ORVEN::Geometry.scale_matrix(moved, [2, 3, 4]).to_a # => [2.0, 0.0, 0.0, 0.0, 0.0, 3.0, 0.0, 0.0, 0.0, 0.0, 4.0, 0.0, 5.0, 0.0, 0.0, 1.0]
    def self.scale_matrix(transformation, scale); end

    # The component-wise product of two vectors: (a.x·b.x, a.y·b.y, a.z·b.z).
    #
    # @param a [Geom::Vector3d, Array(Numeric, Numeric, Numeric)]
    # @param b [Geom::Vector3d, Array(Numeric, Numeric, Numeric)]
    # @return [Geom::Vector3d]
    # @example
    #   ORVEN::Geometry.product_vectors([1, 2, 3], [4, 5, 6]) # => Vector3d(4, 10, 18)
    def self.product_vectors(a, b); end

    # A vector turned about an axis.
    #
    # The axis is used as given, not normalised: give a unit vector, or the result is scaled as well
    # as turned. A positive angle turns by the right-hand rule about the axis.
    #
    # @param vector [Geom::Vector3d, Array(Numeric, Numeric, Numeric)]
    # @param axis [Geom::Vector3d, Array(Numeric, Numeric, Numeric)] a unit vector
    # @param angle [#to_f] radians
    # @return [Geom::Vector3d]
    # @example
    #   ORVEN::Geometry.rotate_vector([1, 0, 0], [0, 0, 1], Math::PI / 2) # => Vector3d(0, 1, 0)
    def self.rotate_vector(vector, axis, angle); end

    # The angle between two vectors, or the signed angle from one to the other about a normal.
    #
    # With two vectors: the unsigned angle, 0 to π (a zero vector gives π/2). With a normal: the angle
    # from `a` to `b` measured in the plane perpendicular to `normal`, -π to π, positive
    # counter-clockwise seen from the normal's tip; 0 when either vector is (nearly) parallel to the
    # normal.
    #
    # @param a [Geom::Vector3d, Array(Numeric, Numeric, Numeric)]
    # @param b [Geom::Vector3d, Array(Numeric, Numeric, Numeric)]
    # @param normal [Geom::Vector3d, Array(Numeric, Numeric, Numeric), nil] left out for the unsigned
    #   angle
    # @return [Float] radians
    # @raise [ArgumentError] "Wrong number of arguments! Expected 2..3 arguments."
    # @example
    #   ORVEN::Geometry.angle_between_vectors([1, 0, 0], [0, 1, 0])             # => 1.5707963267948966
    #   ORVEN::Geometry.angle_between_vectors([1, 0, 0], [0, 1, 0], [0, 0, -1]) # => -1.5707963267948966
    #   ORVEN::Geometry.angle_between_vectors([1, 0, 0], [-1, 0, 0], [0, 0, 1]) # => 3.141592653589793
    def self.angle_between_vectors(a, b, normal = nil); end

    # The distinct points of a list.
    #
    # The points go into a new `Geom::PolygonMesh`, which merges points closer than the host's
    # tolerance (0.001 inch); its points come back, in the order each was first met.
    #
    # @param points [Array<Geom::Point3d, Array(Numeric, Numeric, Numeric)>] what the mesh's
    #   `add_point` takes
    # @return [Array<Geom::Point3d>]
    # @raise [TypeError] "Expected an array!" when `points` is not an Array
    # @example
    #   ORVEN::Geometry.get_unique_points([[0, 0, 0], [1, 0, 0], [0, 0, 0.0001]]) # => [Point3d(0, 0, 0), Point3d(1, 0, 0)]
    def self.get_unique_points(points); end

    # Whether all the points of a list lie on one line.
    #
    # Duplicate points count once (see {get_unique_points}); two distinct points or fewer are
    # collinear. The others are compared by their direction from the first point, within 1e-6.
    #
    # @param points [Array<Geom::Point3d, Array(Numeric, Numeric, Numeric)>]
    # @return [Boolean]
    # @raise [TypeError] "Expected an array!"
    # @example
    #   ORVEN::Geometry.points_collinear?([[0, 0, 0], [1, 0, 0], [2, 0, 0]])            # => true
    #   ORVEN::Geometry.points_collinear?([[0, 0, 0], [1, 0, 0], [2, 0, 0], [0, 1, 0]]) # => false
    def self.points_collinear?(points); end

    # Three points of a list that span a plane.
    #
    # The first two distinct points and the first point after them that is not on their line.
    #
    # @param points [Array<Geom::Point3d, Array(Numeric, Numeric, Numeric)>]
    # @return [Array(Geom::Point3d, Geom::Point3d, Geom::Point3d), nil] nil when the distinct points
    #   are all on one line (or there are fewer than three)
    # @raise [TypeError] "Expected an array!"
    # @example
    #   ORVEN::Geometry.get_noncollinear_points([[0, 0, 0], [1, 0, 0], [2, 0, 0], [0, 1, 0]]) # => [Point3d(0, 0, 0), Point3d(1, 0, 0), Point3d(0, 1, 0)]
    #   ORVEN::Geometry.get_noncollinear_points([[0, 0, 0], [1, 0, 0]]) # => nil
    def self.get_noncollinear_points(points); end

    # The unit normal of the plane through the first three points of a list.
    #
    # Only entries 0, 1 and 2 are read, and no duplicates are merged: the normal of
    # (p1 - p0) × (p2 - p0), normalised. Three points on a line give a zero vector.
    #
    # @param points [Array<Geom::Point3d, Array(Numeric, Numeric, Numeric)>] at least three
    # @return [Geom::Vector3d]
    # @raise [TypeError] "Expected an array of at least three points!" for fewer, or for anything that
    #   is not an Array
    # @example
    #   ORVEN::Geometry.get_plane_normal([[0, 0, 0], [0, 1, 0], [1, 0, 0]]) # => Vector3d(0, 0, -1)
    #   ORVEN::Geometry.get_plane_normal([[0, 0, 0], [1, 0, 0]]) # => raises TypeError: Expected an array of at least three points!
    def self.get_plane_normal(points); end

    # Whether all the points of a list lie in one plane.
    #
    # Duplicates count once; three distinct points or fewer, and points on one line, are coplanar. The
    # plane is the one through the first three points that span one (see
    # {get_noncollinear_points}); every later point must lie within 1e-6 of it, a distance in model
    # units (inches).
    #
    # @param points [Array<Geom::Point3d, Array(Numeric, Numeric, Numeric)>]
    # @return [Boolean]
    # @raise [TypeError] "Expected an array!"
    # @example
    #   square = [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]]
    #   ORVEN::Geometry.points_coplanar?(square)                               # => true
    #   ORVEN::Geometry.points_coplanar?(square[0, 3] + [[0, 1, 0.000002]])  # => false
    def self.points_coplanar?(points); end

    # The points of a polygon in order around their centre.
    #
    # For corners gathered in any order: duplicates are merged (see {get_unique_points}), the plane is
    # taken from the first three points that span one, and the points are sorted by their angle about
    # the centroid, counter-clockwise seen from the tip of that plane's normal. So the sense of the
    # result follows the first three distinct points: corners given clockwise first come back
    # clockwise. Only directions within the plane count, not heights above it.
    #
    # A point exactly at the centroid is left out, and of two points at exactly the same angle only
    # the later one is kept. Three points or fewer, and points on one line, come back merged but
    # unsorted.
    #
    # @param points [Array<Geom::Point3d, Array(Numeric, Numeric, Numeric)>]
    # @return [Array<Geom::Point3d>]
    # @raise [TypeError] "Expected an array!"
    # @example The first three points decide the sense
    #   # (1, 1), (0, 0), (1, 0) turn counter-clockwise seen from above
    #   ORVEN::Geometry.sort_polygon_points([[1, 1, 0], [0, 0, 0], [1, 0, 0], [0, 1, 0]]) # => [Point3d(0, 0, 0), Point3d(1, 0, 0), Point3d(1, 1, 0), Point3d(0, 1, 0)]
    #   # (0, 0), (0, 1), (1, 0) turn clockwise
    #   ORVEN::Geometry.sort_polygon_points([[0, 0, 0], [0, 1, 0], [1, 0, 0], [1, 1, 0]]) # => [Point3d(1, 0, 0), Point3d(0, 0, 0), Point3d(0, 1, 0), Point3d(1, 1, 0)]
    def self.sort_polygon_points(points); end

    # The centre of an edge: the centre of its bounding box.
    #
    # @param edge [Sketchup::Edge, #bounds]
    # @return [Geom::Point3d]
    # @example
    #   edge = Sketchup.active_model.entities.add_line([0, 0, 0], [4, 2, 0])
    #   ORVEN::Geometry.calc_edge_centre(edge) # => Point3d(2, 1, 0)
    def self.calc_edge_centre(edge); end

    # The centroid of a face: the centre of its area.
    #
    # The face's triangles are weighted by their areas, so a face with holes or an irregular outline
    # gets the centre of its surface, not the mean of its corners. A face without triangles gives the
    # origin.
    #
    # @param face [Sketchup::Face, #mesh]
    # @return [Geom::Point3d]
    # @example An L-shaped face
    #   face = Sketchup.active_model.entities.add_face([0, 0, 0], [2, 0, 0], [2, 1, 0], [1, 1, 0], [1, 2, 0], [0, 2, 0])
    #   centre = ORVEN::Geometry.calc_face_centre(face)
    #   [centre.x, centre.y].map { |c| c.round(6) } # => [0.833333, 0.833333]
    def self.calc_face_centre(face); end

    # Whether a point lies on an edge, its ends included.
    #
    # The point may be up to 1e-6 beyond either end along the edge, and its distance from the edge's
    # line must be under 1e-6.
    #
    # @param point [Geom::Point3d, Array(Numeric, Numeric, Numeric)]
    # @param edge [Sketchup::Edge, #start, #end]
    # @return [Boolean]
    # @example
    #   edge = Sketchup.active_model.entities.add_line([10, 10, 0], [20, 10, 0])
    #   ORVEN::Geometry.is_point_on_edge?([15, 10, 0], edge)         # => true
    #   ORVEN::Geometry.is_point_on_edge?([20.0000005, 10, 0], edge) # => true
    #   ORVEN::Geometry.is_point_on_edge?([15, 10.01, 0], edge)      # => false
    def self.is_point_on_edge?(point, edge); end

    # Whether a point lies on a face: inside it, on one of its edges or on one of its vertices.
    #
    # The host's `classify_point` decides; a point in a hole or off the face's plane is not on it.
    #
    # @param point [Geom::Point3d, Array(Numeric, Numeric, Numeric)] what `classify_point` takes
    # @param face [Sketchup::Face]
    # @return [Boolean]
    # @note Host versions: before 9 the host answers Integers (1, 2, 4, 8) instead of the constants of
    #   `Sketchup::Face`; the library reads both.
    # @example
    #   face = Sketchup.active_model.entities.add_face([0, 0, 0], [4, 0, 0], [4, 4, 0], [0, 4, 0])
    #   ORVEN::Geometry.is_point_on_face?([1, 1, 0], face) # => true
    #   ORVEN::Geometry.is_point_on_face?([4, 2, 0], face) # => true
    #   ORVEN::Geometry.is_point_on_face?([1, 1, 1], face) # => false
    # @example On a host before version 9
    #   # host version 8
    #   face = Sketchup.active_model.entities.add_face([0, 0, 0], [4, 0, 0], [4, 4, 0], [0, 4, 0])
    #   face.classify_point([1, 1, 0])                     # => 1
    #   ORVEN::Geometry.is_point_on_face?([1, 1, 0], face) # => true
    def self.is_point_on_face?(point, face); end

    # Whether a point lies strictly inside a triangle.
    #
    # Points on the triangle's edges and corners are outside. The test is on the triangle's plane
    # seen along its normal: the point's distance from that plane is not looked at. A degenerate
    # triangle contains nothing.
    #
    # @param point [Geom::Point3d, Array(Numeric, Numeric, Numeric)]
    # @param a [Geom::Point3d, Array(Numeric, Numeric, Numeric)] a corner
    # @param b [Geom::Point3d, Array(Numeric, Numeric, Numeric)] a corner
    # @param c [Geom::Point3d, Array(Numeric, Numeric, Numeric)] a corner
    # @return [Boolean]
    # @example
    #   ORVEN::Geometry.is_point_on_triangle?([0.2, 0.2, 0], [0, 0, 0], [1, 0, 0], [0, 1, 0]) # => true
    #   ORVEN::Geometry.is_point_on_triangle?([0.2, 0.2, 7], [0, 0, 0], [1, 0, 0], [0, 1, 0]) # => true
    #   ORVEN::Geometry.is_point_on_triangle?([0, 0, 0], [0, 0, 0], [1, 0, 0], [0, 1, 0])     # => false
    def self.is_point_on_triangle?(point, a, b, c); end

    # Where a ray meets a triangle.
    #
    # The ray starts at `origin` and goes along `direction` (only forward: a triangle behind the
    # origin is not met). A ray parallel to the triangle's plane meets nothing.
    #
    # @param origin [Geom::Point3d, Array(Numeric, Numeric, Numeric)]
    # @param direction [Geom::Vector3d, Array(Numeric, Numeric, Numeric)] any length
    # @param a [Geom::Point3d, Array(Numeric, Numeric, Numeric)] a corner
    # @param b [Geom::Point3d, Array(Numeric, Numeric, Numeric)] a corner
    # @param c [Geom::Point3d, Array(Numeric, Numeric, Numeric)] a corner
    # @return [Geom::Point3d, nil] the point met, or nil
    # @example
    #   triangle = [[0, 0, 0], [1, 0, 0], [0, 1, 0]]
    #   ORVEN::Geometry.intersect_ray_triangle([0.2, 0.2, 5], [0, 0, -2], *triangle) # => Point3d(0.2, 0.2, 0)
    #   ORVEN::Geometry.intersect_ray_triangle([0.2, 0.2, 5], [0, 0, 2], *triangle)  # => nil
    def self.intersect_ray_triangle(origin, direction, a, b, c); end

    # The lengths of a transformation's axes: its scale along x, y and z.
    #
    # Each length is divided by the w factor (element 15) unless that is within 1e-6 of zero, so a
    # uniform scaling stored in the w factor is seen too.
    #
    # @param transformation [Geom::Transformation, Array<Numeric>]
    # @return [Geom::Vector3d] (x length, y length, z length)
    # @example
    #   ORVEN::Geometry.get_matrix_scale(Geom::Transformation.scaling(1, 2, 3)) # => Vector3d(1, 2, 3)
    #   ORVEN::Geometry.get_matrix_scale(Geom::Transformation.scaling(2))       # => Vector3d(2, 2, 2)
    def self.get_matrix_scale(transformation); end

    # A transformation with its axes set to given lengths.
    #
    # The x, y and z axes keep their directions and get the lengths `scale.x`, `scale.y`, `scale.z`
    # (a zero axis stays zero). The w factor is folded in: the origin is divided by it and it becomes
    # 1. The projective terms stay as they are.
    #
    # @param transformation [Geom::Transformation, Array<Numeric>]
    # @param scale [Geom::Vector3d, Array(Numeric, Numeric, Numeric)] the new length of each axis
    # @return [Geom::Transformation]
    # @example
    #   stretched = ORVEN::Geometry.set_matrix_scale(Geom::Transformation.scaling(5), [1, 2, 3])
    #   ORVEN::Geometry.get_matrix_scale(stretched) # => Vector3d(1, 2, 3)
    def self.set_matrix_scale(transformation, scale); end

    # A transformation without its scale: its rotation and its translation.
    #
    # The axes are set to length 1, the origin is divided by the w factor, the w factor becomes 1 and
    # the projective terms 0.
    #
    # @param transformation [Geom::Transformation, Array<Numeric>]
    # @return [Geom::Transformation]
    # @example
    #   placed = Geom::Transformation.translation([1, 2, 3]) * Geom::Transformation.scaling(4)
    #   ORVEN::Geometry.extract_matrix_scale(placed).to_a # => [1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 1.0, 2.0, 3.0, 1.0]
    def self.extract_matrix_scale(transformation); end

    # A transformation with its w factor folded into its axes and origin.
    #
    # The axes and the origin are divided by the w factor (element 15), which becomes 1; the projective
    # terms are not divided. A w factor within 1e-6 of zero leaves the transformation as it is. The
    # result maps points the same way, but reads plainly element by element.
    #
    # @param transformation [Geom::Transformation, Array<Numeric>]
    # @return [Geom::Transformation]
    # @example
    #   Geom::Transformation.scaling(2).to_a.last(4)                                          # => [0.0, 0.0, 0.0, 0.5]
    #   ORVEN::Geometry.extract_matrix_w_factor(Geom::Transformation.scaling(2)).to_a.values_at(0, 5, 10, 15) # => [2.0, 2.0, 2.0, 1.0]
    def self.extract_matrix_w_factor(transformation); end

    # Whether a transformation mirrors: whether its axes form a left-handed frame.
    #
    # True when (x axis × y axis) · z axis < 0. The w factor is not looked at.
    #
    # @param transformation [Geom::Transformation, Array<Numeric>]
    # @return [Boolean]
    # @example
    #   ORVEN::Geometry.is_matrix_flipped?(Geom::Transformation.scaling(-1, 1, 1)) # => true
    #   ORVEN::Geometry.is_matrix_flipped?(Geom::Transformation.scaling(2))        # => false
    def self.is_matrix_flipped?(transformation); end

    # Whether a transformation's axes are perpendicular to each other.
    #
    # Despite the name, the lengths of the axes are not compared: a scaling of (1, 2, 3) passes, a
    # shear does not. The axes' dot products must each be under 0.001.
    #
    # @param transformation [Geom::Transformation, Array<Numeric>]
    # @return [Boolean]
    # @example
    #   ORVEN::Geometry.is_matrix_uniform?(Geom::Transformation.scaling(1, 2, 3)) # => true
    #   shear = [1, 0, 0, 0, 0, 1, 0, 0, 0.5, 0, 1, 0, 0, 0, 0, 1]
    #   ORVEN::Geometry.is_matrix_uniform?(shear) # => false
    def self.is_matrix_uniform?(transformation); end

    # A transformation turned so that its x axis points along a direction.
    #
    # The turn is the smallest one about the axis perpendicular to both; the other two axes turn with
    # it and every axis keeps its length. For the opposite direction it turns half a turn about the y
    # axis. The origin and the w factor stay as they are. A zero direction gives zero axes.
    #
    # @param transformation [Geom::Transformation, Array<Numeric>]
    # @param direction [Geom::Vector3d, Array(Numeric, Numeric, Numeric)] any length
    # @return [Geom::Transformation]
    # @example
    #   turned = ORVEN::Geometry.rotate_matrix_xaxis_to_dir(Geom::Transformation.new, [0, 2, 0])
    #   [turned.xaxis, turned.yaxis, turned.zaxis] # => [Vector3d(0, 1, 0), Vector3d(-1, 0, 0), Vector3d(0, 0, 1)]
    def self.rotate_matrix_xaxis_to_dir(transformation, direction); end

    # A transformation turned so that its y axis points along a direction.
    #
    # As {rotate_matrix_xaxis_to_dir}; for the opposite direction it turns half a turn about the z
    # axis.
    #
    # @param (see rotate_matrix_xaxis_to_dir)
    # @return [Geom::Transformation]
    # @example
    #   turned = ORVEN::Geometry.rotate_matrix_yaxis_to_dir(Geom::Transformation.new, [0, 0, 1])
    #   [turned.xaxis, turned.yaxis, turned.zaxis] # => [Vector3d(1, 0, 0), Vector3d(0, 0, 1), Vector3d(0, -1, 0)]
    def self.rotate_matrix_yaxis_to_dir(transformation, direction); end

    # A transformation turned so that its z axis points along a direction.
    #
    # As {rotate_matrix_xaxis_to_dir}; for the opposite direction it turns half a turn about the x
    # axis.
    #
    # @param (see rotate_matrix_xaxis_to_dir)
    # @return [Geom::Transformation]
    # @example Upside down
    #   moved = Geom::Transformation.translation([1, 2, 3])
    #   turned = ORVEN::Geometry.rotate_matrix_zaxis_to_dir(moved, [0, 0, -1])
    #   [turned.yaxis, turned.zaxis, turned.origin] # => [Vector3d(0, -1, 0), Vector3d(0, 0, -1), Point3d(1, 2, 3)]
    def self.rotate_matrix_zaxis_to_dir(transformation, direction); end

    # A camera between two cameras, for animating the view.
    #
    # `t` is limited to 0..1. The eye moves in a straight line; the orientation turns smoothly from
    # one camera's to the other's (the up vector first, then the twist about it); the aspect ratio is
    # interpolated. When both cameras are perspective, the focal length, field of view and image width
    # are interpolated too; when both are parallel projections, the height. When one is perspective and
    # the other not, the result keeps the host's default projection and only position, orientation and
    # aspect ratio move.
    #
    # @param a [Sketchup::Camera] the camera at t = 0
    # @param b [Sketchup::Camera] the camera at t = 1
    # @param t [#to_f] the fraction, limited to 0..1
    # @return [Sketchup::Camera] a new camera
    # @example
    #   a = Sketchup::Camera.new([0, -10, 0], [0, 0, 0], [0, 0, 1])
    #   b = Sketchup::Camera.new([10, 0, 0], [0, 0, 0], [0, 0, 1])
    #   half = ORVEN::Geometry.transition_camera(a, b, 0.5)
    #   half.eye                   # => Point3d(5, -5, 0)
    #   half.up                    # => Vector3d(0, 0, 1)
    #   ORVEN::Geometry.transition_camera(a, b, 2).eye # => Point3d(10, 0, 0)
    def self.transition_camera(a, b, t); end

    # A colour between two colours.
    #
    # Each channel, alpha included, moves from `a` to `b` by the fraction `t`, limited to 0..1; the
    # step is rounded toward the first colour.
    #
    # @param a [Sketchup::Color, String, Array<Integer>, Integer] the colour at t = 0
    # @param b [Sketchup::Color, String, Array<Integer>, Integer] the colour at t = 1
    # @param t [#to_f] the fraction, limited to 0..1
    # @return [Sketchup::Color]
    # @example
    #   ORVEN::Geometry.transition_color([0, 0, 0, 255], [255, 255, 255, 255], 0.5) # => Color(127, 127, 127, 255)
    #   ORVEN::Geometry.transition_color("black", "white", 3)                      # => Color(255, 255, 255, 255)
    def self.transition_color(a, b, t); end

    # A point between two points: a + (b - a)·t.
    #
    # `t` is not limited: values outside 0..1 extend the line.
    #
    # @param a [Geom::Point3d, Array(Numeric, Numeric, Numeric)]
    # @param b [Geom::Point3d, Array(Numeric, Numeric, Numeric)]
    # @param t [#to_f]
    # @return [Geom::Point3d]
    # @example
    #   ORVEN::Geometry.transition_point([0, 0, 0], [10, 20, 0], 0.25) # => Point3d(2.5, 5, 0)
    def self.transition_point(a, b, t); end

    # A vector between two vectors, turned rather than blended.
    #
    # The direction turns from `a`'s to `b`'s by the fraction `t` of the angle between them, and the
    # length goes from `a`'s to `b`'s in a straight line; `t` is not limited. Opposite vectors turn
    # about an axis perpendicular to `a` (in the x-y plane where possible). When either vector is zero
    # there is no turn, only `a`'s length changes (a zero `a` stays zero).
    #
    # @param a [Geom::Vector3d, Array(Numeric, Numeric, Numeric)]
    # @param b [Geom::Vector3d, Array(Numeric, Numeric, Numeric)]
    # @param t [#to_f]
    # @return [Geom::Vector3d]
    # @example
    #   v = ORVEN::Geometry.transition_vector([1, 0, 0], [0, 2, 0], 0.5)
    #   v.length.round(6)                    # => 1.5
    #   v.angle_between([1, 0, 0]).round(6)  # => 0.785398
    #   ORVEN::Geometry.transition_vector([1, 0, 0], [-1, 0, 0], 0.5) # => Vector3d(0, 0, 1)
    def self.transition_vector(a, b, t); end

    # A transformation between two transformations, for animating a placement.
    #
    # The origin moves in a straight line, the axes turn smoothly from `a`'s to `b`'s (the z axis
    # first, then the twist about it), and each axis's length goes from `a`'s to `b`'s in a straight
    # line. `t` is not limited. The result has no projective terms and a w factor of 1. For two
    # rotations with positive, uniform scales the ends reproduce `a` and `b`; a mirroring or a shear
    # is not carried over.
    #
    # @param a [Geom::Transformation, Array<Numeric>] the placement at t = 0
    # @param b [Geom::Transformation, Array<Numeric>] the placement at t = 1
    # @param t [#to_f]
    # @return [Geom::Transformation]
    # @example
    #   a = Geom::Transformation.translation([0, 0, 0])
    #   b = Geom::Transformation.translation([10, 0, 0]) * Geom::Transformation.rotation([0, 0, 0], [0, 0, 1], Math::PI / 2)
    #   half = ORVEN::Geometry.transition_transformation(a, b, 0.5)
    #   half.origin                                     # => Point3d(5, 0, 0)
    #   half.xaxis.angle_between([1, 0, 0]).round(6)   # => 0.785398
    def self.transition_transformation(a, b, t); end

    # A number between two numbers: a + (b - a)·t.
    #
    # `t` is not limited.
    #
    # @param a [#to_f]
    # @param b [#to_f]
    # @param t [#to_f]
    # @return [Float]
    # @example
    #   ORVEN::Geometry.transition_number(10, 20, 0.25) # => 12.5
    #   ORVEN::Geometry.transition_number(10, 20, 2)    # => 30.0
    def self.transition_number(a, b, t); end

    # A colour along a gradient of several colours.
    #
    # The colours are spread evenly over 0..1 and `t` (limited to 0..1) picks a point between two
    # neighbours, each channel blended as in {transition_color}. With one colour that colour comes
    # back and `t` is not read.
    #
    # @param colors [Array<Sketchup::Color, String, Array<Integer>, Integer>] at least one
    # @param t [#to_f] the fraction along the gradient, limited to 0..1
    # @return [Sketchup::Color]
    # @raise [TypeError] "Expected an array for the 'colors' parameter!"
    # @raise [TypeError] "Expected at least one color but got none!"
    # @example
    #   ORVEN::Geometry.blend_colors([[255, 0, 0], [0, 255, 0], [0, 0, 255]], 0.5)  # => Color(0, 255, 0, 255)
    #   ORVEN::Geometry.blend_colors([[255, 0, 0], [0, 255, 0], [0, 0, 255]], 0.25) # => Color(128, 127, 0, 255)
    #   ORVEN::Geometry.blend_colors([], 0.5) # => raises TypeError: Expected at least one color but got none!
    def self.blend_colors(colors, t); end

    # The corners of a regular polygon on a circle parallel to the x-y plane.
    #
    # Point i is at the angle `angle` + i·2π/`count` from the x axis, counter-clockwise, at the height
    # of the centre.
    #
    # @param center [Geom::Point3d, Array(Numeric, Numeric, Numeric)]
    # @param radius [#to_f]
    # @param count [Integer] how many points, from 0 (an empty Array) up
    # @param angle [#to_f] the first point's angle, radians
    # @return [Array<Geom::Point3d>]
    # @raise [ArgumentError] "Wrong number of arguments! Expected 2..4 arguments."
    # @raise [ArgumentError] "Expected a non-negative number of points!"
    # @raise [RangeError] "Expected at most 268435455 points!"
    # @example
    #   ORVEN::Geometry.get_points_on_circle2d([0, 0, 5], 1, 4) # => [Point3d(1, 0, 5), Point3d(0, 1, 5), Point3d(-1, 0, 5), Point3d(0, -1, 5)]
    #   ORVEN::Geometry.get_points_on_circle2d([0, 0, 0], 2).length # => 16
    def self.get_points_on_circle2d(center, radius, count = 16, angle = 0.0); end

    # The corners of a regular polygon on a circle in any plane.
    #
    # The circle lies in the plane perpendicular to `normal`. Angles are measured from an axis of that
    # plane chosen from the normal: the direction of (0, 0, 1) × `normal`, or of (0, 1, 0) × `normal`
    # when the normal is (nearly) vertical, so for the normal (0, 0, 1) the points are those of
    # {get_points_on_circle2d}. The normal need not have unit length.
    #
    # @param center [Geom::Point3d, Array(Numeric, Numeric, Numeric)]
    # @param normal [Geom::Vector3d, Array(Numeric, Numeric, Numeric)]
    # @param radius [#to_f]
    # @param count [Integer] how many points, from 0 up
    # @param angle [#to_f] the first point's angle, radians
    # @return [Array<Geom::Point3d>]
    # @raise [ArgumentError] "Wrong number of arguments! Expected 3..5 arguments."
    # @raise [ArgumentError] "Expected a non-negative number of points!"
    # @raise [RangeError] "Expected at most 268435455 points!"
    # @example A circle standing in the y-z plane
    #   ORVEN::Geometry.get_points_on_circle3d([0, 0, 0], [1, 0, 0], 1, 4) # => [Point3d(0, 1, 0), Point3d(0, 0, 1), Point3d(0, -1, 0), Point3d(0, 0, -1)]
    def self.get_points_on_circle3d(center, normal, radius, count = 16, angle = 0.0); end

    # The first hit of a ray that passes through everything but the given entities.
    #
    # The host's `raytest` finds only the first thing a ray meets; this casts it again from each hit,
    # in the same direction, until a hit's path (the containers from the model down, then the entity
    # hit) holds one of `entities`. An entity may be a face or edge, or a group or component instance
    # on the path.
    #
    # @param entities [Array<Sketchup::Entity>] the entities that stop the ray
    # @param point [Geom::Point3d, Array(Numeric, Numeric, Numeric)] where the ray starts
    # @param direction [Geom::Vector3d, Array(Numeric, Numeric, Numeric)]
    # @param hidden [Boolean] exactly `true` to hit hidden geometry too (the host's own `raytest` is
    #   then asked with its wysiwyg flag false); anything else, as when it is left out, passes through
    #   hidden entities, hidden layers and the contents of hidden groups
    # @return [Array(Geom::Point3d, Array<Sketchup::Entity>), nil] the host's hit ([point, path]), or nil
    # @raise [ArgumentError] "Wrong number of arguments! Expected 3..4 arguments."
    # @raise [TypeError] "Expected an array for the 'entities' parameter!" before the host is asked
    # @example
    #   entities = Sketchup.active_model.entities
    #   ground = entities.add_face([0, 0, 0], [5, 0, 0], [5, 5, 0], [0, 5, 0])
    #   roof = entities.add_group
    #   roof.entities.add_face([0, 0, 10], [5, 0, 10], [5, 5, 10], [0, 5, 10])
    #   hit = ORVEN::Geometry.raytest1([ground], [1, 1, 30], [0, 0, -1])
    #   hit[0]                  # => Point3d(1, 1, 0)
    #   hit[1] == [ground]      # => true
    #   ORVEN::Geometry.raytest1([roof], [1, 1, 30], [0, 0, -1])[1] == [roof, roof.entities.grep(Sketchup::Face).first] # => true
    def self.raytest1(entities, point, direction, hidden = false); end

    # The first hit of a ray that passes through the given entities.
    #
    # As {raytest1}, but the hits whose path holds one of `entities` are passed through and the first
    # other hit is answered.
    #
    # @param entities [Array<Sketchup::Entity>] the entities the ray passes through
    # @param (see raytest1)
    # @return (see raytest1)
    # @raise (see raytest1)
    # @example
    #   entities = Sketchup.active_model.entities
    #   ground = entities.add_face([0, 0, 0], [5, 0, 0], [5, 5, 0], [0, 5, 0])
    #   roof = entities.add_group
    #   roof.entities.add_face([0, 0, 10], [5, 0, 10], [5, 5, 10], [0, 5, 10])
    #   ORVEN::Geometry.raytest2([roof], [1, 1, 30], [0, 0, -1])[1] == [ground] # => true
    def self.raytest2(entities, point, direction, hidden = false); end

    # The first hit of a ray that passes through transparent faces.
    #
    # A face hit counts as transparent when the material on the side the ray meets (its `material`
    # seen from the front, its `back_material` from behind) has an alpha of 0.9995 or less. A face
    # without a material on that side takes the material of the innermost group or component on its
    # path that has one; with none, it is opaque. Edges and other entities always stop the ray.
    #
    # @param point [Geom::Point3d, Array(Numeric, Numeric, Numeric)] where the ray starts
    # @param direction [Geom::Vector3d, Array(Numeric, Numeric, Numeric)]
    # @param hidden [Boolean] exactly `true` to hit hidden geometry too
    # @return (see raytest1)
    # @raise [ArgumentError] "Wrong number of arguments! Expected 2..3 arguments."
    # @example
    #   model = Sketchup.active_model
    #   ground = model.entities.add_face([0, 0, 0], [5, 0, 0], [5, 5, 0], [0, 5, 0])
    #   glass = model.entities.add_face([0, 0, 10], [5, 0, 10], [5, 5, 10], [0, 5, 10])
    #   glass.material = model.materials.add("Glass").tap { |m| m.alpha = 0.5 }
    #   glass.back_material = glass.material
    #   ORVEN::Geometry.raytest3([1, 1, 30], [0, 0, -1])[0] # => Point3d(1, 1, 0)
    def self.raytest3(point, direction, hidden = false); end

    # Every hit of a ray, from its start to where it leaves the model.
    #
    # @param point [Geom::Point3d, Array(Numeric, Numeric, Numeric)] where the ray starts
    # @param direction [Geom::Vector3d, Array(Numeric, Numeric, Numeric)]
    # @param hidden [Boolean] exactly `true` to hit hidden geometry too
    # @return [Array<Array(Geom::Point3d, Array<Sketchup::Entity>)>] the host's hits in order, empty
    #   when the ray meets nothing
    # @raise [ArgumentError] "Wrong number of arguments! Expected 2..3 arguments."
    # @example
    #   entities = Sketchup.active_model.entities
    #   entities.add_face([0, 0, 0], [5, 0, 0], [5, 5, 0], [0, 5, 0])
    #   entities.add_face([0, 0, 10], [5, 0, 10], [5, 5, 10], [0, 5, 10])
    #   ORVEN::Geometry.deepray1([1, 1, 30], [0, 0, -1]).map(&:first) # => [Point3d(1, 1, 10), Point3d(1, 1, 0)]
    #   ORVEN::Geometry.deepray1([1, 1, 30], [0, 0, 1])                # => []
    def self.deepray1(point, direction, hidden = false); end

    # Every hit of a ray whose path holds one of the given entities.
    #
    # @param entities [Array<Sketchup::Entity>] the entities whose hits are kept
    # @param (see raytest1)
    # @return [Array<Array(Geom::Point3d, Array<Sketchup::Entity>)>]
    # @raise (see raytest1)
    # @example
    #   entities = Sketchup.active_model.entities
    #   ground = entities.add_face([0, 0, 0], [5, 0, 0], [5, 5, 0], [0, 5, 0])
    #   entities.add_face([0, 0, 10], [5, 0, 10], [5, 5, 10], [0, 5, 10])
    #   ORVEN::Geometry.deepray2([ground], [1, 1, 30], [0, 0, -1]).map(&:first) # => [Point3d(1, 1, 0)]
    def self.deepray2(entities, point, direction, hidden = false); end

    # Every hit of a ray whose path holds none of the given entities.
    #
    # @param entities [Array<Sketchup::Entity>] the entities whose hits are left out
    # @param (see raytest1)
    # @return [Array<Array(Geom::Point3d, Array<Sketchup::Entity>)>]
    # @raise (see raytest1)
    # @example
    #   entities = Sketchup.active_model.entities
    #   ground = entities.add_face([0, 0, 0], [5, 0, 0], [5, 5, 0], [0, 5, 0])
    #   entities.add_face([0, 0, 10], [5, 0, 10], [5, 5, 10], [0, 5, 10])
    #   ORVEN::Geometry.deepray3([ground], [1, 1, 30], [0, 0, -1]).map(&:first) # => [Point3d(1, 1, 10)]
    def self.deepray3(entities, point, direction, hidden = false); end
  end
end
