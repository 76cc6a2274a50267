# Shared by the geometry tests: comparisons of the host's coordinate values with a tight tolerance (the
# host's own == allows 0.001).
module GeometryAssertions
  G = ORVEN::Geometry

  def assert_coords(expected, actual, delta = 1e-9, message = nil)
    refute_nil actual, message
    expected.to_a.zip(actual.to_a).each_with_index do |(e, a), i|
      assert_in_delta e, a, delta,
                      "#{message} coordinate #{i}: expected #{expected.to_a.inspect}, got #{actual.inspect}"
    end
  end

  def assert_matrix(expected, actual, delta = 1e-9, message = nil)
    assert_kind_of Geom::Transformation, actual, message
    expected.zip(actual.to_a).each_with_index do |(e, a), i|
      assert_in_delta e, a, delta, "#{message} element #{i}: expected #{expected.inspect}, got #{actual.to_a.inspect}"
    end
  end

  # An object that answers x, y and z and records the order in which it is read.
  def recording_point(name, coords, log)
    point = Object.new
    %i[x y z].each_with_index do |axis, i|
      point.define_singleton_method(axis) do
        log << :"#{name}.#{axis}"
        coords[i]
      end
    end
    point
  end
end
