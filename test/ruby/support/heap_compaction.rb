# Compacting the heap as thoroughly as the interpreter can. GC.verify_compaction_references moves every
# object that can move (into a heap made twice as large, toward its emptiest pages) and checks every
# reference afterwards; an interpreter without it may still have GC.compact.
module HeapCompaction
  if GC.respond_to?(:verify_compaction_references)
    def self.compact
      GC.verify_compaction_references(double_heap: true, toward: :empty)
    end
  elsif GC.respond_to?(:compact)
    def self.compact
      GC.compact
    end
  end

  def self.available?
    respond_to?(:compact)
  end
end
