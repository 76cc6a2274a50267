# The benchmarks' ratios as an SVG chart: one bar per measure, from 1 to its median ratio (library time /
# baseline time) on a log scale, with the spread of the rounds as a whisker and, where the measure has a
# goal, the goal as a mark across its bar. A line at 1 (as fast as the baseline) runs the chart's height;
# a bar that meets its goal is green, one that misses it red, one without a goal grey.
#
#   RatioChart.svg(rows, subtitle: "...")   # rows: Bench::Ratio or anything with the same readers
module RatioChart
  CHARACTER_WIDTH = 6.3 # of the labels' font, on average
  PLOT_WIDTH = 420
  ROW_HEIGHT = 18
  TOP = 58
  BOTTOM = 44
  COLOURS = { met: "#2e8b57", missed: "#c0392b", none: "#8c8c8c" }.freeze
  GOAL = "#e67e22".freeze

  module_function

  def svg(rows, subtitle: "")
    rows = rows.to_a
    raise ArgumentError, "no ratios to chart" if rows.empty?

    label_width = (rows.map { |r| r.measure.size }.max * CHARACTER_WIDTH + 20).round
    scale = Scale.new(rows.flat_map { |r| [r.low, r.high, r.goal].compact } + [1.0], label_width, PLOT_WIDTH)
    height = TOP + rows.size * ROW_HEIGHT + BOTTOM
    out = [%(<svg xmlns="http://www.w3.org/2000/svg" width="#{scale.right + 70}" height="#{height}" ) +
           %(font-family="sans-serif" font-size="11">),
           %(<rect width="100%" height="100%" fill="white"/>),
           text(10, 18, "ORVEN: library time / baseline time (log scale; left of 1 the library is faster)",
                size: 14, weight: "bold"),
           text(10, 36, subtitle, fill: "#555")]
    out.concat(grid(scale, height))
    rows.each_with_index { |row, i| out.concat(bar(row, scale, TOP + i * ROW_HEIGHT)) }
    out.concat(legend(height - 14))
    out << "</svg>\n"
    out.join("\n")
  end

  # Positions on the log scale: whole powers of ten around every value shown.
  class Scale
    attr_reader :left, :right

    def initialize(values, left, width)
      logs = values.select(&:positive?).map { |v| Math.log10(v) }
      @first = logs.min.floor
      @decades = [logs.max.ceil - @first, 1].max
      @left = left
      @right = left + width
      @width = width
    end

    def x(value)
      (@left + (Math.log10(value) - @first) / @decades * @width).round(1)
    end

    def ticks
      (0..@decades).map { |d| 10.0**(@first + d) }
    end
  end

  def grid(scale, height)
    bottom = height - BOTTOM
    scale.ticks.flat_map do |tick|
      x = scale.x(tick)
      line = tick == 1 ? %(stroke="black" stroke-width="1.5") : %(stroke="#ddd")
      [%(<line x1="#{x}" y1="#{TOP - 6}" x2="#{x}" y2="#{bottom}" #{line}/>),
       text(x, bottom + 14, format("%g", tick), anchor: "middle")]
    end
  end

  def bar(row, scale, top)
    middle = top + ROW_HEIGHT / 2.0
    one = scale.x(1.0)
    at = scale.x(row.median)
    status = row.goal.nil? ? :none : row.median <= row.goal ? :met : :missed
    # At least a sliver, so that a ratio of about 1 still shows its colour.
    parts = [text(scale.left - 8, middle + 4, row.measure, anchor: "end"),
             %(<rect x="#{[one, at].min}" y="#{top + 3}" width="#{[(at - one).abs, 2].max.round(1)}" ) +
             %(height="#{ROW_HEIGHT - 6}" ) +
             %(fill="#{COLOURS[status]}"><title>#{escape(row.measure)}: #{format('%.2f', row.median)}</title></rect>),
             %(<line x1="#{scale.x(row.low)}" y1="#{middle}" x2="#{scale.x(row.high)}" y2="#{middle}" stroke="black"/>),
             text(scale.right + 8, middle + 4, format("%.2f", row.median))]
    if row.goal
      goal = scale.x(row.goal)
      parts << %(<line x1="#{goal}" y1="#{top}" x2="#{goal}" y2="#{top + ROW_HEIGHT}" stroke="#{GOAL}" ) +
               %(stroke-width="3"><title>goal: at most #{format('%g', row.goal)}</title></line>)
    end
    parts
  end

  def legend(y)
    x = 10
    [[COLOURS[:met], "meets its goal"], [COLOURS[:missed], "misses its goal"], [COLOURS[:none], "no goal"],
     [GOAL, "goal (at most)"]].flat_map do |colour, label|
      x += 130
      [%(<rect x="#{x - 130}" y="#{y - 9}" width="12" height="10" fill="#{colour}"/>), text(x - 114, y, label)]
    end + [text(x + 10, y, "whiskers: lowest and highest round")]
  end

  def text(x, y, content, size: nil, weight: nil, fill: nil, anchor: nil)
    attributes = { "font-size" => size, "font-weight" => weight, "fill" => fill, "text-anchor" => anchor }
                 .compact.map { |name, value| %( #{name}="#{value}") }.join
    %(<text x="#{x}" y="#{y}"#{attributes}>#{escape(content)}</text>)
  end

  def escape(content)
    content.to_s.gsub("&", "&amp;").gsub("<", "&lt;").gsub(">", "&gt;").gsub('"', "&quot;")
  end
end
