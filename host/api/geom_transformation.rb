# frozen_string_literal: true

module Geom
  # A 4x4 matrix in the host's element order, the order of `to_a` and of `new`
  # with sixteen numbers: elements 0-2 the x axis, 4-6 the y axis, 8-10 the z
  # axis, 12-14 the origin (translation), 3, 7, 11 the projective terms and 15
  # the w factor that divides the whole matrix. A point (x, y, z) maps to
  # x*row0 + y*row1 + z*row2 + row3, divided by the fourth component of that sum.
  class Transformation
    Coords = HostStandIn::Coords
    private_constant :Coords

    IDENTITY = [1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0].freeze
    private_constant :IDENTITY

    # Pivots smaller than this make a matrix singular.
    SINGULAR = 1e-12
    private_constant :SINGULAR

    def self.translation(vector)
      new(Coords.read(vector))
    end

    # Turns by angle radians about the axis through point, by the right-hand rule.
    def self.rotation(point, axis, angle)
      pivot = Coords.read(point)
      k = Coords.unit(Coords.read(axis))
      raise ArgumentError, "cannot rotate about a zero length axis" unless k

      theta = Coords.real(angle, "angle")
      cos = Math.cos(theta)
      sin = Math.sin(theta)
      # Rodrigues' formula on each unit axis gives the rows.
      rows = [[1.0, 0.0, 0.0], [0.0, 1.0, 0.0], [0.0, 0.0, 1.0]].map do |e|
        turned = Coords.add(Coords.scale(e, cos), Coords.scale(Coords.cross(k, e), sin))
        Coords.add(turned, Coords.scale(k, Coords.dot(k, e) * (1.0 - cos)))
      end
      moved_pivot = rows.zip(pivot).map { |row, c| Coords.scale(row, c) }.reduce { |a, b| Coords.add(a, b) }
      from_rows(rows, Coords.sub(pivot, moved_pivot))
    end

    # scaling(s), scaling(point, s), scaling(sx, sy, sz), scaling(point, sx, sy, sz).
    # A uniform scaling keeps unit axes and sets the w factor to 1 / s, as the host does.
    def self.scaling(*args)
      point = Coords.point_like?(args.first) && args.length.even? ? Coords.read(args.shift) : [0.0, 0.0, 0.0]
      factors = args.map { |f| Coords.real(f, "scale") }
      case factors.length
      when 1 then uniform_scaling(point, factors[0])
      when 3
        rows = [[factors[0], 0.0, 0.0], [0.0, factors[1], 0.0], [0.0, 0.0, factors[2]]]
        from_rows(rows, point.each_with_index.map { |c, i| c - c * factors[i] })
      else raise ArgumentError, "expected scaling(s), scaling(sx, sy, sz) or either with a point first"
      end
    end

    # The frame with the given axes (used as given) placed at origin; the z axis
    # defaults to xaxis * yaxis.
    def self.axes(origin, xaxis, yaxis, zaxis = nil)
      x = Coords.read(xaxis)
      y = Coords.read(yaxis)
      z = zaxis ? Coords.read(zaxis) : Coords.cross(x, y)
      from_rows([x, y, z], Coords.read(origin))
    end

    def self.uniform_scaling(point, factor)
      raise ArgumentError, "cannot scale by zero" if factor.zero?

      elements = IDENTITY.dup
      elements[12, 3] = point.map { |c| c / factor - c }
      elements[15] = 1.0 / factor
      new(elements)
    end
    private_class_method :uniform_scaling

    def self.from_rows(rows, origin)
      new(rows.flat_map { |row| row + [0.0] } + origin + [1.0])
    end
    private_class_method :from_rows

    # new                               the identity
    # new(transformation)               a copy
    # new([16 numbers])                 the matrix in element order
    # new(point, vector or [x, y, z])   a translation
    # new(number)                       a uniform scaling
    # new(origin, zaxis)                a frame with the arbitrary axes of zaxis
    # new(point, axis, angle)           a rotation
    # new(xaxis, yaxis, zaxis, origin)  a frame
    def initialize(*args)
      @m =
        case args.length
        when 0 then IDENTITY.dup
        when 1 then elements_of(args[0])
        when 2 then self.class.axes(args[0], *Vector3d.new(args[1]).axes).to_a
        when 3 then self.class.rotation(*args).to_a
        when 4 then self.class.axes(args[3], args[0], args[1], args[2]).to_a
        else raise ArgumentError, "wrong number of arguments (given #{args.length}, expected 0..4)"
        end
    end

    def initialize_copy(source)
      super
      @m = source.to_a
    end

    def to_a
      @m.dup
    end

    def set!(value)
      @m = elements_of(value)
      self
    end

    # transformation * transformation applies the right one first; a point or a
    # vector is transformed (vectors ignore the translation).
    def *(other)
      case other
      when Transformation then Transformation.new(product(other.to_a))
      when Vector3d then Vector3d.new(map_vector(other.to_a))
      when Point3d then Point3d.new(map_point(other.to_a))
      when Array
        raise ArgumentError, "expected a point, got #{HostStandIn::Check.shown(other)}" unless Coords.point_like?(other)

        Point3d.new(map_point(Coords.read(other)))
      else raise HostStandIn::Check.wrong_type(other, "Geom::Transformation, Point3d or Vector3d")
      end
    end

    def inverse
      Transformation.new(inverted_elements)
    end

    def invert!
      @m = inverted_elements
      self
    end

    def identity?
      @m.each_with_index.all? { |value, i| (value - IDENTITY[i]).abs < SINGULAR }
    end

    def origin
      w = @m[15]
      Point3d.new(@m[12, 3].map { |c| w.zero? ? c : c / w })
    end

    def xaxis
      unit_axis(0)
    end

    def yaxis
      unit_axis(4)
    end

    def zaxis
      unit_axis(8)
    end

    private

    def elements_of(value)
      case value
      when Transformation then value.to_a
      when Numeric then self.class.scaling(value).to_a
      when Array
        return sixteen_numbers(value) if value.length == 16
        unless Coords.point_like?(value)
          raise ArgumentError, "expected 16 numbers or a point, got #{HostStandIn::Check.shown(value)}"
        end

        translation_elements(Coords.read(value))
      when Point3d, Vector3d then translation_elements(value.to_a)
      else raise HostStandIn::Check.wrong_type(value, "Geom::Transformation, Array or point")
      end
    end

    def sixteen_numbers(array)
      array.map { |value| Coords.real(value, "matrix element") }
    end

    def translation_elements(offset)
      elements = IDENTITY.dup
      elements[12, 3] = offset
      elements
    end

    # self * other: other is applied first.
    def product(other)
      Array.new(16) do |index|
        i, j = index.divmod(4)
        (0..3).sum { |k| other[4 * i + k] * @m[4 * k + j] }
      end
    end

    def map_point(c)
      m = @m
      x = c[0] * m[0] + c[1] * m[4] + c[2] * m[8] + m[12]
      y = c[0] * m[1] + c[1] * m[5] + c[2] * m[9] + m[13]
      z = c[0] * m[2] + c[1] * m[6] + c[2] * m[10] + m[14]
      w = c[0] * m[3] + c[1] * m[7] + c[2] * m[11] + m[15]
      w.zero? ? [x, y, z] : [x / w, y / w, z / w]
    end

    def map_vector(c)
      m = @m
      w = m[15].zero? ? 1.0 : m[15]
      (0..2).map { |j| (c[0] * m[j] + c[1] * m[4 + j] + c[2] * m[8 + j]) / w }
    end

    def unit_axis(first)
      axis = @m[first, 3]
      Vector3d.new(Coords.unit(axis) || axis)
    end

    # Gauss-Jordan elimination with partial pivoting on [M | I].
    def inverted_elements
      rows = Array.new(4) { |r| @m[4 * r, 4] + IDENTITY[4 * r, 4] }
      4.times do |col|
        pivot = (col..3).max_by { |r| rows[r][col].abs }
        raise ArgumentError, "a singular transformation has no inverse" if rows[pivot][col].abs < SINGULAR

        rows[col], rows[pivot] = rows[pivot], rows[col]
        scale = 1.0 / rows[col][col]
        rows[col] = rows[col].map { |v| v * scale }
        4.times do |r|
          factor = rows[r][col]
          next if r == col || factor.zero?

          rows[r] = rows[r].each_with_index.map { |v, i| v - factor * rows[col][i] }
        end
      end
      rows.flat_map { |row| row[4, 4] }
    end
  end
end
