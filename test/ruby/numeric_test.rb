require_relative "test_helper"
OrvenTest.boot

class NumericTest < Minitest::Test
  NAN = Float::NAN
  INF = Float::INFINITY

  # [method, arguments, expected]; a Float expected is compared exactly (NaN by nan?).
  CASES = [
    [:clamp_real, [5, 0, 10], 5.0],
    [:clamp_real, [-1, 0, 10], 0.0],
    [:clamp_real, [11, 0, 10], 10.0],
    [:clamp_real, [5, 10, 0], 0.0],
    [:clamp_real, [NAN, 0, 10], 0.0],
    [:clamp_real, ["7.5", nil, 10], 7.5],
    [:min_real, ["2", 3], 2.0],
    [:min_real, [NAN, 1], 1.0],
    [:min_real, [1, NAN], NAN],
    [:max_real, [1, 2.5], 2.5],
    [:max_real, [NAN, 1], 1.0],
    [:sign_real, [0.0], 1],
    [:sign_real, [-0.0], 1],
    [:sign_real, [NAN], 1],
    [:sign_real, [-1e-300], -1],
    [:clamp_int, [5, 0, 10], 5],
    [:clamp_int, [5, 10, 0], 0],
    [:clamp_int, [-3, 0, 10], 0],
    [:clamp_int, [7.9, 0, 10], 7],
    [:max_int, [1_099_511_627_776, 0], 1_099_511_627_776],
    [:min_int, [-1_099_511_627_776, 0], -1_099_511_627_776],
    [:min_int, [3, -2], -2],
    [:max_int, [-7.9, -8], -7],
    [:sign_int, [0], 1],
    [:sign_int, [-7], -1],
    [:round, [2.5], 3.0],
    [:round, [-2.5], -3.0],
    [:round, [3], 3.0],
    [:round, [1.005, 2], 1.0],
    [:round, [1.23456, 2], 1.23],
    [:round, [1.5, -3], 2.0],
    # The scaling back multiplies by the double nearest to 10^-p, which is not always the nearest result.
    [:round, [1.0 / 3, 20], 3_333_333_333 * 1e-10],
    [:round, ["2.345", 1], 23 * 0.1],
    [:round, [INF, 2], INF],
    [:round, [-INF], -INF],
    [:round, [NAN, 3], NAN],
    [:is_bool?, [true], true],
    [:is_bool?, [false], true],
    [:is_bool?, [nil], false],
    [:is_bool?, [0], false],
    [:is_boolean?, [false], true],
  ].freeze

  def test_table_of_cases
    CASES.each do |name, args, expected|
      actual = ORVEN.public_send(name, *args)
      label = "ORVEN.#{name}(#{args.map(&:inspect).join(', ')})"
      if expected.is_a?(Float) && expected.nan?
        assert actual.nan?, "#{label} should be NaN, got #{actual.inspect}"
      else
        assert_equal expected, actual, label
        assert_equal expected.class, actual.class, "#{label} class"
      end
    end
  end

  def test_arities
    expected = { clamp_real: 3, min_real: 2, max_real: 2, sign_real: 1, clamp_int: 3, min_int: 2, max_int: 2,
                 sign_int: 1, round: -1, is_bool?: 1, is_boolean?: 1, get_entity_by_id: 1,
                 get_top_entity_by_id: 1 }
    expected.each { |name, arity| assert_equal arity, ORVEN.method(name).arity, name.to_s }
  end

  def test_module_functions_are_also_private_instance_methods
    host = Class.new { include ORVEN }.new
    assert_equal 3, host.send(:clamp_int, 5, 0, 3)
    assert_includes ORVEN.private_instance_methods, :round
  end

  def test_round_argument_count
    [[], [1, 2, 3]].each do |args|
      error = assert_raises(ArgumentError) { ORVEN.round(*args) }
      assert_equal "Wrong number of arguments! Expected 1..2 arguments.", error.message
    end
  end

  def test_round_reads_precision_before_value
    order = []
    value = Object.new
    value.define_singleton_method(:to_f) { order << :value; 1.25 }
    precision = Object.new
    precision.define_singleton_method(:to_int) { order << :precision; 1 }
    assert_equal 1.3, ORVEN.round(value, precision)
    assert_equal %i[precision value], order
  end

  def test_real_arguments_are_read_in_reverse_order
    order = []
    make = ->(name, v) { o = Object.new; o.define_singleton_method(:to_f) { order << name; v }; o }
    ORVEN.clamp_real(make[:value, 1], make[:min, 0], make[:max, 2])
    ORVEN.min_real(make[:a, 1], make[:b, 2])
    assert_equal %i[max min value b a], order
  end

  def test_conversion_errors_propagate
    assert_raises(NoMethodError) { ORVEN.clamp_real(Object.new, 0, 1) }
    assert_raises(TypeError) { ORVEN.clamp_int("5", 0, 10) }
    assert_raises(TypeError) { ORVEN.sign_int(nil) }
    assert_raises(RangeError) { ORVEN.max_int(2**64, 0) }
    assert_raises(ArgumentError) { ORVEN.clamp_int(1, 2) }
  end
end
