# frozen_string_literal: true

module HostStandIn
  # A String name of an entity, read as a fresh copy. Classes whose names are
  # unique within a collection of the model answer that collection from
  # name_scope.
  module Named
    def name
      check_valid!
      @name.dup
    end

    def name=(text)
      check_valid!
      Check.string(text, "name")
      holder = name_scope&.[](text)
      if holder && !holder.equal?(self)
        raise ArgumentError, "a #{typename.downcase} named #{Check.shown(text)} exists"
      end

      @name = text.dup
    end

    private

    def name_scope
      nil
    end
  end
end
