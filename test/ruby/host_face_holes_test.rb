# frozen_string_literal: true

# Tests of faces with holes in the host API stand-in: a face added inside another face, or a loop that
# intersecting closes inside one, cuts a hole into it, and everything that reads a face's outline (loops,
# vertices, area, mesh, point classification, ray tests, copies) sees the hole.
require "minitest/autorun"
require "host_api"

class HostFaceHolesTest < Minitest::Test
  def setup
    @model = HostStandIn.reset_model
    @entities = @model.entities
  end

  def square(x0, y0, x1, y1, z = 0)
    [[x0, y0, z], [x1, y0, z], [x1, y1, z], [x0, y1, z]]
  end

  def coords(vertices)
    vertices.map { |vertex| vertex.position.to_a }
  end

  def test_a_face_inside_a_face_cuts_a_hole
    outer = @entities.add_face(square(0, 0, 10, 10))
    inner = @entities.add_face(square(3, 3, 7, 7))

    assert_equal [2, 1], [outer.loops.length, inner.loops.length]
    outline, hole = outer.loops
    assert_same outline, outer.outer_loop
    assert_equal [true, false], [outline.outer?, hole.outer?]
    assert_equal [outer, outer], [outline.face, hole.face]
    assert_equal square(0, 0, 10, 10), coords(outline.vertices)
    assert_equal coords(inner.vertices).reverse, coords(hole.vertices), "the hole runs the other way"
    assert_equal coords(outline.vertices + hole.vertices), coords(outer.vertices)
    assert_equal inner.edges.sort_by(&:entityID), hole.edges.sort_by(&:entityID)
    assert hole.edges.all? { |edge| edge.faces.sort_by(&:entityID) == [outer, inner] }
    assert hole.edges.all? { |edge| edge.reversed_in?(outer) != edge.reversed_in?(inner) }
    assert_equal [84.0, 16.0], [outer.area, inner.area]
    assert_equal Geom::Vector3d.new(0, 0, 1), outer.normal
    assert_equal [[0, 0, 0], [10, 10, 0]], [outer.bounds.min.to_a, outer.bounds.max.to_a]
    assert_includes outer.all_connected, inner
    assert_equal 8, @entities.grep(Sketchup::Edge).length
    assert_same outer, @entities.add_face(square(0, 0, 10, 10).reverse), "the same outline is the same face"
    assert_same inner, @entities.add_face(square(3, 3, 7, 7))

    {
      [5, 5, 0] => [Sketchup::Face::PointOutside, Sketchup::Face::PointInside],
      [1, 1, 0] => [Sketchup::Face::PointInside, Sketchup::Face::PointOutside],
      [3, 5, 0] => [Sketchup::Face::PointOnEdge, Sketchup::Face::PointOnEdge],
      [7, 7, 0] => [Sketchup::Face::PointOnVertex, Sketchup::Face::PointOnVertex],
      [5, 5, 1] => [Sketchup::Face::PointNotOnPlane, Sketchup::Face::PointNotOnPlane]
    }.each do |point, expected|
      assert_equal expected, [outer.classify_point(point), inner.classify_point(point)], point.inspect
    end
  end

  # [outline, holes]: faces whose meshes must cover exactly the face and none of its holes.
  HOLED = {
    "square, centred hole" => [[[0, 0, 0], [10, 0, 0], [10, 10, 0], [0, 10, 0]], [[[3, 3, 0], [7, 3, 0], [7, 7, 0]]]],
    "two holes side by side" => [[[0, 0, 0], [12, 0, 0], [12, 4, 0], [0, 4, 0]],
                                 [[[1, 1, 0], [3, 1, 0], [3, 3, 0], [1, 3, 0]], [[9, 1, 0], [11, 1, 0], [11, 3, 0]]]],
    "U around a hole in its foot" => [[[0, 0, 0], [9, 0, 0], [9, 9, 0], [6, 9, 0], [6, 3, 0], [3, 3, 0], [3, 9, 0],
                                       [0, 9, 0]], [[[4, 1, 0], [5, 1, 0], [5, 2, 0], [4, 2, 0]]]],
    "tilted, hole beside a notch" => [[[0, 0, 0], [8, 0, 8], [8, 4, 8], [5, 4, 5], [5, 2, 5], [4, 2, 4], [4, 4, 4],
                                       [0, 4, 0]], [[[1, 1, 1], [2, 1, 2], [2, 3, 2], [1, 3, 1]]]]
  }.freeze

  def test_mesh_covers_the_face_and_not_its_holes
    HOLED.each do |name, (outline, holes)|
      HostStandIn.reset_model
      entities = Sketchup.active_model.entities
      face = entities.add_face(outline)
      holes.each { |hole| entities.add_face(hole) }
      assert_equal holes.length + 1, face.loops.length, name
      mesh = face.mesh
      assert_equal face.vertices.length, mesh.count_points, name
      triangles = (1..mesh.count_polygons).map { |i| mesh.polygon_points_at(i) }
      assert_in_delta face.area, triangles.sum { |a, b, c| ((b - a) * (c - a)).length / 2 }, 1e-9, name
      assert triangles.all? { |a, b, c| ((b - a) * (c - a)).normalize % face.normal > 0.999 }, "#{name}: turned over"
      samples(face).each do |point|
        covering = triangles.count { |triangle| inside_triangle?(triangle, point, face.normal) }
        expected = face.classify_point(point) == Sketchup::Face::PointInside ? 1 : 0
        assert_equal expected, covering, "#{name}: #{point.inspect} covered #{covering} times"
      end
      # Every side of every loop is a shown side of one triangle; the other sides are hidden.
      shown = (1..mesh.count_polygons).sum { |i| mesh.polygon_at(i).count(&:positive?) }
      assert_equal face.edges.length, shown, name
    end
  end

  def test_holes_nest_and_move_to_a_face_drawn_around_them
    outer = @entities.add_face(square(0, 0, 10, 10))
    small = @entities.add_face(square(4, 4, 5, 5))
    middle = @entities.add_face(square(2, 2, 8, 8))
    assert_equal [64.0, 35.0, 1.0], [outer.area, middle.area, small.area]
    assert_equal [square(4, 4, 5, 5).sort], middle.loops.drop(1).map { |hole| coords(hole.vertices).sort }
    assert_equal [square(2, 2, 8, 8).sort], outer.loops.drop(1).map { |hole| coords(hole.vertices).sort }
    innermost = @entities.add_face(square(4.2, 4.2, 4.8, 4.8))
    assert_in_delta 0.64, small.area, 1e-9
    assert_equal [2, 2, 1], [outer.loops.length, small.loops.length, innermost.loops.length]
    beside = @entities.add_face(square(20, 0, 21, 1))
    assert_equal [1, 2], [beside.loops.length, outer.loops.length], "a face elsewhere cuts no hole"
  end

  def test_intersecting_closes_a_loop_inside_a_face_into_a_hole
    floor = @entities.add_face(square(0, 0, 10, 10))
    post = @entities.add_group
    [square(3, 3, 6, 6, -1), square(3, 3, 6, 6, 1)].each { |ring| post.entities.add_face(ring) }
    [[3, 3, 6, 3], [6, 3, 6, 6], [6, 6, 3, 6], [3, 6, 3, 3]].each do |x0, y0, x1, y1|
      post.entities.add_face([x0, y0, -1], [x1, y1, -1], [x1, y1, 1], [x0, y0, 1])
    end
    @entities.intersect_with(false, Geom::Transformation.new, @entities, Geom::Transformation.new, true, post)

    assert floor.valid?
    plug = (@entities.grep(Sketchup::Face) - [floor]).first
    assert_equal [91.0, 9.0], [floor.area, plug.area]
    assert_equal plug.edges.sort_by(&:entityID), floor.loops[1].edges.sort_by(&:entityID)
    assert_equal [floor], @model.raytest([1, 1, 5], [0, 0, -1])[1]
    assert_equal [plug], @model.raytest([4, 4, 0.5], [0, 0, -1])[1]
  end

  def test_ray_tests_and_copies_see_the_hole
    ring = @entities.add_face(square(0, 0, 10, 10))
    @entities.add_face(square(3, 3, 7, 7)).erase!
    assert_equal [2, 84.0], [ring.loops.length, ring.area], "erasing the face in the hole keeps the hole"
    below = @entities.add_face(square(0, 0, 10, 10, -5))
    assert_equal [below], @model.raytest([5, 5, 5], [0, 0, -1])[1], "the ray passes through the hole"
    assert_equal [ring], @model.raytest([1, 1, 5], [0, 0, -1])[1]

    group = @entities.add_group(ring, *ring.edges)
    copy = group.entities.grep(Sketchup::Face).first
    assert_equal [2, 84.0], [copy.loops.length, copy.area]
    copy.reverse!
    assert_equal [Geom::Vector3d.new(0, 0, -1), 84.0], [copy.normal, copy.area]
    assert_equal Sketchup::Face::PointOutside, copy.classify_point([5, 5, 0])
    copy.loops[1].edges.first.erase!
    refute copy.valid?, "erasing an edge erases the faces it bounds, through a hole too"
  end

  # Cuts that run from the outline to a hole and on across the face divide it into the parts they close.
  def test_cuts_through_a_hole_divide_the_face
    ring = @entities.add_face(square(0, 0, 10, 10))
    @entities.add_face(square(3, 3, 7, 7)).erase!
    cut_with_blade(5)
    parts = @entities.grep(Sketchup::Face)
    refute ring.valid?
    assert_equal [[42.0, 1], [42.0, 1]], parts.map { |face| [face.area, face.loops.length] }
    assert parts.all? { |face| face.normal == Geom::Vector3d.new(0, 0, 1) }
    assert_equal [[0, 3], [7, 10]], parts.first.edges.select { |edge| edge.vertices.all? { |v| v.position.y == 5 } }
      .map { |edge| edge.vertices.map { |v| v.position.x }.sort }.sort
    assert_equal [Sketchup::Face::PointInside, Sketchup::Face::PointOutside],
                 [parts.first.classify_point([1, 2, 0]), parts.first.classify_point([1, 8, 0])].sort

    # One cut from the outline to the hole closes no part: the face stays whole.
    HostStandIn.reset_model
    entities = Sketchup.active_model.entities
    whole = entities.add_face(square(0, 0, 10, 10))
    entities.add_face(square(3, 3, 7, 7)).erase!
    blade = entities.add_group
    blade.entities.add_face([-1, 5, -1], [3, 5, -1], [3, 5, 1], [-1, 5, 1])
    entities.intersect_with(false, Geom::Transformation.new, entities, Geom::Transformation.new, true, blade)
    assert_equal [[84.0, 2]], entities.grep(Sketchup::Face).map { |face| [face.area, face.loops.length] }
    assert whole.valid?
  end

  # The face around a new face is found wherever the faces lie and whatever their sizes: far from the
  # origin, across the cells of the collection's box index, among many faces, and not after it is erased.
  def test_the_face_around_is_found_at_every_size_and_place
    far = 1e9
    [[[0, 0, 2, 2], [0.5, 0.5, 1.5, 1.5]], [[-3, -3, 3, 3], [-0.001, -2, 0.001, 2]],
     [[far, far, far + 8, far + 8], [far + 1, far + 6, far + 2, far + 7]],
     [[0, 0, 1000, 1000], [999, 999, 999.5, 999.5]]].each do |outline, hole|
      entities = HostStandIn.reset_model.entities
      40.times { |i| entities.add_face(square(-100 - 3 * i, -100, -99 - 3 * i, -99, i)) }
      outer = entities.add_face(square(*outline))
      entities.add_face(square(*hole))
      assert_equal 2, outer.loops.length, outline.inspect
    end
    entities = HostStandIn.reset_model.entities
    entities.add_face(square(0, 0, 4, 4)).edges.first.erase!
    assert_equal 1, entities.add_face(square(1, 1, 2, 2)).loops.length
  end

  private

  # Intersects the model's entities with a vertical face across them at y.
  def cut_with_blade(y)
    entities = Sketchup.active_model.entities
    blade = entities.add_group
    blade.entities.add_face([-1, y, -1], [11, y, -1], [11, y, 1], [-1, y, 1])
    entities.intersect_with(false, Geom::Transformation.new, entities, Geom::Transformation.new, true, blade)
    blade.erase!
  end

  # Points spread over the face's bounds, off its edges.
  def samples(face)
    box = face.bounds
    (0..19).flat_map do |i|
      (0..19).map do |j|
        u = (i + 0.37) / 20.0
        v = (j + 0.61) / 20.0
        point = Geom::Point3d.new(box.min.x + u * box.width, box.min.y + v * box.height, 0)
        # On the face's plane: z from the plane equation where the plane is not vertical.
        a, b, c, d = face.plane
        point.z = -(a * point.x + b * point.y + d) / c
        point
      end
    end
  end

  def inside_triangle?(triangle, point, normal)
    triangle.each_index.all? do |k|
      a = triangle[k]
      b = triangle[(k + 1) % 3]
      ((b - a) * (point - a)) % normal > 1e-12
    end
  end
end
