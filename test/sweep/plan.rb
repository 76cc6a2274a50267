# The calls that the hostile sweep makes on one method, in a fixed order, and the checks after each.
#
# The order is the same in every process for the same library, so a call is named by its index: the
# parent restarts a crashed child from the index after the crash. Calls that look for argument lists
# the method accepts (the probes) always run; the hostile calls run for a deterministic share of the
# table (a call runs when the FNV-1a hash of its label is a multiple of the share).
require_relative "values"

module Sweep
  class Plan
    MARK = "@@sweep"
    MAX_POSITIONS = 6
    PROBES = 400
    WRONG_COUNTS = [0, 30].freeze
    # Under AddressSanitizer the calls run plainly only. The interpreter switches fiber stacks without
    # telling the sanitizer, so it cannot clear the stack poison of frames that a C++ or Ruby exception
    # leaves on a fiber stack, and then reports its own next look at that stack.
    MODES = (ENV.fetch("LD_PRELOAD", "").include?("libasan") ? %w[plain] : %w[plain fiber enumerator]).freeze

    # A call broke the process without crashing it.
    class Broken < StandardError; end

    def self.fnv1a(text)
      text.each_byte.inject(0x811c9dc5) { |hash, byte| ((hash ^ byte) * 0x01000193) & 0xffffffff }
    end

    def initialize(name, share)
      @name = name
      @share = share
      owner, @separator, @method_name = name.rpartition(/[.#]/)
      @owner = owner.split("::").inject(Object) { |scope, part| scope.const_get(part) }
      @index = 0
      @count = 0
      @plausible = Values::PLAUSIBLE.to_a
    end

    # `first`, `skip`: where to begin and which calls to leave out (the parent resumes a method after a
    # crash from the call that follows it); `dropped`: modes whose calls are left out.
    def run(first, skip, dropped)
      @first = first
      @skip = skip
      @dropped = dropped
      puts "#{MARK} method #{@name}"
      HostStandIn.reset_model
      receivers = find_receivers
      # A working instance of the class is a plausible argument to its own methods (initialize_copy).
      @plausible += [["#{@owner} instance", receivers.first.last]] if receivers.size > 1
      lo, hi = argument_range(receivers.first.last)
      bases = find_bases(receivers.first.last, lo, hi)
      puts "#{MARK} arguments #{lo}..#{hi}, #{bases.size} accepted lists" if @first.zero?
      hostile_calls(receivers, lo, hi, bases)
      GC.start
      GC.verify_internal_consistency if GC.respond_to?(:verify_internal_consistency)
    end

    private

    # Labels and builders of the receivers: the module itself, or for instance methods a new working
    # instance (made with the first argument list that `new` takes) and one made with `allocate`.
    def find_receivers
      return [["", -> { @owner }]] unless @separator == "#"

      found = nil
      each_candidate_list(0, 3) do |label, builders|
        ok, = probe("#{@owner}.new(#{label})") { @owner.new(*builders.map(&:call)) }
        found = builders if ok
        ok
      end
      receivers = [["allocated ", -> { @owner.allocate }]]
      receivers.unshift(["", -> { @owner.new(*found.map(&:call)) }]) if found
      receivers
    end

    # A fixed arity is the interpreter's; a variable one is read from the library's own message.
    def argument_range(receiver)
      arity = target_method(receiver.call).arity
      return [arity, arity] if arity >= 0

      lo = -arity - 1
      _, error = probe("#{@name} with #{WRONG_COUNTS.last} arguments") do
        invoke(receiver.call, Array.new(WRONG_COUNTS.last))
      end
      case error.is_a?(ArgumentError) && error.message
      when /Expected (\d+)\.\.(\d+)/ then [Regexp.last_match(1).to_i, Regexp.last_match(2).to_i]
      when /at least (\d+)/ then [Regexp.last_match(1).to_i, Regexp.last_match(1).to_i + 3]
      else [lo, lo + 3]
      end
    end

    def target_method(receiver)
      @separator == "#" ? @owner.instance_method(@method_name).bind(receiver) : receiver.method(@method_name)
    end

    # Argument lists of plausible values that the method takes without raising: for the fewest and the
    # most arguments it takes, the first list found (the same value everywhere, then one value changed).
    def find_bases(receiver, lo, hi)
      [lo, [hi, MAX_POSITIONS].min].uniq.filter_map do |count|
        next [] if count.zero?

        found = nil
        each_candidate_list(count, count) do |label, builders|
          ok, = probe("#{@name}(#{label})") { invoke(receiver.call, builders.map(&:call)) }
          found = builders if ok
          ok
        end
        found
      end.uniq
    end

    # Yields [label, builders] for lists of `lo`..`hi` plausible values until the block answers true,
    # at most PROBES lists for each count (a method with side effects on the model makes each costly).
    def each_candidate_list(lo, hi, &block)
      (lo..hi).each do |count|
        candidate_lists(count).first(PROBES).each do |labels, builders|
          return if block.call(labels.join(", "), builders)
        end
      end
    end

    # The same value everywhere, then lists with one value changed.
    def candidate_lists(count)
      return [[[], []]] if count.zero?

      plausible = @plausible
      uniform = plausible.map { |label, builder| [[label] * count, [builder] * count] }
      return uniform if count < 2

      uniform + plausible.product((0...count).to_a, plausible).map do |(start_label, start), position, (label, builder)|
        labels = [start_label] * count
        builders = [start] * count
        labels[position] = label
        builders[position] = builder
        [labels, builders]
      end
    end

    def hostile_calls(receivers, lo, hi, bases)
      receivers.each do |receiver_label, receiver|
        (WRONG_COUNTS + [lo - 1, hi + 1]).uniq.reject { |count| count.negative? || (lo..hi).cover?(count) }
                                          .each do |count|
          each_mode("#{receiver_label}#{@name} with #{count} nil arguments") do
            invoke(receiver.call, Array.new(count))
          end
        end
        Values::HOSTILE.each do |label, builder|
          (([lo, 1].max)..[hi, MAX_POSITIONS].min).each do |count|
            each_mode("#{receiver_label}#{@name}(#{([label] * count).join(', ')})") do
              invoke(receiver.call, Array.new(count) { builder.call })
            end
          end
          bases.each do |base|
            base.each_index do |position|
              labels = base.map { "plausible" }
              labels[position] = label
              each_mode("#{receiver_label}#{@name}(#{labels.join(', ')})") do
                args = base.map(&:call)
                args[position] = builder.call
                invoke(receiver.call, args)
              end
            end
          end
        end
        block_calls(receiver_label, receiver, bases)
      end
    end

    # Blocks that leave by raising, throwing and breaking: each leaves the native frames by a jump.
    def block_calls(receiver_label, receiver, bases)
      lists = bases.empty? ? [[]] : bases
      { "raises" => -> { raise "hostile block" }, "throws" => -> { throw :sweep_throw, :block },
        "breaks" => :break }.each do |label, action|
        lists.each do |base|
          each_mode("#{receiver_label}#{@name}(#{base.map { 'plausible' }.join(', ')}) with a block that #{label}") do
            args = base.map(&:call)
            target = target_method(receiver.call)
            if action == :break
              target.call(*args) { |*_| break :broke }
            else
              target.call(*args) { |*_| action.call }
            end
          end
        end
      end
    end

    def invoke(receiver, args)
      target_method(receiver).call(*args)
    end

    def each_mode(label, &call)
      MODES.each do |mode|
        full = "#{label} [#{mode}]"
        next unless (Plan.fnv1a(full) % @share).zero?

        numbered(full, dropped: @dropped.include?(mode)) { in_mode(mode, &call) }
      end
    end

    def in_mode(mode, &call)
      case mode
      when "plain" then call.call
      when "fiber" then Fiber.new(&call).resume
      when "enumerator" then Enumerator.new { |yielder| yielder << call.call }.next
      end
    end

    # A probe: a numbered call whose outcome decides what comes next. Answers [true, result] or
    # [false, exception].
    def probe(label, &call)
      outcome = [false, nil]
      numbered(label, probe: true) do
        outcome = [true, call.call]
      rescue Exception => e # rubocop:disable Lint/RescueException
        outcome = [false, e]
        raise
      end
      outcome
    end

    # Runs one call under its index, then checks the process. The parent names the calls to skip (those
    # that crashed or hung) and where to begin: probes before that run again quietly, since what they
    # find decides the calls that follow.
    def numbered(label, probe: false, dropped: false)
      index = @index
      @index += 1
      return if dropped || @skip.include?(index) || (index < @first && !probe)

      puts "#{MARK} call #{index} #{label}" if index >= @first
      result = nil
      begin
        catch(:sweep_throw) { result = yield }
      rescue Exception => e # rubocop:disable Lint/RescueException
        raise Broken, "raised a non-exception object #{e.inspect}" unless e.is_a?(Exception)
      ensure
        raise Broken, "left a non-exception object pending: #{$!.inspect}" if $! && !$!.is_a?(Exception)
      end
      check_after(result)
    rescue Broken => e
      puts "#{MARK} broken #{index} #{e.message}"
      exit!(3)
    end

    def check_after(result)
      raise Broken, "left $! set to #{$!.inspect}" if $!

      touch(result)
      raise Broken, "throw and catch no longer work" unless catch(:sweep_check) { throw :sweep_check, 1 } == 1
      raise Broken, "fibers no longer work" unless Fiber.new { 2 }.resume == 2
      raise Broken, "the library no longer answers" unless ORVEN.clamp_int(5, 0, 3) == 3

      @count += 1
      GC.start if (@count % 200).zero?
      HostStandIn.reset_model if (@count % 100).zero?
    end

    # Reads what the call returned, so a garbage value crashes here, under this call's name.
    def touch(value, depth = 0)
      value.class
      return unless depth < 2

      case value
      when Array then value.first(64).each { |element| touch(element, depth + 1) }
      when Hash then value.first(64).each { |key, element| touch(key, depth + 1) || touch(element, depth + 1) }
      end
    end
  end
end
