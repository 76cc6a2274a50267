# Loaded with -r in front of test files: after every return from a method of the ORVEN tree the heap is
# compacted (HeapCompaction), so that a Ruby object that the library keeps in native memory without
# pinning it moves while the library still holds its old address, and the library's next use of that
# address fails at once, instead of when a plug-in's GC.compact happens to come at the wrong moment.
#
# ORVEN_COMPACT_EVERY=n compacts after every nth return only, for files that call the library too often to
# compact after each call. ORVEN_COMPACT_SHARE=k (default 1) compacts after every kth of those: the test
# command runs that fixed share, as each compaction takes tens of milliseconds. At exit a line on standard
# error tells how many returns and compactions there were.
require_relative "heap_compaction"

module CompactAfterCalls
  EVERY = Integer(ENV.fetch("ORVEN_COMPACT_EVERY", "1")) * Integer(ENV.fetch("ORVEN_COMPACT_SHARE", "1"))

  @library_classes = {}
  @returns = 0
  @compactions = 0

  class << self
    # Whether a method defined in `owner` and called on `receiver` is one of the ORVEN tree's: an
    # instance method of one of its classes, or a module function (defined in the singleton class of its
    # module).
    def library_method?(owner, receiver)
      owner = receiver if owner.singleton_class? && receiver.is_a?(Module)
      name = owner.name
      !name.nil? && (name == "ORVEN" || name.start_with?("ORVEN::"))
    end

    def after_return(owner, receiver)
      known = @library_classes.fetch(owner) { @library_classes[owner] = library_method?(owner, receiver) }
      return unless known

      @returns += 1
      return unless (@returns % EVERY).zero?

      HeapCompaction.compact
      # The verification doubles the heap each time and a collection gives back only part of what is
      # empty: two more keep the heap, and so the cost of the next compaction, near its working size.
      2.times { GC.start }
      @compactions += 1
    end

    def summary
      "compact_after_calls: #{@compactions} compactions after #{@returns} returns from the ORVEN tree"
    end
  end

  if HeapCompaction.available?
    TracePoint.new(:c_return) { |tp| after_return(tp.defined_class, tp.self) }.enable
    at_exit { warn summary }
  else
    warn "compact_after_calls: this interpreter cannot compact its heap; nothing is compacted"
  end
end
