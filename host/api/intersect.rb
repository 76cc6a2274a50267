# frozen_string_literal: true

module Sketchup
  # Intersecting faces with other faces, as the host does it: the lines where
  # they meet become edges; a new edge splits the edges it meets, and the new
  # edges on a face divide it into the parts that they close (face_regions.rb):
  # a cut across a face splits it, a closed loop inside a face becomes a face
  # of its own and a hole of the face around it.
  class Entities
    # Intersects the faces of this collection, placed by transformation1 (and
    # those of nested groups and components when recurse is true), with the
    # faces of entities2 (an entity or an Array of them: faces, groups and
    # component instances) and adds the lines where they meet to entities1,
    # whose coordinates transformation2 gives. The stand-in has no hidden
    # geometry, so `hidden` changes nothing.
    def intersect_with(recurse, transformation1, entities1, transformation2, _hidden, entities2)
      HostStandIn::Check.kind(entities1, Entities)
      own = HostStandIn::Intersection.faces_of(self, Coords.transformation(transformation1), recurse)
      tools = HostStandIn::Intersection.tool_faces(entities2)
      back = Coords.transformation(transformation2).inverse
      lines = own.product(tools).flat_map { |face, tool| HostStandIn::Intersection.segments(face, tool) }
      entities1.add_cut_lines(lines.map { |line| line.map { |point| (back * Geom::Point3d.new(point)).to_a } })
      nil
    end

    # Stand-in internal: adds the segments ([[x, y, z], [x, y, z]] pairs) as
    # edges that split the edges they cross, then divides the faces they lie on.
    def add_cut_lines(segments)
      added = segments.flat_map { |first, second| add_cut_line(first, second) }
      grep(Face).each { |face| divide_face(face, added) if face.valid? }
      added
    end

    private

    def add_cut_line(first, second)
      points = [first, second]
      grep(Edge).each do |edge|
        next unless edge.valid?

        points.concat(meet_edge(edge, first, second))
      end
      along = Coords.sub(second, first)
      ordered = points.sort_by { |point| Coords.dot(Coords.sub(point, first), along) }
      ordered = ordered.each_with_object([]) { |p, kept| kept << p unless kept.any? { |k| Coords.same?(k, p) } }
      ordered.each_cons(2).map { |a, b| segment(a, b) }.compact
    end

    # The points of the new segment where it meets the edge; the edge is split
    # where the segment meets it between its ends.
    def meet_edge(edge, first, second)
      start = edge.start.position.to_a
      finish = edge.end.position.to_a
      crossing = HostStandIn::Intersection.crossing(first, second, start, finish)
      return [] if crossing == :none
      unless crossing == :parallel
        split_edge(edge, crossing)
        return [crossing]
      end

      [first, second].each do |point|
        split_edge(edge, point) if edge.valid? && HostStandIn::Intersection.on_segment?(point, start, finish)
      end
      [start, finish].select { |point| HostStandIn::Intersection.on_segment?(point, first, second) }
    end

    # Splits the edge in two at a point between its ends (nothing at an end).
    def split_edge(edge, coords)
      start = edge.start
      finish = edge.end
      return if Coords.same?(start.position.to_a, coords) || Coords.same?(finish.position.to_a, coords)

      faces = edge.faces
      [start, finish].each { |vertex| vertex.unlink_edge(edge) }
      @members.delete(edge)
      middle = vertex_at(coords)
      pieces = [edge_between(start, middle), edge_between(middle, finish)]
      faces.each { |face| face.insert_vertex(edge, middle, pieces) }
      edge.invalidate
    end

    # Replaces the face by the parts that the edges on it close. The face
    # itself stays for the part with its outline, taking that part's holes;
    # the other parts are new faces that look like it.
    def divide_face(face, added)
      return unless added.any? { |edge| edge.valid? && face.lies_under?(edge) }

      loose = grep(Edge).select { |edge| edge.valid? && face.lies_under?(edge) }
      parts = HostStandIn::FaceRegions.parts(face, face.edges + loose)
      outline = face.outer_loop.edges
      kept = parts.find { |outer, _| outer.edges.length == outline.length && (outer.edges - outline).empty? }
      return if kept && parts.length == 1 && same_holes?(face, kept[1])

      looks = [face.material, face.back_material, face.layer]
      index = @members.index(face)
      if kept
        face.replace_holes(kept[1].map { |hole| [hole.vertices, hole.edges] })
        index += 1
      else
        face.edges.each { |bound| bound.unlink_face(face) }
        @members.delete_at(index)
        untrack_face(face)
        face.invalidate
      end
      pieces = (parts - [kept]).map do |outer, holes|
        piece = Face.new(self, outer.vertices, outer.edges)
        holes.each { |hole| piece.add_hole(hole.vertices, hole.edges) }
        piece.material, piece.back_material, piece.layer = looks
        piece
      end
      @members.insert(index, *pieces)
      pieces.each { |piece| track_face(piece) }
    end

    def same_holes?(face, holes)
      mine = face.loops.drop(1).map { |ring| ring.edges.sort_by(&:object_id) }
      mine.sort_by { |edges| edges.first.object_id } ==
        holes.map { |hole| hole.edges.sort_by(&:object_id) }.sort_by { |edges| edges.first.object_id }
    end
  end

  class Face
    # Stand-in internals of intersecting.

    # True when the edge, not one of the face's own, lies on the face: its
    # middle inside, its ends inside or on the face's loops.
    def lies_under?(edge)
      return false if edge.faces.include?(self) || !within_outline?(edge)

      rings = loop_coords
      n = normal.to_a
      ends = edge.vertices.map(&:coords)
      middle = Coords.scale(Coords.add(*ends), 0.5)
      Polygon.classify(rings, n, middle) == :inside &&
        ends.none? { |point| %i[outside off_plane].include?(Polygon.classify(rings, n, point)) }
    end

    def within_outline?(edge)
      box = outline_box
      edge.vertices.all? do |vertex|
        vertex.coords.each_with_index.all? { |c, axis| c.between?(box[axis], box[axis + 3]) }
      end
    end

    Coords = HostStandIn::Coords
    private_constant :Coords
  end
