# Calls every method of the ORVEN tree, found by reflection, with hostile arguments (test/sweep/values.rb),
# plainly, inside a Fiber and through Enumerator#next. Any Ruby exception is a correct answer; a crash, a
# sanitizer report, a call that does not return within the bound, or a call that leaves the process
# broken fails the module's test, naming the call. The calls run in a child process, each method in a
# fork of its own where the interpreter can fork; elsewhere a crash ends the child and a new one goes on.
#
# ORVEN_SWEEP_SHARE=n runs about one hostile call in n (the same ones every time; 1 runs them all, as
# scripts/sweep.sh does); ORVEN_SWEEP_CALL_SECONDS bounds one call.
require_relative "test_helper"
require_relative "../sweep/runner"
OrvenTest.boot

class HostileSweepTest < Minitest::Test
  SHARE = Integer(ENV.fetch("ORVEN_SWEEP_SHARE", "8"))
  CALL_SECONDS = Float(ENV.fetch("ORVEN_SWEEP_CALL_SECONDS", "60"))

  Sweep.method_names.group_by { |name| name.rpartition(/[.#]/).first }.each do |owner, names|
    define_method("test_#{owner.gsub('::', '_').downcase}") do
      runner = Sweep::Runner.new(share: SHARE, call_seconds: CALL_SECONDS).run(names)
      runner.notes.each { |note| puts "note: #{note}" }
      assert_empty runner.failures.map(&:to_s), "#{runner.failures.size} failed calls of #{owner}"
    end
  end
end
