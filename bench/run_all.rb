# Runs every benchmark in one process per benchmark file and prints, at the end, the table of ratios
# (library time / baseline time; below 1 the library is faster) that the README shows.
#
#   ruby bench/run_all.rb [build directory with the extensions, default build/ruby]
require "rbconfig"

build = File.expand_path(ARGV[0] || File.join(__dir__, "..", "build", "ruby"))
rows = []
%w[geometry_bench traversal_bench literal_bench procedures_bench fiddle_bench].each do |name|
  script = <<~RUBY
    load #{File.join(__dir__, "#{name}.rb").dump}
    rows = #{name.split("_").map(&:capitalize).join}.run
    puts "ROWS"
    puts rows
  RUBY
  output = IO.popen([RbConfig.ruby, "-I", build, "-e", script], &:read)
  abort "#{name} failed" unless $?.success?
  report, table = output.split("ROWS\n", 2)
  puts report
  rows.concat(table.lines.map(&:chomp))
end
puts
puts "| measure | library / baseline, median of #{ENV.fetch('BENCH_ROUNDS', 7)} rounds (lowest-highest) |"
puts "|---|---|"
puts rows
