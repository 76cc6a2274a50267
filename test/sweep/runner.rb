# The parent side of the hostile sweep: finds every method of the ORVEN tree by reflection and has a
# child process (child.rb) call them, watching for a crash, a sanitizer report, a hang or a broken
# process. After a crash or a hang the method goes on from the call after it.
require_relative "../ruby/test_helper" # OrvenTest.ruby_command
require_relative "plan"

module Sweep
  # One failed call or process: where it happened and what the child printed last.
  Failure = Struct.new(:method_name, :call, :what, :output) do
    def to_s
      "#{call || method_name}: #{what}\n#{output.map { |line| "    #{line}" }.join("\n")}"
    end
  end

  SANITIZER_REPORT = /ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: UndefinedBehaviorSanitizer/.freeze
  FAILURES_PER_METHOD = 3
  OUTPUT_LINES = 40

  # "Module.name" for module functions and for `new` of classes, "Class#name" for instance methods
  # (private ones too: `initialize` and `initialize_copy` are called with hostile arguments directly).
  def self.method_names(scope = ORVEN)
    names = scope.singleton_methods(false).sort.map { |name| "#{scope}.#{name}" }
    if scope.is_a?(Class)
      names << "#{scope}.new"
      own = scope.public_instance_methods(false) + scope.private_instance_methods(false)
      names += own.sort.map { |name| "#{scope}##{name}" }
    end
    nested = scope.constants.sort.map { |name| scope.const_get(name) }.grep(Module)
    names + nested.flat_map { |inner| method_names(inner) }
  end

  class Runner
    attr_reader :failures, :notes

    # `share`: 1 runs the whole table, n about one call in n. `call_seconds`: the bound on one call
    # (and on the child's boot).
    def initialize(share:, call_seconds:)
      @share = share
      @call_seconds = call_seconds
      @failures = []
      @notes = []
      @child = nil
      @dropped = []
      @mode_failures = Hash.new(0)
    end

    # Sweeps each method; each failure is also printed as it is found.
    def run(names)
      names.each { |name| sweep(name) }
      self
    ensure
      stop_child
    end

    private

    def sweep(name)
      first = 0
      skip = []
      failed = Hash.new(0) # by mode
      loop do
        outcome = run_command(name, first, skip)
        if outcome[:no_lists]
          @notes << "#{name}: no list of plausible arguments accepted; hostile values fill every position"
        end
        return if outcome[:finished]

        unless outcome[:index]
          record(Failure.new(name, nil, outcome[:what], outcome[:output]))
          return
        end
        if outcome[:ended]
          @notes << "#{outcome[:label]} ended its process (status 0); the sweep went on in a new one"
        else
          record(Failure.new(name, outcome[:label], outcome[:what], outcome[:output]))
          failed[mode_of(outcome[:label])] += 1
          drop_mode_after(outcome[:label])
        end
        skip += [outcome[:index]]
        first = outcome[:index] + 1
        counted = failed.reject { |mode, _| @dropped.include?(mode) }.values.sum
        next unless counted >= FAILURES_PER_METHOD || skip.size > FAILURES_PER_METHOD * 4

        @notes << "#{name}: the calls after #{outcome[:label]} were left out after #{skip.size} stops"
        return
      end
    end

    # A way of calling that keeps failing (in a Fiber, say) is left out for the rest of the run once it
    # has failed FAILURES_PER_METHOD times, so the other ways still reach every method.
    def drop_mode_after(label)
      mode = mode_of(label)
      return unless mode && mode != "plain" && !@dropped.include?(mode)

      @mode_failures[mode] += 1
      return if @mode_failures[mode] < FAILURES_PER_METHOD

      @dropped << mode
      @notes << "calls in mode #{mode} left out after #{label}: it failed #{FAILURES_PER_METHOD} times"
    end

    def mode_of(label)
      label.to_s[/\[(\w+)\]\z/, 1]
    end

    def record(failure)
      @failures << failure
      warn "SWEEP FAILURE #{failure}"
    end

    def child_command
      OrvenTest.ruby_command + [File.join(__dir__, "child.rb")]
    end

    def start_child
      input, to_child = IO.pipe
      from_child, output = IO.pipe
      pid = Process.spawn(*child_command, in: input, out: output, err: output)
      input.close
      output.close
      to_child.sync = true
      @child = { pid: pid, input: to_child, output: from_child, pending: +"" }
      state = new_state
      ready = read_until(state) { |line| line == "#{Plan::MARK} ready" }
      return if ready == :matched

      failure = judge(state, ready == :silent, ended_status(ready))
      raise "the sweep's child did not start: #{failure[:what]}\n#{failure[:output].join("\n")}"
    end

    def stop_child
      return unless @child

      @child[:input].close unless @child[:input].closed?
      Process.kill(:KILL, @child[:pid]) if Process.waitpid(@child[:pid], Process::WNOHANG).nil? && !child_exits
      @child[:output].close
      @child = nil
    rescue Errno::ECHILD, Errno::ESRCH
      @child = nil
    end

    def child_exits
      20.times do
        return true if Process.waitpid(@child[:pid], Process::WNOHANG)

        sleep 0.05
      end
      false
    end

    def new_state
      { index: nil, label: nil, output: [], finished: false, broken: nil, pid: nil, ended: nil }
    end

    # Runs one command and answers what became of it: finished, or where and how it stopped.
    def run_command(name, first, skip)
      start_child unless @child
      list = ->(items) { items.empty? ? "-" : items.join(",") }
      @child[:input].puts([@share, first, list.call(skip), list.call(@dropped), name].join(" "))
      state = new_state
      read = read_until(state) { |line| line.start_with?("#{Plan::MARK} ended ") }
      hung = read == :silent
      if hung
        Process.kill(:KILL, state[:pid] || @child[:pid])
        read = read_until(state) { |line| line.start_with?("#{Plan::MARK} ended ") }
      end
      status = ended_status(read)
      state[:ended] ||= status
      judge(state, hung, state[:ended])
    end

    # The child's own status when it ended, as the ended line gives it for a fork.
    def ended_status(read)
      return nil unless read == :eof

      _, status = Process.wait2(@child[:pid])
      @child[:output].close
      @child = nil
      status.signaled? ? "signal #{Signal.signame(status.termsig)}" : status.exitstatus.to_s
    end

    # Reads the child's lines into `state` until the block matches one (:matched), the child closes its
    # output (:eof) or no line comes within the bound (:silent).
    def read_until(state)
      loop do
        while (newline = @child[:pending].index("\n"))
          line = @child[:pending].slice!(0..newline).chomp.delete_suffix("\r").scrub
          take_line(line, state)
          return :matched if yield(line)
        end
        return :silent unless IO.select([@child[:output]], nil, nil, @call_seconds)

        @child[:pending] << @child[:output].readpartial(65_536)
      end
    rescue EOFError
      take_line(@child[:pending].scrub, state) unless @child[:pending].empty?
      :eof
    end

    def take_line(line, state)
      case line
      when /\A#{Plan::MARK} call (\d+) (.*)\z/o
        state.update(index: Regexp.last_match(1).to_i, label: Regexp.last_match(2))
        state[:output] = []
      when /\A#{Plan::MARK} broken \d+ (.*)\z/o then state[:broken] = Regexp.last_match(1)
      when /\A#{Plan::MARK} pid (\d+)\z/o then state[:pid] = Regexp.last_match(1).to_i
      when /\A#{Plan::MARK} ended (.*)\z/o then state[:ended] = Regexp.last_match(1)
      when "#{Plan::MARK} finished" then state.update(finished: true, output: [])
      when /\A#{Plan::MARK} arguments [1-9]\d*\.\.\d+, 0 accepted lists\z/o then state[:no_lists] = true
      when /\A#{Plan::MARK} (method|arguments) /o then nil
      else
        state[:output] << line
        state[:output].shift if state[:output].size > OUTPUT_LINES * 4
      end
    end

    # `ended`: "0", another exit status, "signal NAME", or nil when the child's state is not known.
    def judge(state, hung, ended)
      report = state[:output].index { |line| line =~ SANITIZER_REPORT }
      output = report ? state[:output][report, OUTPUT_LINES] : state[:output].last(OUTPUT_LINES)
      what =
        if hung then "did not return within #{@call_seconds} s"
        elsif state[:broken] then "returned but left the process broken: #{state[:broken]}"
        elsif report then "sanitizer report (#{describe(ended)})"
        elsif ended.to_s.start_with?("signal") then "crashed (#{ended})"
        elsif ended != "0" then "ended its process (#{describe(ended)})"
        end
      return { finished: true, no_lists: state[:no_lists] } if state[:finished] && what.nil?

      { finished: false, no_lists: state[:no_lists], index: state[:finished] ? nil : state[:index], label: state[:label],
        what: what || "ended its process", output: output, ended: what.nil? }
    end

    def describe(ended)
      ended.to_s.start_with?("signal") ? ended : "exit status #{ended || 'unknown'}"
    end
  end
end
