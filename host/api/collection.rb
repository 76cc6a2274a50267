# frozen_string_literal: true

module HostStandIn
  # The indexable, enumerable side of the host's collections (entities,
  # definitions, materials, layers, styles, pages). The including class keeps
  # its members in @members, oldest first.
  module Collection
    include Enumerable

    def length
      @members.length
    end
    alias size length

    # Without arguments or block the number of members, as the host answers it.
    def count(*args, &block)
      args.empty? && block.nil? ? length : super
    end

    def empty?
      @members.empty?
    end

    def at(index)
      raise TypeError, "index must be an Integer, not #{index.class}" unless index.is_a?(Integer)

      @members[index]
    end

    def [](index)
      at(index)
    end

    # The members, oldest first, in a new Array.
    def to_a
      @members.dup
    end

    # Walks a snapshot, so the block may add or erase members.
    def each(&block)
      return enum_for(:each) { length } unless block

      @members.dup.each(&block)
      self
    end
  end

  # A collection whose members have unique names: `[]` also takes a name.
  module NamedCollection
    include Collection

    def [](key)
      key.is_a?(String) ? @members.find { |member| member.name == key } : at(key)
    end

    # The name itself when no member has it, else the name followed by the
    # collection's number separator and the first free number.
    def unique_name(base)
      Check.string(base, "name")
      return base.dup unless self[base]

      numbered_name(base)
    end

    private

    # The value when it is a member of the given class, else ArgumentError.
    def own!(value, klass, what)
      return value if value.is_a?(klass) && @members.include?(value)

      raise ArgumentError, "the #{what} is not in this model"
    end

    def numbered_name(base)
      number = 1
      number += 1 while self["#{base}#{name_separator}#{number}"]
      "#{base}#{name_separator}#{number}"
    end

    def name_separator
      ""
    end
  end
end
