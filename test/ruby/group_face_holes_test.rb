require_relative "test_helper"
OrvenTest.boot
require_relative "group_helper"

# The Group queries on a face with a hole: meshes and polygons cover the face without its hole, the centre
# of mass is the ring's, and the face in the hole, where there is one, is a face of its own.
class GroupFaceHolesTest < Minitest::Test
  include GroupFixtures

  def setup
    HostStandIn.reset_model
    @group = model.entities.add_group
    @ring = @group.entities.add_face(square(0, 0, 10, 10))
    @plug = @group.entities.add_face(square(1, 1, 3, 3))
  end

  def square(x0, y0, x1, y1)
    [[x0, y0, 0], [x1, y0, 0], [x1, y1, 0], [x0, y1, 0]]
  end

  def triangles_of(mesh)
    (1..mesh.count_polygons).map { |i| mesh.polygon_points_at(i) }
  end

  def area(triangles)
    triangles.sum { |a, b, c| ((b - a) * (c - a)).length / 2 }
  end

  def centre(triangle)
    Geom::Point3d.new(*(0..2).map { |axis| triangle.sum { |point| point[axis] } / 3.0 })
  end

  def test_ring_without_the_face_in_its_hole
    @plug.erase!
    mesh = G.get_triangular_mesh(@group)
    assert_in_delta 96.0, area(triangles_of(mesh)), 1e-9
    triangles_of(mesh).each do |triangle|
      assert_equal Sketchup::Face::PointInside, @ring.classify_point(centre(triangle)), "a triangle in the hole"
    end
    assert_equal 1, G.get_triangular_meshes(@group).length
    assert_in_delta 96.0, area(G.get_polygons_from_faces(@group)), 1e-9

    # (100 * 5 - 4 * 2) / 96 on x and y: the hole pulls the centre away from it.
    assert_equal [[5.125, 5.125, 0]], coords([G.calc_centre_of_mass(@group)])
    assert_equal [[105.125, 5.125, 0]], coords([G.calc_centre_of_mass(@group, true, translation(100, 0, 0))])
    assert_equal [square(0, 0, 10, 10) + square(1, 1, 3, 3).reverse], G.get_faces(@group).map { |face| coords(face) }
  end

  def test_ring_and_the_face_in_its_hole
    faces = G.get_faces(@group).map { |face| coords(face) }
    assert_equal [square(0, 0, 10, 10) + square(1, 1, 3, 3).reverse, square(1, 1, 3, 3)], faces
    assert_equal 12, G.get_vertices_from_faces(@group).length

    meshes = G.get_triangular_meshes(@group)
    assert_equal 1, meshes.length, "the ring and the face in its hole share edges"
    assert_in_delta 100.0, area(triangles_of(meshes.first)), 1e-9
    assert_equal 8, meshes.first.count_points
    assert_in_delta 100.0, area(triangles_of(G.get_triangular_mesh(@group))), 1e-9
    assert_equal [[5, 5, 0]], coords([G.calc_centre_of_mass(@group)])
  end

  # A cut across the hole leaves each half the parts of the ring and of the face in the hole on its side.
  def test_split_through_the_hole
    lower, upper = G.split(@group, [5, 2, 0], Geom::Vector3d.new(0, 1, 0), model.entities)
    areas = ->(group) { group.entities.grep(Sketchup::Face).map(&:area).sort }
    assert_equal [[2.0, 18.0], [2.0, 78.0]], [areas.call(lower), areas.call(upper)]
    assert_equal [[0, 0, 0], [10, 2, 0]], coords([lower.entities.parent.bounds.min, lower.entities.parent.bounds.max])
    assert_equal [4.0, 96.0], areas.call(@group), "the source is unchanged"
    assert_in_delta 100.0, area(G.get_polygons_from_faces(lower) + G.get_polygons_from_faces(upper)), 1e-9
  end
end
