# frozen_string_literal: true

# Tests of the host's value classes in the stand-in (Geom::Point3d, Vector3d, Transformation, BoundingBox,
# PolygonMesh): the errors a script meets, what freezing stops, copies, the host's texts, and arguments that
# must not take the process down.
require "minitest/autorun"
require "host_api"

class HostGeomTest < Minitest::Test
  def setup
    @model = HostStandIn.reset_model
  end

  def box
    Geom::BoundingBox.new.add([0, 0, 0], [1, 2, 3])
  end

  def mesh
    Geom::PolygonMesh.new.tap { |m| m.add_polygon([0, 0, 0], [1, 0, 0], [1, 1, 0]) }
  end

  # [call, error class, message]
  ERRORS = [
    [-> { Geom::Point3d.new(1, "a") }, ArgumentError, 'expected an Array of 2 or 3 real numbers, got [1, "a"]'],
    [-> { Geom::Vector3d.new(:a) }, TypeError,
     "wrong argument type Symbol (expected Geom::Point3d, Geom::Vector3d or Array)"],
    [-> { Geom::Point3d.new(1, 2, 3, 4) }, ArgumentError, "wrong number of arguments (given 4, expected 0..3)"],
    [-> { Geom::Point3d.new(1, Complex(1, 1)) }, ArgumentError,
     "expected an Array of 2 or 3 real numbers, got [1, (1+1i)]"],
    [-> { Geom::Point3d.new.x = "1" }, TypeError, "x must be a real number, not String"],
    [-> { Geom::Point3d.new[3] }, IndexError, "index 3 out of range 0..2"],
    [-> { Geom::Vector3d.new[1.0] }, TypeError, "index must be an Integer, not Float"],
    [-> { Geom::Point3d.new.offset([0, 0, 0], 1) }, ArgumentError, "cannot offset along a zero length vector"],
    [-> { Geom::Vector3d.new.length = 2 }, ArgumentError, "cannot set the length of a zero length vector"],
    [-> { Geom::Vector3d.new.axes }, ArgumentError, "a zero length vector has no axes"],
    [-> { Geom::Vector3d.new(1e300, 1e300, 0).axes }, ArgumentError, "a vector of infinite length has no axes"],
    [-> { Geom::Vector3d.linear_combination(0.5, [1, 0, 0], nil, [0, 1, 0]) }, TypeError,
     "weight2 must be a real number, not NilClass"],
    [-> { Geom::Transformation.new([1, 2, 3, 4]) }, ArgumentError, "expected 16 numbers or a point, got [1, 2, 3, 4]"],
    [-> { Geom::Transformation.new([1] * 15 + ["1"]) }, TypeError, "matrix element must be a real number, not String"],
    [-> { Geom::Transformation.new(:a) }, TypeError,
     "wrong argument type Symbol (expected Geom::Transformation, Array or point)"],
    [-> { Geom::Transformation.new(1, 2, 3, 4, 5) }, ArgumentError, "wrong number of arguments (given 5, expected 0..4)"],
    [-> { Geom::Transformation.new * :a }, TypeError,
     "wrong argument type Symbol (expected Geom::Transformation, Point3d or Vector3d)"],
    [-> { Geom::Transformation.new * [1] }, ArgumentError, "expected a point, got [1]"],
    [-> { Geom::Transformation.scaling([1, 2, 3], 0) }, ArgumentError, "cannot scale by zero"],
    [-> { Geom::Transformation.scaling(1, 2) }, ArgumentError,
     "expected scaling(s), scaling(sx, sy, sz) or either with a point first"],
    [-> { Geom::Transformation.rotation([0, 0, 0], [0, 0, 0], 1) }, ArgumentError,
     "cannot rotate about a zero length axis"],
    [-> { Geom::Transformation.new([0] * 16).inverse }, ArgumentError, "a singular transformation has no inverse"],
    [-> { Geom::BoundingBox.new.add }, ArgumentError, "wrong number of arguments (given 0, expected 1+)"],
    [-> { Geom::BoundingBox.new.add([[0, 0, 0], :a]) }, TypeError,
     "wrong argument type Symbol (expected a point or Geom::BoundingBox)"],
    [-> { Geom::BoundingBox.new.add([0, 0, 0]).corner(8) }, IndexError, "corner index 8 out of range 0..7"],
    [-> { Geom::BoundingBox.new.corner(0) }, ArgumentError, "an empty bounding box has no corners"],
    [-> { Geom::PolygonMesh.new(1.0) }, TypeError, "capacity must be an Integer, not Float"],
    [-> { Geom::PolygonMesh.new(0, -1) }, ArgumentError, "capacity must not be negative"],
    [-> { Geom::PolygonMesh.new.add_polygon([0, 0, 0], [1, 0, 0]) }, ArgumentError,
     "a polygon needs at least 3 points, got 2"],
    [-> { Geom::PolygonMesh.new.add_polygon([0, 0, 0], [1, 0, 0], 3) }, IndexError,
     "point index 3 out of range 1..0 (negative for a hidden edge)"],
    [-> { Geom::PolygonMesh.new.point_at("1") }, TypeError, "index must be an Integer, not String"],
    [-> { Geom::PolygonMesh.new.set_point(1, [0, 0, 0]) }, IndexError, "point index 1 out of range 1..0"],
  ].freeze

  def test_errors_name_what_is_wrong
    ERRORS.each do |call, klass, message|
      error = assert_raises(klass, message) { call.call }
      assert_equal message, error.message
    end
  end

  # An argument nested without end, or containing itself, is shown in part and does not stop the process.
  def test_arguments_nested_without_end
    deep = (1..100_000).reduce([]) { |inner, _| [inner] }
    looped = [1]
    looped << looped
    [deep, looped, Array.new(1_000_000, 1)].each do |argument|
      error = assert_raises(ArgumentError) { Geom::Point3d.new(argument) }
      assert_operator error.message.length, :<, 200
      assert_raises(ArgumentError) { Geom::Transformation.new(argument) }
      assert_raises(ArgumentError) { Geom::Transformation.new * argument }
    end
    cycle = []
    cycle << cycle
    assert_raises(SystemStackError) { Geom::BoundingBox.new.add(cycle) }
    assert_raises(SystemStackError) { Geom::BoundingBox.new.add(deep) }
    nested = Geom::BoundingBox.new.add([[[1, 2, 3]], [[[4, 5, 6]]]])
    assert_equal [[1, 2, 3], [4, 5, 6]], [nested.min.to_a, nested.max.to_a]
  end

  def test_frozen_values_refuse_every_change
    point = Geom::Point3d.new(1, 2, 3)
    vector = Geom::Vector3d.new(0, 0, 2)
    turn = Geom::Transformation.rotation([0, 0, 0], [0, 0, 1], 1)
    [
      [point, ->(p) { p.x = 0 }], [point, ->(p) { p[2] = 0 }], [point, ->(p) { p.set!(0, 0, 0) }],
      [point, ->(p) { p.offset!([1, 0, 0]) }], [point, ->(p) { p.transform!(turn) }],
      [vector, ->(v) { v.length = 1 }], [vector, ->(v) { v.normalize! }], [vector, ->(v) { v.reverse! }],
      [turn, ->(t) { t.invert! }], [turn, ->(t) { t.set!([1, 2, 3]) }],
      [box, ->(b) { b.add([5, 5, 5]) }], [box, ->(b) { b.clear }], [mesh, ->(m) { m.transform!(turn) }],
    ].each do |value, change|
      frozen = value.clone.freeze
      before = frozen.inspect
      assert_raises(FrozenError) { change.call(frozen) }
      assert_equal before, frozen.inspect
      change.call(frozen.dup) # a copy is not frozen
    end
    assert_equal "Point3d(2, 2, 3)", point.freeze.offset([1, 0, 0]).inspect, "changed copies are made of frozen values"
    assert point.clone.frozen?
  end

  def test_copies_are_independent
    original = mesh
    copy = original.dup
    assert_equal 4, copy.add_point([5, 5, 5])
    assert_equal 4, original.add_point([7, 7, 7]), "points added to a copy are not the original's"
    assert_equal [[0, 0, 0], [1, 0, 0], [1, 1, 0], [7, 7, 7]], original.points.map(&:to_a)
    assert_equal 0, original.point_index([5, 5, 5])

    grown = box
    grown.clone.add([10, 10, 10])
    assert_equal [1, 2, 3], grown.max.to_a
    turn = Geom::Transformation.new([1, 2, 3])
    turn.dup.invert!
    assert_equal [1, 2, 3], turn.origin.to_a
  end

  def test_texts_and_comparisons
    {
      Geom::Point3d.new(1.23456789012345, 1e20, -1e-11).inspect => "Point3d(1.2345678901, 1e+20, 0)",
      Geom::Point3d.new(1, 2.5, -3).to_s => '(1", 2.5", -3")',
      Geom::Vector3d.new(0.5, 0, Float::NAN).to_s => "(0.5, 0, NaN)",
      box.inspect => "#<Geom::BoundingBox Point3d(0, 0, 0)..Point3d(1, 2, 3)>",
      Geom::BoundingBox.new.inspect => "#<Geom::BoundingBox empty>",
    }.each { |actual, expected| assert_equal expected, actual }
    assert_match(/\A#<Geom::PolygonMesh:0x\h{16}>\z/, mesh.to_s)

    point = Geom::Point3d.new(1, 2, 3)
    { [1.0009, 2, 3] => true, Geom::Vector3d.new(1, 2, 3.0005) => true, [1, 2] => false, [1, 2, 3, 4] => false,
      "1, 2, 3" => false, nil => false }.each do |other, equal|
      assert_equal equal, point == other, other.inspect
      assert_equal !equal, point != other, other.inspect
    end
  end

  # The vertices that entity collections merge stay findable however the collector moves objects.
  def test_merged_vertices_survive_collection
    entities = @model.entities
    first = entities.add_line([0, 0, 0], [1, 0, 0])
    GC.start(full_mark: true, immediate_sweep: true)
    GC.compact if GC.respond_to?(:compact)
    second = entities.add_line([1.0004, 0, 0], [2, 0, 0])
    assert_same first.end, second.start
  end
end
