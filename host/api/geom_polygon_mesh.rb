# frozen_string_literal: true

module Geom
  # Points and the polygons that join them, both numbered from 1. Adding a
  # point that lies within the host's tolerance of one already held gives that
  # point's index instead of a new one. A negative index in a polygon marks the
  # edge that starts at that point as hidden.
  class PolygonMesh
    Coords = HostStandIn::Coords
    private_constant :Coords

    # The capacities are hints for the host's storage; they must be counts.
    def initialize(point_capacity = 0, polygon_capacity = 0)
      [point_capacity, polygon_capacity].each do |hint|
        raise TypeError, "capacity must be an Integer, not #{hint.class}" unless hint.is_a?(Integer)
        raise ArgumentError, "capacity must not be negative" if hint.negative?
      end
      @points = []
      @polygons = []
      @grid = HostStandIn::PointGrid.new
    end

    def initialize_copy(source)
      super
      @points = source.points.map(&:to_a)
      @polygons = source.polygons
      rebuild_grid
    end

    # The index of the point, new or merged with an equal one.
    def add_point(point)
      coords = Coords.read(point)
      @grid.find(coords) || append_point(coords)
    end

    # The index of a held point equal to the given one, or 0.
    def point_index(point)
      @grid.find(Coords.read(point)) || 0
    end

    # add_polygon(point, point, point, ...), add_polygon(index, index, index, ...)
    # or add_polygon([points or indices]); returns the new polygon's index.
    def add_polygon(*args)
      items = args.length == 1 && args[0].is_a?(Array) && !Coords.point_like?(args[0]) ? args[0] : args
      raise ArgumentError, "a polygon needs at least 3 points, got #{items.length}" if items.length < 3

      items.each { |item| check_polygon_item(item) }
      @polygons << items.map { |item| item.is_a?(Integer) ? item : add_point(item) }
      @polygons.length
    end

    def count_points
      @points.length
    end

    def count_polygons
      @polygons.length
    end

    def point_at(index)
      position = slot(index, @points.length)
      position && Point3d.new(@points[position])
    end

    def set_point(index, point)
      position = slot(index, @points.length)
      raise IndexError, "point index #{index} out of range 1..#{@points.length}" unless position

      coords = Coords.read(point)
      @grid.delete(@points[position], index)
      @points[position] = coords
      @grid.insert(coords, index)
      self
    end

    def points
      @points.map { |coords| Point3d.new(coords) }
    end

    # The polygon's point indices (negative for hidden edges), or nil.
    def polygon_at(index)
      position = slot(index, @polygons.length)
      position && @polygons[position].dup
    end

    def polygon_points_at(index)
      polygon = polygon_at(index)
      polygon && polygon.map { |point_index| Point3d.new(@points[point_index.abs - 1]) }
    end

    def polygons
      @polygons.map(&:dup)
    end

    def inspect
      format("#<Geom::PolygonMesh:0x%016x>", object_id)
    end
    alias to_s inspect

    def transform!(transformation)
      matrix = Coords.transformation(transformation)
      @points = @points.map { |coords| (matrix * Point3d.new(coords)).to_a }
      rebuild_grid
      self
    end

    private

    # The 0-based position of a 1-based index, or nil when it is out of range.
    def slot(index, count)
      raise TypeError, "index must be an Integer, not #{index.class}" unless index.is_a?(Integer)

      (1..count).cover?(index) ? index - 1 : nil
    end

    def append_point(coords)
      @points << coords
      @grid.insert(coords, @points.length)
    end

    def check_polygon_item(item)
      if item.is_a?(Integer)
        return if item != 0 && item.abs <= @points.length

        raise IndexError, "point index #{item} out of range 1..#{@points.length} (negative for a hidden edge)"
      end
      Coords.read(item)
    end

    def rebuild_grid
      @grid.clear
      @points.each_with_index { |coords, i| @grid.insert(coords, i + 1) }
    end
  end
end
