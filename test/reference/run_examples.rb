# Runs the examples of one file of the API reference, in order, on a host booted for them, and reports
# every check that did not hold and every example that raised. Each example gets a fresh binding and a
# fresh model; what else it changes (observers, windows) it undoes itself.
#
# Usage: ruby -I <extension dir> test/reference/run_examples.rb <stub or page> <host version>
# Exits 0 when all the examples of that host version hold.
require "test_host"
require_relative "stubs"
require_relative "example_code"

file, version = ARGV
version = Integer(version)
TestHost.boot(version: version)
require "orvenlib27_win64"

# Each example's own binding: `self` is the main object, as for a plug-in's top-level code.
def fresh_binding
  binding
end

def __reference_check__(row, code, expected, value)
  return if Reference::ExampleCode.matches?(value, expected)

  $reference_mismatches << Reference::Mismatch.new(row, code, expected, Reference::ExampleCode.shown(value))
end

failures = []
examples = Reference.examples(file).select { |example| example.host_version == version }
examples.each do |example|
  HostStandIn.reset_model
  $reference_mismatches = []
  begin
    code = Reference::ExampleCode.rewrite(example.code)
    eval(code, fresh_binding, example.file, example.line) # rubocop:disable Security/Eval
  rescue Exception => e # rubocop:disable Lint/RescueException
    place = e.backtrace.to_a.find { |frame| frame.start_with?(example.file) } || example.where
    failures << "#{example.where}: the example raised #{e.class}: #{e.message}\n    at #{place}"
  end
  $reference_mismatches.each do |miss|
    failures << "#{example.file}:#{example.line + miss.line}: #{miss.code}\n    " \
                "gave #{miss.actual}\n    the example says #{miss.expected}"
  end
end

puts "#{examples.size} examples on host #{version}, #{failures.size} failures"
failures.each { |failure| puts failure }
exit(failures.empty? ? 0 : 1)
