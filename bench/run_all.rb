# Runs every benchmark in one process per benchmark file and prints, at the end, the table of ratios
# (library time / baseline time; below 1 the library is faster) with each measure's goal. It keeps the
# run in bench/ratios.json and draws it in bench/ratios.svg, the chart the README shows. With --from, it
# measures nothing and makes the table and the chart again from a kept run.
#
#   ruby bench/run_all.rb [build directory with the extensions, default build/ruby] [--rows FILE]
#   ruby bench/run_all.rb [build directory] --only fiddle_bench,procedures_bench
#   ruby bench/run_all.rb --from bench/ratios.json
#
# --rows also writes the table's rows to FILE, one "measure<TAB>ratio" line each, for
# bench/merge_tables.rb. Under Wine (the Windows Rubies) that file is the only result: no run is kept.
# --only measures the named benchmarks alone; in the kept run their rows replace the same measures' rows. The benchmark processes are started with the same interpreter and, when it runs without
# RubyGems (as under Wine), without RubyGems too.
require "rbconfig"
require_relative "bench_helper"

BENCHMARKS = %w[geometry_bench traversal_bench literal_bench procedures_bench fiddle_bench].freeze
RECORD = File.join(__dir__, "ratios.json")
CHART = File.join(__dir__, "ratios.svg")

# The rows of every benchmark, each run in a process of its own; they come back through Marshal, which
# every interpreter has.
def measure(build, benchmarks)
  without_gems = $LOADED_FEATURES.none? { |feature| feature.end_with?("/rubygems.rb") }
  ruby = [RbConfig.ruby, *("--disable-gems" if without_gems)]
  benchmarks.flat_map do |name|
    script = <<~RUBY
      load #{File.join(__dir__, "#{name}.rb").dump}
      rows = #{name.split('_').map(&:capitalize).join}.run
      puts "ROWS", [Marshal.dump(rows)].pack("m0")
    RUBY
    output = IO.popen([*ruby, "-I", build, "-e", script], &:read)
    abort "#{name} failed" unless $?.success?
    report, rows = output.split("ROWS\n", 2)
    puts report
    Marshal.load(rows.chomp.unpack1("m0"))
  end
end

def tsv_line(row)
  row.is_a?(Bench::Ratio) ? "#{row.measure}\t#{format('%.2f (%.2f-%.2f)', row.median, row.low, row.high)}" : row.to_s
end

def print_table(rows, rounds)
  puts
  puts "| measure | library / baseline, median of #{rounds} rounds (lowest-highest) | goal: at most |"
  puts "|---|---|---|"
  rows.each { |row| puts row.is_a?(Bench::Ratio) ? row : "| #{row} | | |" }
end

rows_file = (i = ARGV.index("--rows")) && ARGV.slice!(i, 2).last
only = (i = ARGV.index("--only")) && ARGV.slice!(i, 2).last.split(",")
unknown = (only || []) - BENCHMARKS
abort "no such benchmark: #{unknown.join(', ')} (#{BENCHMARKS.join(', ')})" unless unknown.empty?
unless ARGV[0] == "--from"
  build = File.expand_path(ARGV[0] || File.join(__dir__, "..", "build", "ruby"))
  record = { "rounds" => Bench::ROUNDS, "seconds" => Bench::SECONDS, "when" => Time.now.utc.strftime("%Y-%m-%d") }
  rows = measure(build, only || BENCHMARKS)
  File.write(rows_file, rows.map { |row| "#{tsv_line(row)}\n" }.join) if rows_file
end

# Under Wine the rows file is the result: the kept run and the chart are the simulation's.
if RbConfig::CONFIG["host_os"].match?(/mingw|mswin/)
  print_table(rows, Bench::ROUNDS)
  exit
end
require "json"
require_relative "ratio_chart"
if ARGV[0] == "--from"
  record = JSON.parse(File.read(ARGV[1] || RECORD))
  rows = record["rows"].map { |hash| Bench.from_record(hash) }
else
  if only
    kept = JSON.parse(File.read(RECORD))["rows"].map { |hash| Bench.from_record(hash) }
    key = ->(row) { row.is_a?(Bench::Ratio) ? row.measure : row.to_s[/\A[^:]*/] }
    fresh = rows.to_h { |row| [key.(row), row] }
    rows = kept.map { |row| fresh.delete(key.(row)) || row } + fresh.values
  end
  File.write(RECORD, JSON.pretty_generate(record.merge("rows" => rows.map { |row| Bench.record(row) })) + "\n")
end

subtitle = "median of #{record['rounds']} rounds of #{record['seconds']} s per candidate, #{record['when']}" \
           "#{record['note'] ? "; #{record['note']}" : ''}"
File.write(CHART, RatioChart.svg(rows.grep(Bench::Ratio), subtitle: subtitle))
print_table(rows, record["rounds"])
puts
puts "Kept in #{RECORD}, drawn in #{CHART}."
