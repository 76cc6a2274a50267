# Runs every benchmark in one process per benchmark file and prints, at the end, the table of ratios
# (library time / baseline time; below 1 the library is faster) that the README shows.
#
#   ruby bench/run_all.rb [build directory with the extensions, default build/ruby] [--rows FILE]
#
# --rows writes the table's rows to FILE as well, one "measure<TAB>ratio" line each, for
# bench/merge_tables.rb. The benchmark processes are started with the same interpreter and, when it runs
# without RubyGems (as under Wine), without RubyGems too.
require "rbconfig"

rows_file = (i = ARGV.index("--rows")) && ARGV.slice!(i, 2).last
build = File.expand_path(ARGV[0] || File.join(__dir__, "..", "build", "ruby"))
without_gems = $LOADED_FEATURES.none? { |feature| feature.end_with?("/rubygems.rb") }
ruby = [RbConfig.ruby, *("--disable-gems" if without_gems)]
rows = []
%w[geometry_bench traversal_bench literal_bench procedures_bench fiddle_bench].each do |name|
  script = <<~RUBY
    load #{File.join(__dir__, "#{name}.rb").dump}
    rows = #{name.split("_").map(&:capitalize).join}.run
    puts "ROWS"
    puts rows
  RUBY
  output = IO.popen([*ruby, "-I", build, "-e", script], &:read)
  abort "#{name} failed" unless $?.success?
  report, table = output.split("ROWS\n", 2)
  puts report
  rows.concat(table.lines.map(&:chomp))
end
puts
puts "| measure | library / baseline, median of #{ENV.fetch('BENCH_ROUNDS', 7)} rounds (lowest-highest) |"
puts "|---|---|"
puts rows
if rows_file
  File.write(rows_file, rows.map { |row| row.delete_prefix("| ").delete_suffix(" |").split(" | ", 2).join("\t") + "\n" }.join)
end
