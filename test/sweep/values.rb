# The argument values of the hostile sweep. Every entry is a label and a builder; the builder runs in the
# child process before each call, so a call that mutates its argument leaves the next one untouched (the
# large values are built once per process and shared: building them is what costs).
module Sweep
  module Values
    HUGE = 50_000
    DEEP = 100_000

    # An object whose every conversion and coordinate reader does `action` (raise, throw, answer a value
    # of the wrong type, or collect garbage first and then answer sensibly).
    def self.answering(action)
      object = Object.new
      sensible = { to_str: "a", to_s: "a", to_ary: [1, 2, 3], to_a: [1, 2, 3], to_hash: {}, to_h: {},
                   to_int: 1, to_i: 1, to_f: 1.0, to_sym: :a, to_proc: proc {}, x: 1.0, y: 2.0, z: 3.0,
                   inspect: "hostile", size: 3, length: 3, each: nil, call: nil, valid?: true,
                   red: 1, green: 2, blue: 3, alpha: 255, entityID: 1, transformation: nil }
      wrong = { to_str: 1, to_s: 1, to_ary: "x", to_a: "x", to_hash: [], to_h: [], to_int: "1", to_i: "1",
                to_f: "1", to_sym: 1, to_proc: 1, x: "1", y: nil, z: [], inspect: 1, size: "3", length: nil,
                each: nil, call: nil, valid?: :yes, red: "1", green: nil, blue: [], alpha: 1.5, entityID: "1",
                transformation: 5 }
      sensible.each_key do |name|
        object.define_singleton_method(name) do |*_args, &_block|
          case action
          when :raise then raise "hostile #{name}"
          when :throw then throw :sweep_throw, name
          when :wrong then wrong[name]
          when :gc
            GC.start
            sensible[name]
          end
        end
      end
      object.define_singleton_method(:respond_to_missing?) { |*_| true }
      object
    end

    # A subclass value whose element reader raises: native code that reads elements directly sees
    # plain data, code that calls [] sees the error.
    class RaisingArray < Array
      def [](*_args)
        raise "hostile Array#[]"
      end

      def each(*_args)
        raise "hostile Array#each"
      end
    end

    class RaisingString < String
      def to_s
        raise "hostile String#to_s"
      end

      def to_str
        raise "hostile String#to_str"
      end
    end

    def self.self_containing_array
      array = [1, 2]
      array << array
      array
    end

    def self.self_containing_hash
      hash = { a: 1 }
      hash[:self] = hash
      hash
    end

    def self.deep_array
      (@deep_array ||= DEEP.times.inject([]) { |inner, _| [inner] })
    end

    def self.once(name)
      (@once ||= {})[name] ||= yield
    end

    def self.model
      Sketchup.active_model
    end

    def self.box_group
      group = model.entities.add_group
      corners = [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]]
      group.entities.add_face(corners)
      group.entities.add_face(corners.map { |x, y, _| [x, y, 1] }.reverse)
      corners.each_with_index do |(x, y, _), i|
        nx, ny, = corners[(i + 1) % 4]
        group.entities.add_face([x, y, 0], [nx, ny, 0], [nx, ny, 1], [x, y, 1])
      end
      group
    end

    def self.face
      model.entities.add_face([0, 0, 5], [2, 0, 5], [2, 2, 5], [0, 2, 5])
    end

    def self.erased(entity)
      entity.erase!
      entity
    end

    def self.component_instance
      definition = model.definitions.add("sweep")
      definition.entities.add_face([0, 0, 0], [1, 0, 0], [1, 1, 0])
      model.entities.add_instance(definition, Geom::Transformation.new)
    end

    def self.text_note
      model.entities.add_text("sweep", Geom::Point3d.new(0, 0, 0))
    end

    # Allocated but never initialised: the host's own classes and the library's class.
    def self.allocated(name)
      klass = name.split("::").inject(Object) { |scope, part| scope.const_get(part) }
      klass.allocate
    end

    # Host and library classes whose objects the sweep also passes allocated but never initialised.
    UNINITIALISED = %w[
      Geom::Point3d Geom::Vector3d Geom::Transformation Geom::BoundingBox Geom::PolygonMesh Sketchup::Color
      Sketchup::Group Sketchup::Face Sketchup::Edge Sketchup::Text Sketchup::ComponentInstance Sketchup::Camera
      ORVEN::MultiLineText
    ].freeze

    HOSTILE = {
      "nil" => -> { nil }, "true" => -> { true }, "false" => -> { false },
      "0" => -> { 0 }, "-1" => -> { -1 }, "2**31-1" => -> { 2**31 - 1 }, "2**31" => -> { 2**31 },
      "-2**31" => -> { -2**31 }, "-2**31-1" => -> { -2**31 - 1 }, "2**32" => -> { 2**32 },
      "2**62" => -> { 2**62 }, "-2**62-1" => -> { -2**62 - 1 }, "2**63-1" => -> { 2**63 - 1 },
      "2**63" => -> { 2**63 }, "-2**63" => -> { -2**63 }, "2**64-1" => -> { 2**64 - 1 }, "2**64" => -> { 2**64 },
      "10**40" => -> { 10**40 }, "-10**40" => -> { -10**40 },
      "0.0" => -> { 0.0 }, "-0.0" => -> { -0.0 }, "NaN" => -> { Float::NAN }, "Infinity" => -> { Float::INFINITY },
      "-Infinity" => -> { -Float::INFINITY }, "Float::MAX" => -> { Float::MAX }, "-Float::MAX" => -> { -Float::MAX },
      "denormal" => -> { 5e-324 }, "1e300" => -> { 1e300 }, "Rational" => -> { Rational(1, 3) },
      "Complex" => -> { Complex(1, 1) },
      "empty String" => -> { +"" }, "String with zero bytes" => -> { +"a\0b\0" },
      "invalid UTF-8" => -> { +"\xff\xfe\xc3" }, "binary String" => -> { "\xe9t\xe9".b },
      "UTF-16LE String" => -> { "ab".encode("UTF-16LE") }, "frozen String" => -> { "frozen" },
      "astral String" => -> { +"\u{1F600}x" }, "huge String" => -> { once(:huge_string) { "x" * 4_000_000 } },
      "String subclass raising" => -> { RaisingString.new("abc") },
      "Symbol" => -> { :sweep }, "empty Array" => -> { [] }, "[nil]" => -> { [nil] }, "[[]]" => -> { [[]] },
      "[NaN, NaN, NaN]" => -> { [Float::NAN] * 3 }, "[nil, nil, nil]" => -> { [nil, nil, nil] },
      "[2**64, 0, 0]" => -> { [2**64, 0, 0] }, "[\"a\", \"b\", \"c\"]" => -> { %w[a b c] },
      "[Infinity, -Infinity, 0]" => -> { [Float::INFINITY, -Float::INFINITY, 0] },
      "four hostile-raising elements" => -> { Array.new(4) { answering(:raise) } },
      "self-containing Array" => -> { self_containing_array },
      "Array nested #{DEEP} deep" => -> { deep_array },
      "huge Array of nil" => -> { once(:huge_nils) { Array.new(HUGE) } },
      "huge Array of points" => -> { once(:huge_points) { Array.new(HUGE) { |i| [i, i * 0.5, 1] } } },
      "huge Array of Integers" => -> { once(:huge_ints) { Array.new(HUGE) { |i| i } } },
      "Array subclass raising" => -> { RaisingArray.new([1, 2, 3]) },
      "empty Hash" => -> { {} }, "self-containing Hash" => -> { self_containing_hash },
      "huge Hash" => -> { once(:huge_hash) { (0...HUGE).to_h { |i| [i, i] } } },
      "Hash whose default raises" => -> { Hash.new { |_, key| raise "hostile default #{key}" } },
      "Object" => -> { Object.new }, "BasicObject" => -> { BasicObject.new },
      "conversions raise" => -> { answering(:raise) }, "conversions throw" => -> { answering(:throw) },
      "conversions return the wrong type" => -> { answering(:wrong) },
      "conversions collect garbage" => -> { answering(:gc) },
      "Class" => -> { String }, "Module ORVEN" => -> { ORVEN }, "Proc" => -> { proc { |*a| a } },
      "lambda raising" => -> { ->(*_a) { raise "hostile lambda" } }, "Method" => -> { 1.method(:+) },
      "Exception" => -> { RuntimeError.new("hostile") }, "Range" => -> { (1..3) }, "endless Range" => -> { (1..) },
      "Struct" => -> { Struct.new(:x, :y, :z).new(1, 2, 3) }, "Time" => -> { Time.at(0) },
      "Point3d" => -> { Geom::Point3d.new(1, 2, 3) }, "Vector3d zero" => -> { Geom::Vector3d.new(0, 0, 0) },
      "Point3d NaN" => -> { Geom::Point3d.new(Float::NAN, 0, 0) },
      "deleted Group" => -> { erased(box_group) }, "deleted Face" => -> { erased(face) },
      "deleted ComponentInstance" => -> { erased(component_instance) }, "deleted Text" => -> { erased(text_note) },
      "Array of deleted Groups" => -> { [erased(box_group), erased(box_group)] },
      "singular Transformation" => -> { Geom::Transformation.scaling(0) }
    }.merge(UNINITIALISED.to_h { |name| ["uninitialised #{name.split('::').last}", -> { allocated(name) }] }).freeze

    # Values that methods usually accept: the sweep looks among them for argument lists that a method
    # takes without raising, then replaces one argument at a time with a hostile value.
    PLAUSIBLE = {
      "1" => -> { 1 }, "0.5" => -> { 0.5 }, "\"a\"" => -> { +"a" }, "true" => -> { true }, "nil" => -> { nil },
      "Point3d" => -> { Geom::Point3d.new(1, 2, 3) }, "Vector3d" => -> { Geom::Vector3d.new(0, 0, 1) },
      "[1, 2, 3]" => -> { [1, 2, 3] }, "points" => -> { [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]] },
      "Transformation" => -> { Geom::Transformation.new([1, 2, 3]) }, "Group" => -> { box_group },
      "Face" => -> { face }, "ComponentInstance" => -> { component_instance }, "Text" => -> { text_note },
      "Color" => -> { Sketchup::Color.new(10, 20, 30) }, "Camera" => -> { Sketchup::Camera.new },
      "entities" => -> { model.entities }, "Array of Groups" => -> { [box_group, box_group] },
      "Symbol" => -> { :a }, "\"ctrl\"" => -> { +"ctrl" }
    }.freeze
  end
end
