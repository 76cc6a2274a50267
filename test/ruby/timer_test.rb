require_relative "test_helper"
OrvenTest.boot

# ORVEN::Timer: blocks run by Windows thread timers from the host's message loop. TestHost.pump runs the
# loop over virtual time on the simulation and real time under Wine, so the tests wait for what they
# expect instead of counting on a time.
class TimerTest < Minitest::Test
  include OrvenTest
  T = ORVEN::Timer

  def setup
    @started = []
  end

  def teardown
    @started.each { |id| T.stop(id) }
    GC.stress = false
  end

  def start(elapse, repeat, &block)
    id = T.start(elapse, repeat, &block)
    @started << id
    id
  end

  def test_the_module_functions_and_their_arities
    assert_equal %i[start stop], T.singleton_methods.sort
    assert_equal [2, 1], [T.method(:start).arity, T.method(:stop).arity]
  end

  def test_start_needs_a_block_and_converts_the_period_first
    error = assert_raises(ArgumentError) { T.start(100, true) }
    assert_equal "Expected a block, a timer procedure, in addition to all the parameters!", error.message
    assert_raises(TypeError) { T.start("100", true) }
    assert_raises(TypeError) { T.start(nil, false) { flunk } }
    refute T.stop(0x7FFF_FFFF)
  end

  def test_one_shot_timers_fire_once
    calls = { 0 => [], 20 => [] }
    ids = calls.map { |elapse, log| [elapse, start(elapse, false) { |count, time| log << [count, time] }] }.to_h
    ids.each_value { |id| assert_kind_of Integer, id }
    pump_until { calls.values.all?(&:any?) }
    TestHost.pump(100)
    calls.each_value do |log|
      assert_equal 1, log.size
      assert_equal 1, log[0][0]
      assert_kind_of Integer, log[0][1]
    end
    ids.each_value { |id| refute T.stop(id), "a fired one-shot timer is gone" }
  end

  def test_a_repeating_timer_fires_until_stopped
    counts = []
    times = []
    id = start(10, true) do |count, time|
      counts << count
      times << time
    end
    pump_until { counts.size >= 3 }
    assert T.stop(id)
    fired = counts.size
    TestHost.pump(100)
    assert_equal (1..fired).to_a, counts
    assert_equal times.sort, times
    refute T.stop(id)
  end

  def test_blocks_that_stop_and_start_timers
    stopped = nil
    own = start(10, false) { stopped = T.stop(own) }
    pump_until { !stopped.nil? }
    assert_equal true, stopped, "its entry is there while the block runs"

    counts = []
    repeating = start(10, true) do |count|
      counts << count
      T.stop(repeating) if count == 3
    end
    chained = []
    start(10, false) { start(10, false) { |count| chained << count } }
    pump_until { chained.any? && counts.size >= 3 }
    TestHost.pump(100)
    assert_equal [1], chained
    assert_equal [1, 2, 3], counts
  end

  # Once a one-shot timer has fired, Windows may give its id to a timer that its block starts: that timer
  # must outlive the clean-up of the one-shot timer. Windows counts ids round, so the block starts and
  # stops timers until it gets its own id again.
  def test_a_timer_started_under_the_id_of_the_one_shot_timer_that_runs_the_block
    reused = nil
    searched = false
    fired = []
    own = start(10, false) do
      40_000.times do
        id = T.start(10, false) { |count| fired << count }
        break reused = id if id == own
        T.stop(id)
      end
      searched = true
    end
    pump_until { searched }
    skip "Windows did not give the id out again" unless reused
    @started << reused
    pump_until { fired.any? }
    assert_equal [1], fired
    refute T.stop(reused)
  end

  def test_a_raising_block_is_reported_and_keeps_its_timer
    calls = 0
    output, = capture_io do
      start(10, true) do
        calls += 1
        raise "tick #{calls} failed"
      end
      pump_until { calls >= 2 }
    end
    lines = output.lines.map(&:chomp)
    assert_equal ["tick 1 failed", "tick 2 failed"], lines.values_at(0, 2)
    assert_match(/timer_test\.rb:\d+/, lines[1])
  end

  # A plug-in's GC.compact (or GC.auto_compact) while timers run moves every object that can move: the
  # blocks must still be there when the timers fire.
  def test_blocks_survive_a_heap_compaction
    ticks = []
    once = []
    start(10, true) { |count| ticks << count }
    start(10, false) { |count| once << count }
    compact_heap
    pump_until { ticks.size >= 2 && once.any? }
    assert_equal [1, 2], ticks.first(2)
    assert_equal [1], once
  end

  # The blocks are held by nothing but the library once start has returned.
  def test_procedures_stay_alive_under_gc_stress
    log = []
    output = nil
    GC.stress = true
    begin
      start(10, false) { |count| log << "once #{count}" }
      start(10, true) { |count| log << "again #{count}" }
      start(20, false) do
        log << "raised"
        raise ArgumentError, "from a stressed block"
      end
      output, = capture_io { pump_until { ["once 1", "again 3", "raised"].all? { |entry| log.include?(entry) } } }
    ensure
      GC.stress = false
    end
    assert_equal ["again 1", "again 2", "again 3"], log.grep(/again/).first(3)
    assert_equal ["once 1"], log.grep(/once/)
    assert_match(/from a stressed block/, output)
  end
end
