# The API reference (docs/api) against the library itself: every method of the ORVEN tree, found by
# reflection, has an entry, every entry names a method, and the parameters of an entry match the arity
# the method is registered with.
require_relative "test_helper"
require_relative "../sweep/runner" # Sweep.method_names: the tree by reflection
require_relative "../reference/stubs"
OrvenTest.boot

class ApiReferenceTest < Minitest::Test
  ARGUMENTS_MORE_THAN_ANY = 30

  def self.documented
    @documented ||= Reference.stub_files.flat_map { |file| Reference.entries(file) }
  end

  # Full names of the registered methods: module functions and instance methods (`new` is documented by
  # `initialize`).
  def self.registered
    @registered ||= Sweep.method_names.reject { |name| name.end_with?(".new") }
  end

  def documented_names
    self.class.documented.map(&:full_name)
  end

  def test_every_method_has_an_entry
    missing = self.class.registered - documented_names
    assert_empty missing, "methods without an entry in docs/api"
  end

  def test_every_entry_names_a_method
    unknown = self.class.documented.reject { |entry| self.class.registered.include?(entry.full_name) }
    assert_empty unknown.map { |entry| "#{entry.where}: #{entry.full_name}" }, "entries of no method"
  end

  def test_no_method_has_two_entries
    twice = self.class.documented.group_by(&:full_name).select { |_, entries| entries.size > 1 }
    assert_empty twice.map { |name, entries| "#{name}: #{entries.map(&:where).join(', ')}" }
  end

  def test_parameters_match_the_arity
    wrong = self.class.documented.filter_map do |entry|
      next unless self.class.registered.include?(entry.full_name)

      expected = accepted_counts(entry)
      shown = entry.rest ? "#{entry.required}.." : "#{entry.required}..#{entry.required + entry.optional}"
      documented = [entry.required, entry.rest ? nil : entry.required + entry.optional]
      "#{entry.where}: #{entry.full_name} takes #{expected.join('..')}, the entry #{shown}" unless
        documented == expected && (!entry.rest || entry.optional.zero?)
    end
    assert_empty wrong
  end

  # The observers page names every callback the library calls, and no other.
  def test_the_observers_page_names_every_callback
    header = File.read(File.expand_path("../../src/host/callback_names.hpp", __dir__))
    called = header.scan(/X\((sw[op]_\w+)\)/).flatten.uniq
    page = File.read(File.join(Reference::DOCS, "observers.md"))
    named = page.scan(/`(sw[op]_\w+)`/).flatten.uniq
    assert_equal 75, called.size, "the callback names of src/host/callback_names.hpp"
    assert_empty called - named, "callbacks missing from docs/api/observers.md"
    assert_empty named - called, "names on docs/api/observers.md that the library never calls"
  end

  # [fewest, most] arguments the method takes (most nil when unbounded): a fixed arity is the
  # interpreter's; a variable one shows in the library's own count check, which comes before anything
  # else: too many arguments name both bounds, too few name the lower bound of a method without an upper
  # one, and a method that raises neither takes any number.
  def accepted_counts(entry)
    receiver, method = receiver_and_method(entry)
    return [method.arity, method.arity] if method.arity >= 0

    count_error(receiver, entry.name, ARGUMENTS_MORE_THAN_ANY) || count_error(receiver, entry.name, 0) || [0, nil]
  end

  def count_error(receiver, name, count)
    receiver.__send__(name, *Array.new(count))
    nil
  rescue ArgumentError => e
    case e.message
    when /\AWrong number of arguments! Expected (\d+)\.\.(\d+) arguments\.\z/ then [$1.to_i, $2.to_i]
    when /\AWrong number of arguments! Expected at least (\d+) arguments\.\z/ then [$1.to_i, nil]
    end
  rescue StandardError
    nil
  end

  def receiver_and_method(entry)
    owner = Object.const_get(entry.owner)
    return [owner, owner.method(entry.name)] if entry.separator == "."

    [owner.allocate, owner.instance_method(entry.name)]
  end
end
