require_relative "test_helper"
OrvenTest.boot(version: 8)

# Hosts before major version 9 answer classify_point with plain Integers and have no Face constants for them.
class GeometryHost8Test < Minitest::Test
  def test_point_on_face_reads_the_integer_classifications
    refute Sketchup::Face.const_defined?(:PointInside)
    face = Sketchup.active_model.entities.add_face([0, 0, 0], [4, 0, 0], [4, 4, 0], [0, 4, 0])
    { [1, 1, 0] => true, [4, 4, 0] => true, [2, 0, 0] => true, [5, 5, 0] => false, [1, 1, 1] => false }
      .each { |point, on| assert_equal on, ORVEN::Geometry.is_point_on_face?(point, face), point.inspect }
  end
end
