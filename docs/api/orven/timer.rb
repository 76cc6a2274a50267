# frozen_string_literal: true

module ORVEN
  # Runs a Ruby block after a delay, once or at every period, from the host's message loop.
  #
  # **The block runs between the host's events, never in the middle of your code**: a timer that comes
  # due while Ruby code runs waits until that code returns to the host. Windows fires a timer at its
  # period or later (its resolution is about 10 to 16 milliseconds), never sooner. An exception raised
  # by the block is printed (its message and the first line of its backtrace) and does not stop the
  # host; a repeating timer goes on firing.
  #
  # Start timers on the host's main Ruby thread: a timer started from another Ruby thread belongs to
  # that thread's message queue, which nobody reads, and never fires.
  #
  # The examples let time pass with `TestHost.pump(ms)`, which runs the host's message loop; in the host
  # it runs by itself once your code returns.
  #
  # @example Once, after 100 ms
  #   fired = []
  #   id = ORVEN::Timer.start(100, false) { |count, time| fired << count } # => Integer
  #   TestHost.pump(150)    # the host runs on
  #   fired                 # => [1]
  #   ORVEN::Timer.stop(id) # => false
  module Timer
    # Starts a timer that calls the block after `elapse` milliseconds, once or at every period.
    #
    # The block gets the number of times the timer has fired (1 the first time) and Windows' time stamp
    # of the firing (milliseconds since the system started, as `GetTickCount`). The library holds the
    # block until the timer ends, so it may refer to anything; a one-shot timer ends after its block
    # returns, a repeating one when {stop} is called, also from within its own block.
    #
    # @param elapse [Integer] the period in milliseconds, unsigned 32-bit; Windows raises a shorter one
    #   to its own minimum.
    # @param repeat [Object] truthy to fire at every period until stopped, falsy to fire once.
    # @yieldparam count [Integer] how often the timer has fired, this time included.
    # @yieldparam time [Integer] Windows' time stamp of the firing, in milliseconds.
    # @return [Integer, nil] the timer's id, for {stop}; `nil` when Windows refuses the timer.
    # @raise [ArgumentError] "Expected a block, a timer procedure, in addition to all the parameters!"
    #   without a block (nothing is started).
    # @raise [TypeError] for a period that is no number.
    # @raise [RangeError] for a period beyond 32 bits (a negative one down to -2**31 wraps to a long
    #   period).
    # @example Three times, then it stops itself
    #   counts = []
    #   id = ORVEN::Timer.start(10, true) do |count|
    #     counts << count
    #     ORVEN::Timer.stop(id) if count == 3
    #   end
    #   TestHost.pump(100)     # the host runs on
    #   counts                 # => [1, 2, 3]
    #   ORVEN::Timer.stop(id)  # => false
    # @example
    #   ORVEN::Timer.start(10, true) # => raises ArgumentError: Expected a block, a timer procedure, in addition to all the parameters!
    def self.start(elapse, repeat); end

    # Stops a timer that {start} started.
    #
    # A firing already on its way is dropped. Calling it from the timer's own block is allowed.
    #
    # @param id [Integer] the timer's id, unsigned 64-bit.
    # @return [Boolean] `true` when the timer was running; `false` for an id that is not (a one-shot
    #   timer that has fired, a timer stopped already, any other number).
    # @raise [TypeError] for an id that is no number.
    # @example
    #   id = ORVEN::Timer.start(1000, true) { puts "tick" }
    #   ORVEN::Timer.stop(id) # => true
    #   ORVEN::Timer.stop(id) # => false
    def self.stop(id); end
  end
end
