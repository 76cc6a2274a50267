# Side-by-side timing for the benchmarks: every candidate of a comparison runs in each round, one after
# the other, so that a slow moment of the machine touches all of them; a ratio is taken within each round
# and the median of the rounds is reported with its spread (lowest and highest round).
#
# Not a test: nothing here fails on a figure.
module Bench
  ROUNDS = Integer(ENV.fetch("BENCH_ROUNDS", 7))
  SECONDS = Float(ENV.fetch("BENCH_SECONDS", 0.2)) # per candidate and round

  module_function

  def clock
    Process.clock_gettime(Process::CLOCK_MONOTONIC)
  end

  # Seconds per call of the block, over batches of calls that together last at least SECONDS.
  def time_per_call(batch)
    calls = 0
    start = clock
    now = start
    while now - start < SECONDS
      batch.times { yield }
      calls += batch
      now = clock
    end
    (now - start) / calls
  end

  # A batch size that makes one batch last about a millisecond, so clock reads cost nothing.
  def batch_for(callable)
    start = clock
    callable.call
    once = [clock - start, 1e-7].max
    [[(1e-3 / once).round, 1].max, 10_000].min
  end

  def median(values)
    sorted = values.sort
    mid = sorted.size / 2
    sorted.size.odd? ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2.0
  end

  # Runs `candidates` (name => callable, the first one being what the others are compared with) for
  # ROUNDS rounds. Returns name => { time: median seconds per call, ratio: [median, low, high] of the
  # first candidate's time over this one's... } as "first / other" (above 1: the first is slower).
  # `setup` (name => callable) puts the state a candidate needs in place before each of its timings.
  def compare(candidates, setup: {})
    batches = candidates.to_h { |name, c| setup[name]&.call; [name, batch_for(c)] }
    times = Hash.new { |h, k| h[k] = [] }
    ROUNDS.times do
      candidates.each do |name, callable|
        setup[name]&.call
        times[name] << time_per_call(batches[name], &callable)
      end
    end
    first = candidates.keys.first
    candidates.keys.to_h do |name|
      ratios = times[first].zip(times[name]).map { |a, b| a / b }
      [name, { time: median(times[name]), ratio: [median(ratios), ratios.min, ratios.max] }]
    end
  end

  def duration(seconds)
    if seconds >= 1e-3 then format("%.2f ms", seconds * 1e3)
    else format("%.2f us", seconds * 1e6)
    end
  end

  # Prints a comparison as one line per candidate: its time and the ratio library / candidate with the
  # spread of the rounds.
  def report(title, results)
    puts title
    results.each_with_index do |(name, r), i|
      ratio = i.zero? ? "" : format("library/this %.2f (%.2f..%.2f)", *r[:ratio])
      puts format("  %-44s %12s   %s", name, duration(r[:time]), ratio)
    end
  end

  # One ratio of the summary: library time / baseline time over the rounds (median, lowest, highest round)
  # and the goal the measure is held to (the ratio at most that), if it has one. A row of the table and a
  # bar of the chart (run_all.rb).
  Ratio = Struct.new(:measure, :median, :low, :high, :goal) do
    def to_s
      format("| %s | %.2f (%.2f-%.2f) | %s |", measure, median, low, high, goal ? format("%g", goal) : "")
    end
  end

  def summary_row(measure, results, baseline, goal: nil)
    Ratio.new(measure, *results[baseline][:ratio], goal)
  end

  # A row of the summary (a Ratio, or a note: a String) as the benchmarks' processes hand it over and
  # bench/ratios.json keeps it, and back.
  def record(row)
    row.is_a?(Ratio) ? row.to_h : { note: row.to_s }
  end

  def from_record(hash)
    hash.key?("note") ? hash["note"] : Ratio.new(*hash.values_at(*Ratio.members.map(&:to_s)))
  end
end
