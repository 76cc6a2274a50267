# Runs every benchmark in one process per benchmark file and prints, at the end, the table of ratios
# (library time / baseline time; below 1 the library is faster) with each measure's goal. It keeps the
# run in bench/ratios.json and draws it in bench/ratios.svg, the chart the README shows. With --from, it
# measures nothing and makes the table and the chart again from a kept run.
#
#   ruby bench/run_all.rb [build directory with the extensions, default build/ruby]
#   ruby bench/run_all.rb --from bench/ratios.json
require "json"
require "rbconfig"
require_relative "bench_helper"
require_relative "ratio_chart"

BENCHMARKS = %w[geometry_bench traversal_bench literal_bench procedures_bench].freeze
RECORD = File.join(__dir__, "ratios.json")
CHART = File.join(__dir__, "ratios.svg")

def measure(build)
  BENCHMARKS.flat_map do |name|
    script = <<~RUBY
      require "json"
      load #{File.join(__dir__, "#{name}.rb").dump}
      rows = #{name.split('_').map(&:capitalize).join}.run
      puts "ROWS", JSON.generate(rows.map { |row| Bench.record(row) })
    RUBY
    output = IO.popen([RbConfig.ruby, "-I", build, "-e", script], &:read)
    abort "#{name} failed" unless $?.success?
    report, rows = output.split("ROWS\n", 2)
    puts report
    JSON.parse(rows).map { |hash| Bench.from_record(hash) }
  end
end

if ARGV[0] == "--from"
  record = JSON.parse(File.read(ARGV[1] || RECORD))
  rows = record["rows"].map { |hash| Bench.from_record(hash) }
else
  build = File.expand_path(ARGV[0] || File.join(__dir__, "..", "build", "ruby"))
  record = { "rounds" => Bench::ROUNDS, "seconds" => Bench::SECONDS, "when" => Time.now.utc.strftime("%Y-%m-%d") }
  rows = measure(build)
  File.write(RECORD, JSON.pretty_generate(record.merge("rows" => rows.map { |row| Bench.record(row) })) + "\n")
end

ratios = rows.grep(Bench::Ratio)
subtitle = "median of #{record['rounds']} rounds of #{record['seconds']} s per candidate, #{record['when']}" \
           "#{record['note'] ? "; #{record['note']}" : ''}"
File.write(CHART, RatioChart.svg(ratios, subtitle: subtitle))
puts
puts "| measure | library / baseline, median of #{record['rounds']} rounds (lowest-highest) | goal: at most |"
puts "|---|---|---|"
rows.each { |row| puts row.is_a?(Bench::Ratio) ? row : "| #{row} | | |" }
puts
puts "Kept in #{RECORD}, drawn in #{CHART}."
