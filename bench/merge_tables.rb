# Puts the tables of several runs of bench/run_all.rb (their --rows files) side by side, one column per
# run in the order given; the rows keep the order in which they first appear, and a measure that a run
# did not make shows as "-". A line without a ratio (a benchmark's note) spans the row with empty cells.
#
#   ruby bench/merge_tables.rb "Linux=build/bench-rows/linux.tsv" "Windows, Ruby 3.1=..." ...
columns = ARGV.map { |argument| argument.split("=", 2) }
tables = columns.map { |_, file| File.readlines(file, chomp: true).to_h { |line| line.split("\t", 2).values_at(0, 1) } }
puts "| measure | #{columns.map(&:first).join(' | ')} |"
puts "|---|#{'---|' * columns.size}"
tables.flat_map(&:keys).uniq.each do |measure|
  note = tables.any? { |table| table.key?(measure) && table[measure].nil? }
  puts "| #{measure} | #{tables.map { |table| note ? '' : table.fetch(measure, '-') }.join(' | ')} |"
end
