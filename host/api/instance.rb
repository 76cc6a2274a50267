# frozen_string_literal: true

module HostStandIn
  # What groups and component instances share: a placement of a component
  # definition's contents by a transformation.
  module Instance
    include Named

    def initialize(entities, definition, transformation)
      super(entities)
      @definition = definition
      @transformation = Geom::Transformation.new(transformation)
      @name = +""
      definition.link_instance(self)
    end

    # Stand-in internal: the definition placed. The host answers it as
    # `definition`, on groups only from major version 15 (see group.rb).
    def placed_definition
      check_valid!
      @definition
    end

    def transformation
      check_valid!
      @transformation.dup
    end

    # A Geom::Transformation or anything that Geom::Transformation.new accepts.
    def transformation=(value)
      check_valid!
      @transformation = Geom::Transformation.new(Coords.transformation(value))
    end

    def move!(value)
      self.transformation = value
      self
    end

    # Applies the transformation after the current one.
    def transform!(value)
      check_valid!
      @transformation = Coords.transformation(value) * @transformation
      self
    end

    # The box around the transformed corners of the definition's box.
    def bounds
      local = placed_definition.bounds
      box = Geom::BoundingBox.new
      return box if local.empty?

      8.times { |i| box.add(@transformation * local.corner(i)) }
      box
    end

    private

    def build_copy(entities, transformation)
      copy = entities.add_instance(@definition, transformation ? transformation * @transformation : @transformation)
      copy.name = @name
      copy
    end
  end
end
