# frozen_string_literal: true

module Geom
  # An axis-aligned box grown by the points and boxes added to it. An empty box
  # reports the host's sentinel corners: min far above every point, max far below.
  class BoundingBox
    Coords = HostStandIn::Coords
    private_constant :Coords

    FAR = 1e30
    private_constant :FAR

    def initialize
      clear
    end

    def initialize_copy(source)
      super
      @min = @min&.dup
      @max = @max&.dup
    end

    # add(point, ...), add(box, ...), add([point, ...]); returns self.
    def add(*items)
      raise ArgumentError, "wrong number of arguments (given 0, expected 1+)" if items.empty?

      items.each { |item| add_item(item) }
      self
    end

    def clear
      @min = nil
      @max = nil
      self
    end

    def empty?
      @min.nil?
    end

    def valid?
      !empty?
    end

    def min
      Point3d.new(@min || [FAR, FAR, FAR])
    end

    def max
      Point3d.new(@max || [-FAR, -FAR, -FAR])
    end

    def center
      return Point3d.new if empty?

      Point3d.new(Coords.scale(Coords.add(@min, @max), 0.5))
    end

    # Extent along x.
    def width
      extent(0)
    end

    # Extent along y.
    def height
      extent(1)
    end

    # Extent along z.
    def depth
      extent(2)
    end

    def diagonal
      empty? ? 0.0 : Coords.distance(@min, @max)
    end

    # Corner 0 is min, corner 7 is max; bit 0 of the index picks max x, bit 1 max y, bit 2 max z.
    def corner(index)
      raise IndexError, "corner index #{HostStandIn::Check.shown(index)} out of range 0..7" unless (0..7).cover?(index)
      raise ArgumentError, "an empty bounding box has no corners" if empty?

      Point3d.new((0..2).map { |axis| index[axis] == 1 ? @max[axis] : @min[axis] })
    end

    def contains?(item)
      return false if empty?

      if item.is_a?(BoundingBox)
        return false if item.empty?

        return contains?(item.min) && contains?(item.max)
      end
      point = Coords.read(item)
      slack = HostStandIn::TOLERANCE
      (0..2).all? { |axis| point[axis] >= @min[axis] - slack && point[axis] <= @max[axis] + slack }
    end

    def inspect
      return "#<Geom::BoundingBox empty>" if empty?

      "#<Geom::BoundingBox #{min.inspect}..#{max.inspect}>"
    end

    private

    def extent(axis)
      empty? ? 0.0 : @max[axis] - @min[axis]
    end

    def add_item(item)
      if item.is_a?(BoundingBox)
        return if item.empty?

        include_point(item.min.to_a)
        include_point(item.max.to_a)
      elsif Coords.point_like?(item)
        include_point(Coords.read(item))
      elsif item.is_a?(Array)
        item.each { |entry| add_item(entry) }
      else
        raise HostStandIn::Check.wrong_type(item, "a point or Geom::BoundingBox")
      end
    end

    def include_point(point)
      if empty?
        @min = point.dup
        @max = point.dup
      else
        @min = @min.each_with_index.map { |c, i| [c, point[i]].min }
        @max = @max.each_with_index.map { |c, i| [c, point[i]].max }
      end
    end
  end
end
