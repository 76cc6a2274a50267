# A soak run: each subsystem's hot path driven for a long time, as a plug-in drives it over a working day,
# with the process's resident memory, its live objects by kind and Ruby's live objects read before and
# after. Not a timed test: the seconds are printed, never checked.
#
#   ruby -I build/ruby bench/soak.rb [--short]
#
# The long form does the full counts (a hundred million viewport events, ...), a quarter of an hour on the
# simulation; --short does a share of each that takes seconds, for the test command (under Wine too, where
# registry writes, icon loads and message boxes cost milliseconds each). Each subsystem first runs a warm-up
# of a tenth of its work, so that what the first calls set up for good (the interpreter's caches, the
# library's tables, the system's caches) is in place before the first reading. The run fails (exit status
# 1) when, after a subsystem's work:
# - any count of live objects ends above its start (objects of threads that end on their own are waited
#   for, a few seconds at most);
# - the resident memory grew by more than MEMORY_BOUND: twice the largest swing seen between readings of
#   a run that leaks nothing (about 1.5 MB, under Wine while message-box threads come and go; 1 MB on the
#   simulation, where the allocator keeps or returns the large texts of the log). A leak of 64 bytes per
#   unit of work passes it in the long form of every subsystem and in the short form of the viewport
#   events, the log and the geometry; the other short forms rest on the counts of the objects they make
#   (registry keys, brushes, icons, timers, threads);
# - Ruby's live objects after a full collection grew by more than OBJECT_BOUND (a few dozen is the noise):
#   a Ruby object kept per unit of work passes it.
require "test_host"
TestHost.boot(version: 17)
require "orvenlib27_win64"
require_relative "soak_work"

module Soak
  SHORT = ARGV.include?("--short")
  MEMORY_BOUND = 4 << 20 # bytes
  OBJECT_BOUND = 1_000
  SETTLE_SECONDS = 5

  # [name, unit, long count, short count, work]
  SUBSYSTEMS = [
    ["viewport events", "events through two observers", 100_000_000, 100_000, :viewport_events],
    ["registry", "writes and reads", 1_000_000, 5_000, :registry],
    ["timers", "starts and stops", 1_000_000, 10_000, :timers],
    ["window appearance", "colour and icon changes", 1_000_000, 2_000, :window_appearance],
    ["message boxes", "boxes opened and answered", 100_000, 50, :message_boxes],
    ["multi-line text", "lines through a log of 50", 1_000_000, 50_000, :multi_line_text],
    ["geometry", "calls on host values", 10_000_000, 200_000, :geometry],
  ].freeze

  Reading = Struct.new(:memory, :objects, :counts)

  module_function

  def clock
    Process.clock_gettime(Process::CLOCK_MONOTONIC)
  end

  # Ruby's live objects after a full collection.
  def ruby_objects
    GC.start(full_mark: true, immediate_sweep: true)
    counts = ObjectSpace.count_objects
    counts[:TOTAL] - counts[:FREE]
  end

  def reading
    objects = ruby_objects
    Reading.new(TestHost.resident_memory, objects, TestHost.object_counts)
  end

  def grown(before, after)
    after.counts.select { |kind, count| count && before.counts[kind] && count > before.counts[kind] }.keys
  end

  # The reading after the work, once the host's loop has run and the objects that go away on their own
  # (a thread that is ending) have gone, or SETTLE_SECONDS have passed.
  def settled_reading(before)
    deadline = clock + SETTLE_SECONDS
    loop do
      TestHost.pump(20)
      after = reading
      return after if grown(before, after).empty? || clock > deadline

      sleep 0.05
    end
  end

  def megabytes(bytes)
    format("%.1f MB", bytes / 1_048_576.0)
  end

  def with_commas(number)
    number.to_s.reverse.scan(/\d{1,3}/).join(",").reverse
  end

  def counts_text(before, after)
    before.counts.map do |kind, count|
      "#{kind} #{count.nil? ? 'not reported' : "#{count} -> #{after.counts[kind]}"}"
    end.join(", ")
  end

  # Runs one subsystem; returns [its report row, its failures].
  def soak(name, unit, long, short, work)
    n = SHORT ? short : long
    SoakWork.public_send(work, [n / 10, 1].max)
    before = reading
    start = clock
    SoakWork.public_send(work, n)
    seconds = clock - start
    after = settled_reading(before)
    failures = grown(before, after).map { |kind| "#{name}: #{kind} #{before.counts[kind]} -> #{after.counts[kind]}" }
    memory = after.memory - before.memory
    objects = after.objects - before.objects
    failures << "#{name}: memory grew by #{megabytes(memory)}" if memory > MEMORY_BOUND
    failures << "#{name}: #{objects} more Ruby objects" if objects > OBJECT_BOUND
    puts "#{name}: #{with_commas(n)} #{unit} in #{format('%.1f', seconds)} s"
    puts "  memory #{megabytes(before.memory)} -> #{megabytes(after.memory)}, " \
         "Ruby objects #{with_commas(before.objects)} -> #{with_commas(after.objects)}"
    puts "  #{counts_text(before, after)}"
    $stdout.flush
    [[name, "#{with_commas(n)} #{unit}", seconds, before, after], failures]
  end

  def table(rows)
    puts
    puts "| subsystem | work | seconds | memory | Ruby objects | live objects before -> after |"
    puts "|---|---|---|---|---|---|"
    rows.each do |name, work, seconds, before, after|
      counts = before.counts.reject { |_, c| c.nil? }.map { |kind, c| "#{kind} #{c} -> #{after.counts[kind]}" }
      puts "| #{name} | #{work} | #{format('%.0f', seconds)} | #{megabytes(before.memory)} -> " \
           "#{megabytes(after.memory)} | #{with_commas(before.objects)} -> #{with_commas(after.objects)} | " \
           "#{counts.join(', ')} |"
    end
  end

  def run
    puts "soak, #{SHORT ? 'short' : 'long'} form, Ruby #{RUBY_VERSION} (#{RUBY_PLATFORM}), " \
         "#{TestHost.simulated? ? 'on the simulation' : 'on Windows'}"
    rows = []
    failures = []
    begin
      SUBSYSTEMS.each do |subsystem|
        row, failed = soak(*subsystem)
        rows << row
        failures.concat(failed)
      end
    ensure
      SoakWork.clean_up
    end
    table(rows)
    failures.each { |f| puts "GREW: #{f}" }
    puts failures.empty? ? "nothing grew" : "#{failures.size} counts grew"
    failures.empty?
  end
end

exit(Soak.run ? 0 : 1) if $PROGRAM_NAME == __FILE__
