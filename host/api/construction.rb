# frozen_string_literal: true

module Sketchup
  # A guide point.
  class ConstructionPoint < Drawingelement
    def initialize(entities, coords)
      super(entities)
      @coords = coords
    end

    def position
      check_valid!
      Geom::Point3d.new(@coords)
    end

    def bounds
      Geom::BoundingBox.new.add(position)
    end

    private

    def build_copy(entities, transformation)
      entities.add_cpoint(placed(Geom::Point3d.new(@coords), transformation))
    end
  end

  # A guide line: a segment between two points, or a line without ends through
  # a point along a direction (start and end are nil then).
  class ConstructionLine < Drawingelement
    def initialize(entities, position, direction, finite)
      super(entities)
      @position = position
      @direction = direction
      @finite = finite
    end

    def position
      check_valid!
      Geom::Point3d.new(@position)
    end

    # The unit direction from start to end.
    def direction
      check_valid!
      Geom::Vector3d.new(HostStandIn::Coords.unit(@direction))
    end

    def start
      check_valid!
      @finite ? Geom::Point3d.new(@position) : nil
    end

    def end
      check_valid!
      @finite ? Geom::Point3d.new(HostStandIn::Coords.add(@position, @direction)) : nil
    end

    # A line without ends is bounded by its point only.
    def bounds
      box = Geom::BoundingBox.new.add(position)
      box.add(self.end) if @finite
      box
    end

    private

    def build_copy(entities, transformation)
      origin = placed(position, transformation)
      return entities.add_cline(origin, placed(self.end, transformation)) if @finite

      entities.add_cline(origin, transformation ? transformation * direction : direction)
    end
  end
end