end

module HostStandIn
  # The geometry of intersecting faces: faces as [loops, unit normal] in
  # common coordinates (the corners of each loop, the outer loop's first), and
  # the segments where two of them meet.
  module Intersection
    module_function

    # The faces of the entities (and, when recursive, of nested groups and
    # components), placed by the transformation.
    def faces_of(entities, transformation, recursive)
      entities.flat_map do |entity|
        case entity
        when Sketchup::Face then [placed_face(entity, transformation)]
        when Sketchup::Group, Sketchup::ComponentInstance
          recursive ? faces_of(entity.placed_definition.entities, transformation * entity.transformation, true) : []
        else []
        end
      end
    end

    # The faces of an entity or an Array of entities: faces as they are,
    # groups and components with everything nested in them.
    def tool_faces(tools)
      (tools.is_a?(Array) ? tools : [tools]).flat_map do |tool|
        case tool
        when Sketchup::Face then [placed_face(tool, Geom::Transformation.new)]
        when Sketchup::Group, Sketchup::ComponentInstance
          faces_of(tool.placed_definition.entities, tool.transformation, true)
        else raise Check.wrong_type(tool, "Sketchup::Face, Sketchup::Group or Sketchup::ComponentInstance")
        end
      end
    end

    # [loops, unit normal]: the corners of each loop of the face, outer loop first.
    def placed_face(face, transformation)
      loops = face.loops.map { |ring| ring.vertices.map { |vertex| (transformation * vertex.position).to_a } }
      [loops, Coords.unit(Coords.newell(loops.first))]
    end

    # The segments where two faces meet: the line of their planes, clipped to both.
    def segments((loops_a, normal_a), (loops_b, normal_b))
      return [] unless normal_a && normal_b

      direction = Coords.cross(normal_a, normal_b)
      return [] if Coords.length(direction) < 1e-9

      direction = Coords.unit(direction)
      base = line_point(loops_a.first.first, normal_a, loops_b.first.first, normal_b)
      both = overlap(spans(loops_a, normal_a, base, direction), spans(loops_b, normal_b, base, direction))
      both.select { |from, to| to - from >= TOLERANCE }.map do |from, to|
        [Coords.add(base, Coords.scale(direction, from)), Coords.add(base, Coords.scale(direction, to))]
      end
    end

    # A point on both planes (unit normals, not parallel).
    def line_point(point_a, normal_a, point_b, normal_b)
      height_a = Coords.dot(normal_a, point_a)
      height_b = Coords.dot(normal_b, point_b)
      cosine = Coords.dot(normal_a, normal_b)
      det = 1.0 - cosine * cosine
      Coords.add(Coords.scale(normal_a, (height_a - height_b * cosine) / det),
                 Coords.scale(normal_b, (height_b - height_a * cosine) / det))
    end

    # The parameter intervals of the line (in the face's plane) inside the
    # face, by the crossings of the sides of its loops, so that the line skips
    # its holes. A corner on the line counts on the negative side, so a line
    # through a corner crosses once or not at all.
    def spans(loops, normal, base, direction)
      across = Coords.cross(normal, direction)
      crossings = loops.flat_map { |corners| crossings(corners, base, direction, across) }
      crossings.sort.each_slice(2).select { |pair| pair.length == 2 }
    end

    # Where the line crosses the sides of one loop, as parameters along it.
    def crossings(corners, base, direction, across)
      sides = corners.map do |corner|
        side = Coords.dot(Coords.sub(corner, base), across)
        side.abs < 1e-9 ? 0.0 : side
      end
      corners.each_index.filter_map do |i|
        j = (i + 1) % corners.length
        next if sides[i].positive? == sides[j].positive?

        f = sides[i] / (sides[i] - sides[j])
        point = Coords.add(corners[i], Coords.scale(Coords.sub(corners[j], corners[i]), f))
        Coords.dot(Coords.sub(point, base), direction)
      end
    end

    def overlap(spans_a, spans_b)
      spans_a.product(spans_b).filter_map do |(a0, a1), (b0, b1)|
        from = [a0, b0].max
        to = [a1, b1].min
        [from, to] if to > from
      end
    end

    # Where segment ab meets segment cd (a point of cd), :parallel for
    # parallel segments, :none when they do not meet.
    def crossing(a, b, c, d)
      u = Coords.sub(b, a)
      v = Coords.sub(d, c)
      w = Coords.sub(a, c)
      uu = Coords.dot(u, u)
      uv = Coords.dot(u, v)
      vv = Coords.dot(v, v)
      den = uu * vv - uv * uv
      return :parallel if den <= 1e-12 * uu * vv

      s = (uv * Coords.dot(v, w) - vv * Coords.dot(u, w)) / den
      t = (uu * Coords.dot(v, w) - uv * Coords.dot(u, w)) / den
      slack_s = TOLERANCE / Math.sqrt(uu)
      slack_t = TOLERANCE / Math.sqrt(vv)
      return :none unless s.between?(-slack_s, 1 + slack_s) && t.between?(-slack_t, 1 + slack_t)

      on_ab = Coords.add(a, Coords.scale(u, s))
      on_cd = Coords.add(c, Coords.scale(v, t.clamp(0.0, 1.0)))
      Coords.same?(on_ab, on_cd) ? on_cd : :none
    end

    def on_segment?(point, start, finish)
      PlanarPolygon.segment_distance(point, start, finish) < TOLERANCE
    end

    # The closed loops (vertex lists in order) formed by the edges: the
    # connected sets in which every vertex joins exactly two of them.
    def loops(edges)
      by_vertex = Hash.new { |hash, key| hash[key] = [] }.compare_by_identity
      edges.each { |edge| edge.vertices.each { |vertex| by_vertex[vertex] << edge } }
      seen = {}.compare_by_identity
      edges.filter_map do |edge|
        next if seen[edge]

        ring = follow(edge, by_vertex, seen)
        ring if ring && ring.length >= 3
      end
    end

    def follow(edge, by_vertex, seen)
      ring = [edge.start]
      current = edge
      closed = true
      loop do
        seen[current] = true
        vertex = current.other_vertex(ring.last)
        break if vertex.equal?(ring.first)

        links = by_vertex[vertex]
        closed &&= links.length == 2
        following = links.find { |link| !link.equal?(current) }
        return nil unless following && !seen[following]

        ring << vertex
        current = following
      end
      closed && ring.all? { |vertex| by_vertex[vertex].length == 2 } ? ring : nil
    end
  end
end
