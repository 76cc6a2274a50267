# frozen_string_literal: true

module HostStandIn
  # A spatial hash that finds a stored point within the host's tolerance of a
  # given one without scanning every point. Cells are as wide as the tolerance,
  # so a match always lies in the cell of the query or in one of its neighbours.
  # Polygon meshes keep their point indices in one, entity collections their
  # vertices.
  class PointGrid
    Entry = Struct.new(:coords, :value, :order)

    def initialize
      @cells = Hash.new { |hash, key| hash[key] = [] }
      @count = 0
    end

    # The value stored earliest among those within tolerance of coords, or nil.
    def find(coords)
      best = nil
      each_neighbour(coords) do |entry|
        next unless Coords.same?(entry.coords, coords)

        best = entry if best.nil? || entry.order < best.order
      end
      best&.value
    end

    def insert(coords, value)
      @count += 1
      @cells[cell_of(coords)] << Entry.new(coords.dup, value, @count)
      value
    end

    def delete(coords, value)
      key = cell_of(coords)
      return unless @cells.key?(key)

      @cells[key].reject! { |entry| entry.value.equal?(value) }
      @cells.delete(key) if @cells[key].empty?
    end

    def clear
      @cells.clear
    end

    private

    def cell_of(coords)
      coords.map { |c| (c / TOLERANCE).floor }
    end

    def each_neighbour(coords, &block)
      cx, cy, cz = cell_of(coords)
      (-1..1).each do |dx|
        (-1..1).each do |dy|
          (-1..1).each do |dz|
            entries = @cells.fetch([cx + dx, cy + dy, cz + dz], nil)
            entries&.each(&block)
          end
        end
      end
    end
  end
end
