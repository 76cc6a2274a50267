# The literal text writer (ORVEN.inspect_element) side by side with the interpreter's inspect and
# JSON.generate, and the literal reader side by side with eval and JSON.parse, on the same data: a list
# of records of numbers, strings, symbols, booleans and nil. Also ORVEN::Keyboard.get_key_code side by
# side with a Ruby Hash lookup after downcase. Not a test: it prints times and ratios. A Ruby built without
# JSON (the Windows Rubies the tests run under Wine) leaves its candidates out.
#
#   ruby -I build/ruby bench/literal_bench.rb
require_relative "bench_helper"
begin
  require "json"
rescue LoadError
  nil
end
require "test_host"
TestHost.boot(version: 17)
require "orvenlib27_win64"

module LiteralBench
  module_function

  def records
    Array.new(200) do |i|
      { "name" => "item #{i}", :id => i, "position" => [1.5 * i, 2.25, -3.0 / (i + 1)], "tags" => %w[a b],
        "visible" => i.even?, "note" => nil, "size" => 10**12 + i }
    end
  end

  KEY_NAMES = %w[Ctrl Shift a F5 Escape PageDown numpad5 Left oem_plus Tab].freeze

  def run
    data = records
    literal = ORVEN.inspect_element(data)
    ruby_text = data.inspect
    json = JSON.generate(data) if defined?(JSON)
    table = ORVEN::Keyboard.get_virtual_key_codes2.merge(ORVEN::Keyboard.get_virtual_key_codes)
    comparisons = [
      ["writer", { "ORVEN.inspect_element" => -> { ORVEN.inspect_element(data) },
                   "inspect" => -> { data.inspect }, "JSON.generate" => json && -> { JSON.generate(data) } }],
      ["reader", { "literal reader" => -> { TestHost::Bridge.read_literal(literal) },
                   "eval" => -> { eval(ruby_text) }, "JSON.parse" => json && -> { JSON.parse(json) } }], # rubocop:disable Security/Eval
      ["get_key_code, 10 names", { "ORVEN::Keyboard.get_key_code" => -> { KEY_NAMES.each { |n| ORVEN::Keyboard.get_key_code(n) } },
                                   "Hash lookup after downcase" => -> { KEY_NAMES.each { |n| table[n.downcase] } } }],
    ]
    comparisons.flat_map do |measure, candidates|
      results = Bench.compare(candidates.compact)
      Bench.report(measure, results)
      results.keys.drop(1).map { |b| Bench.summary_row("#{measure}: #{results.keys.first} vs #{b}", results, b) }
    end
  end
end

LiteralBench.run if $PROGRAM_NAME == __FILE__
