# Every collector of ORVEN::Group as a plug-in author writes it in plain Ruby with the host's API (each over
# the entities, is_a? tests, the products of the nested transformations), and its floor: the host calls that
# its result needs, made over the entities and their accumulated transformations listed beforehand, with no
# walk, no tests of classes and no products of transformations. Each collector is written once, as what it
# does at an entity (or a container's faces); a source hands it the entities either way.
module PlainTraversal
  EDGES = [Sketchup::Edge].freeze
  FACES = [Sketchup::Face].freeze
  CONSTRUCTION = [Sketchup::ConstructionPoint, Sketchup::ConstructionLine].freeze

  # A source of entities for the collectors: the plain walk of a container's entities, or the lists that a
  # walk made beforehand.
  class Source
    # A prepared source walks the entities once, now, for every list.
    def initialize(entities, transformation, prepared: false)
      @entities = entities
      @transformation = transformation
      @prepared = prepared
      @lists = {}
      return unless prepared

      [EDGES, FACES, CONSTRUCTION].each { |kinds| @lists[kinds] = entities_of(kinds) }
      @lists[:levels] = levels
      @lists[:sets] = sets_of(@lists[:levels])
    end

    # Yields every entity of the kinds with its accumulated transformation and whether that mirrors.
    def each(kinds, &block)
      return @lists.fetch(kinds).each(&block) if @prepared

      walk(@entities, @transformation, false, kinds, &block)
    end

    # Yields the faces of every container, nested containers first, with their transformation and whether
    # that mirrors.
    def each_level(&block)
      return @lists.fetch(:levels).each(&block) if @prepared

      walk_levels(@entities, @transformation, false, &block)
    end

    # The faces that `each` yields, as [face, transformation, mirrored] entries.
    def faces
      @lists.fetch(FACES)
    end

    # The connected sets of faces of every container, in the order the connected-meshes collector emits
    # them, as [first face, faces, transformation, mirrored] entries.
    def connected_sets
      @lists.fetch(:sets)
    end

    private

    def sets_of(levels)
      levels.flat_map do |faces, transformation, mirrored|
        pending = {}.compare_by_identity
        faces.each { |f| pending[f] = true }
        faces.filter_map do |f|
          next unless pending[f]

          [f, f.all_connected.select { |g| pending.delete(g) }, transformation, mirrored]
        end
      end
    end

    def walk(entities, transformation, mirrored, kinds, &block)
      entities.each do |e|
        case e
        when *kinds then yield e, transformation, mirrored
        when Sketchup::Group, Sketchup::ComponentInstance
          nested = transformation * e.transformation
          walk(e.definition.entities, nested, PlainTraversal.mirrors?(nested), kinds, &block)
        end
      end
    end

    def walk_levels(entities, transformation, mirrored, &block)
      faces = []
      entities.each do |e|
        case e
        when Sketchup::Face then faces << e
        when Sketchup::Group, Sketchup::ComponentInstance
          nested = transformation * e.transformation
          walk_levels(e.definition.entities, nested, PlainTraversal.mirrors?(nested), &block)
        end
      end
      yield faces, transformation, mirrored
    end

    def entities_of(kinds)
      list = []
      walk(@entities, @transformation, false, kinds) { |*entry| list << entry }
      list
    end

    def levels
      list = []
      walk_levels(@entities, @transformation, false) { |*level| list << level }
      list
    end
  end

  module_function

  # Whether the transformation turns faces over: its axes' determinant, the sign of its w factor counted.
  def mirrors?(t)
    m = t.to_a
    det = m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8]) +
          m[2] * (m[4] * m[9] - m[5] * m[8])
    m[15].negative? ? det.positive? : det.negative?
  end

  # Each collector, named as ORVEN::Group names it, run over a source.
  COLLECTORS = {
    get_bounding_box_from_edges: lambda do |source|
      box = Geom::BoundingBox.new
      source.each(EDGES) { |e, t| box.add(e.start.position.transform!(t)); box.add(e.end.position.transform!(t)) }
      box
    end,
    get_bounding_box_from_faces: lambda do |source|
      box = Geom::BoundingBox.new
      source.each(FACES) { |f, t| f.vertices.each { |v| box.add(v.position.transform!(t)) } }
      box
    end,
    get_edges: lambda do |source|
      out = []
      source.each(EDGES) { |e, t| out << [e.start.position.transform!(t), e.end.position.transform!(t)] }
      out
    end,
    get_vertices_from_edges: lambda do |source|
      out = []
      source.each(EDGES) { |e, t| out << e.start.position.transform!(t) << e.end.position.transform!(t) }
      out
    end,
    get_faces: lambda do |source|
      out = []
      source.each(FACES) { |f, t| out << f.vertices.map { |v| v.position.transform!(t) } }
      out
    end,
    get_vertices_from_faces: lambda do |source|
      out = []
      source.each(FACES) { |f, t| f.vertices.each { |v| out << v.position.transform!(t) } }
      out
    end,
    get_vertices_from_faces2: lambda do |source|
      out = []
      source.each_level do |faces, t|
        level = []
        faces.each { |f| f.vertices.each { |v| level << v.position.transform!(t) } }
        out << level
      end
      out
    end,
    get_construction: lambda do |source|
      out = []
      source.each(CONSTRUCTION) do |c, t|
        if c.is_a?(Sketchup::ConstructionPoint)
          out << c.position.transform!(t)
        else
          first = c.start
          last = c.end
          out << first.transform!(t) if first
          out << last.transform!(t) if last
        end
      end
      out
    end,
    get_polygons_from_faces: lambda do |source|
      out = []
      source.each(FACES) { |f, t, mirrored| PlainTraversal.each_polygon(f.mesh.transform!(t), mirrored) { |p| out << p } }
      out
    end,
    get_triangular_mesh: lambda do |source|
      mesh = Geom::PolygonMesh.new
      source.each(FACES) do |f, t, mirrored|
        PlainTraversal.each_polygon(f.mesh.transform!(t), mirrored) { |p| mesh.add_polygon(p) }
      end
      mesh
    end,
    get_triangular_meshes: lambda do |source|
      out = []
      source.each_level do |faces, t, mirrored|
        pending = {}.compare_by_identity
        faces.each { |f| pending[f] = true }
        faces.each do |f|
          next unless pending[f]

          mesh = Geom::PolygonMesh.new
          f.all_connected.each do |g|
            next unless pending.delete(g)

            PlainTraversal.each_polygon(g.mesh, mirrored) { |p| mesh.add_polygon(p) }
          end
          out << mesh.transform!(t)
        end
      end
      out
    end,
    calc_centre_of_mass: lambda do |source|
      weight = x = y = z = 0.0
      source.each(FACES) do |f, t|
        mesh = f.mesh.transform!(t)
        (1..mesh.count_polygons).each do |j|
          a, b, c = mesh.polygon_points_at(j)
          w = ((b - a) * (c - a)).length
          weight += w
          x += (a.x + b.x + c.x) * w
          y += (a.y + b.y + c.y) * w
          z += (a.z + b.z + c.z) * w
        end
      end
      k = weight > 1e-6 ? 1.0 / (3 * weight) : 1.0
      Geom::Point3d.new(x * k, y * k, z * k)
    end,
  }.freeze

  # The mesh's polygons as point lists, each reversed when the placement mirrors.
  def each_polygon(mesh, mirrored)
    (1..mesh.count_polygons).each do |j|
      points = mesh.polygon_points_at(j)
      yield mirrored ? points.reverse! : points
    end
  end

  # The floors: the same actions over prepared lists. The connected meshes' floor asks each set's first face
  # for its connected entities, as the result needs, but takes the set's faces from the list.
  FLOORS = COLLECTORS.merge(
    get_triangular_meshes: lambda do |source|
      out = []
      source.connected_sets.each do |first, faces, t, mirrored|
        first.all_connected
        mesh = Geom::PolygonMesh.new
        faces.each { |g| PlainTraversal.each_polygon(g.mesh, mirrored) { |p| mesh.add_polygon(p) } }
        out << mesh.transform!(t)
      end
      out
    end,
    calc_centre_of_mass: lambda do |source|
      source.each(FACES) do |f, t|
        mesh = f.mesh.transform!(t)
        (1..mesh.count_polygons).each do |j|
          points = mesh.polygon_points_at(j)
          3.times { |k| q = points[k]; q.x; q.y; q.z }
        end
      end
    end,
  ).freeze
end
