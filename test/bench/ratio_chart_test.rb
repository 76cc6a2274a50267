require "minitest/autorun"
require_relative "../../bench/bench_helper"
require_relative "../../bench/ratio_chart"

# The benchmarks' chart: bars from 1 to each median on a log scale, coloured by the measure's goal.
class RatioChartTest < Minitest::Test
  ROWS = [Bench::Ratio.new("fast & <met>", 0.1, 0.05, 0.2, 0.9),
          Bench::Ratio.new("slow, missed", 10.0, 8.0, 12.0, 2.0),
          Bench::Ratio.new("even, no goal", 1.0, 0.9, 1.1, nil)].freeze

  # measure => [x of the bar's left end, its width, its colour]
  def bars(svg)
    svg.scan(/<rect x="([\d.]+)" y="[\d.]+" width="([\d.]+)" height="[\d.]+" fill="(#\h+)"><title>([^:]+):/)
       .to_h { |x, width, colour, measure| [measure, [x.to_f, width.to_f, colour]] }
  end

  def test_bars_run_from_one_to_the_median_on_a_log_scale_coloured_by_the_goal
    svg = RatioChart.svg(ROWS, subtitle: "three rows")
    one = svg[/<line x1="([\d.]+)"[^>]*stroke="black" stroke-width="1.5"/, 1].to_f
    fast, slow, even = bars(svg).values_at("fast &amp; &lt;met&gt;", "slow, missed", "even, no goal")
    assert_in_delta one, fast[0] + fast[1], 0.2, "a ratio below 1 ends at the line at 1"
    assert_in_delta one, slow[0], 0.2, "a ratio above 1 starts there"
    assert_in_delta fast[1], slow[1], 0.2, "a tenth and ten times lie as far from 1"
    assert_equal [RatioChart::COLOURS[:met], RatioChart::COLOURS[:missed], RatioChart::COLOURS[:none]],
                 [fast[2], slow[2], even[2]]
    assert_operator even[1], :>, 0, "a ratio of 1 still shows its colour"

    decade = slow[1]
    goals = svg.scan(/<line x1="([\d.]+)"[^>]*stroke="#{RatioChart::GOAL}"/).flatten.map(&:to_f)
    assert_equal 2, goals.size, "one mark per measure with a goal"
    [0.9, 2.0].zip(goals).each { |goal, x| assert_in_delta one + Math.log10(goal) * decade, x, 0.2 }
    assert_equal %w[0.01 0.1 1 10 100], svg.scan(%r{text-anchor="middle">([\d.]+)</text>}).flatten
    refute_match(/<met>/, svg, "labels are escaped")
  end

  def test_nothing_to_chart_is_an_error
    assert_raises(ArgumentError) { RatioChart.svg([]) }
  end
end
