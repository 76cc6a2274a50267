# frozen_string_literal: true

module Sketchup
  # The drawing elements of the model or of one component definition, in the
  # order they were added. Edges and faces share vertices: a new point within
  # the host's tolerance of an existing vertex uses that vertex, and a new edge
  # between two vertices that an edge already joins uses that edge.
  class Entities
    include HostStandIn::Collection

    Coords = HostStandIn::Coords
    private_constant :Coords

    # The model, or the ComponentDefinition whose contents these are.
    attr_reader :parent

    def initialize(parent)
      @parent = parent
      @members = []
      @vertex_grid = HostStandIn::PointGrid.new
      @face_boxes = HostStandIn::BoxIndex.new
    end

    def model
      @parent.is_a?(Model) ? @parent : @parent.model
    end

    # add_face(point, point, point, ...) or add_face([points]): three or more
    # distinct, coplanar points that are not all on one line. Returns the new
    # face, or the existing face whose outline has exactly these edges. A new
    # face inside another face cuts a hole into it (face_holes.rb).
    def add_face(*args)
      points = point_list(args)
      HostStandIn::FacePoints.check(points)
      vertices = face_vertices(points)
      edges = vertices.zip(vertices.rotate).map { |first, second| edge_between(first, second) }
      existing = existing_face(edges)
      return existing if existing

      face = add_member(Face.new(self, vertices, edges))
      cut_into_surrounding_face(face)
      face
    end

    # add_edges(point, point, ...) or add_edges([points]): the edges joining
    # consecutive points (coincident neighbours are skipped).
    def add_edges(*args)
      points = point_list(args)
      raise ArgumentError, "at least 2 points are required, got #{points.length}" if points.length < 2

      points.each_cons(2).map { |a, b| segment(a, b) }.compact
    end

    # The edge between two points, or nil when they coincide.
    def add_line(start_point, end_point)
      segment(Coords.read(start_point), Coords.read(end_point))
    end

    # A new group, empty or holding the given drawing elements of this
    # collection; its definition joins the model's definitions. The elements
    # move into the group as copies: the originals are erased (an erased edge
    # takes the faces it bounds along).
    def add_group(*entities)
      targets = entities.flatten
      targets.each { |entity| check_member(entity) }
      group = add_member(Group.new(self, model.definitions.add_group_definition, Geom::Transformation.new))
      targets.each { |entity| entity.copy_into(group.entities) }
      erase_entities(targets)
      group
    end

    # A new placement of the definition: a Group for a group's definition, a
    # ComponentInstance otherwise.
    def add_instance(definition, transformation)
      check_definition(definition)
      placement = Coords.transformation(transformation)
      kind = definition.group? ? Group : ComponentInstance
      add_member(kind.new(self, definition, placement))
    end

    def add_text(text, point, vector = nil)
      HostStandIn::Check.string(text, "text")
      add_member(Text.new(self, text, Coords.read(point), vector.nil? ? nil : Coords.read(vector)))
    end

    def add_cpoint(point)
      add_member(ConstructionPoint.new(self, Coords.read(point)))
    end

    # add_cline(start, end) is a segment; add_cline(point, vector) a line without ends.
    def add_cline(start_point, end_or_direction)
      origin = Coords.read(start_point)
      infinite = end_or_direction.is_a?(Geom::Vector3d)
      other = Coords.read(end_or_direction)
      direction = infinite ? other : Coords.sub(other, origin)
      unless Coords.unit(direction)
        raise ArgumentError, "a construction line needs two distinct points or a direction"
      end

      add_member(ConstructionLine.new(self, origin, direction, !infinite))
    end

    # Erases drawing elements of this collection. An erased edge takes the faces
    # it bounds with it; a vertex goes when its last edge goes.
    def erase_entities(*entities)
      targets = entities.flatten
      targets.each { |entity| check_member(entity) }
      targets.each { |entity| erase_one(entity) if entity.valid? }
      nil
    end

    def clear!
      erase_entities(@members)
      true
    end

    def inspect
      format("#<Sketchup::Entities:0x%016x>", object_id)
    end
    alias to_s inspect

    private

    def point_list(args)
      list = args.length == 1 && args[0].is_a?(Array) && !Coords.point_like?(args[0]) ? args[0] : args
      list.map { |point| Coords.read(point) }
    end

    def add_member(entity)
      @members << entity
      track_face(entity) if entity.is_a?(Face)
      entity
    end

    def vertex_at(coords)
      @vertex_grid.find(coords) || @vertex_grid.insert(coords, Vertex.new(self, coords))
    end

    # Two distinct points may still lie within the tolerance of one existing
    # vertex; such points cannot be the corners of one face.
    def face_vertices(points)
      existing = points.map { |coords| @vertex_grid.find(coords) }
      found = existing.compact
      raise ArgumentError, "duplicate points in array" unless found.uniq.length == found.length

      points.zip(existing).map { |coords, vertex| vertex || vertex_at(coords) }
    end

    # The edge between two points, or nil when they fall on one vertex.
    def segment(first, second)
      return nil if Coords.same?(first, second)

      start_vertex = vertex_at(first)
      end_vertex = vertex_at(second)
      start_vertex.equal?(end_vertex) ? nil : edge_between(start_vertex, end_vertex)
    end

    def edge_between(first, second)
      shared = first.edges.find { |edge| edge.other_vertex(first).equal?(second) }
      shared || add_member(Edge.new(self, first, second))
    end

    def existing_face(edges)
      edges.first.faces.find do |face|
        outline = face.outer_loop.edges
        outline.length == edges.length && edges.all? { |edge| outline.include?(edge) }
      end
    end

    def check_definition(definition)
      HostStandIn::Check.kind(definition, ComponentDefinition)
      raise TypeError, "reference to deleted ComponentDefinition" unless definition.valid?
      raise ArgumentError, "the definition belongs to another model" unless definition.model.equal?(model)
      return unless @parent.is_a?(ComponentDefinition) && definition.contains_definition?(@parent)

      raise ArgumentError, "a definition cannot contain an instance of itself"
    end

    def check_member(entity)
      HostStandIn::Check.kind(entity, Drawingelement)
      raise TypeError, "reference to deleted #{entity.typename}" unless entity.valid?
      raise ArgumentError, "the entity is not in this collection" unless @members.include?(entity)
    end

    def erase_one(entity)
      case entity
      when Edge then erase_edge_links(entity)
      when Face
        entity.edges.each { |edge| edge.unlink_face(entity) }
        untrack_face(entity)
      when Group, ComponentInstance then entity.placed_definition.unlink_instance(entity)
      end
      @members.delete(entity)
      entity.invalidate
    end

    def erase_edge_links(edge)
      edge.faces.each { |face| erase_one(face) }
      edge.vertices.each do |vertex|
        vertex.unlink_edge(edge)
        next unless vertex.edges.empty?

        @vertex_grid.delete(vertex.position.to_a, vertex)
        vertex.invalidate
      end
    end
  end
end
