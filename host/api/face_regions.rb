# frozen_string_literal: true

module HostStandIn
  # The parts into which edges lying on a face divide it, as the host finds
  # them after intersecting: the edges of the face's loops and the edges on
  # the face form closed cycles; each cycle that runs counter-clockwise about
  # the face's normal, with the face on its left, bounds one part, and each
  # clockwise one is a hole of the part around it. Edges that bound no part
  # (loose ends, and bridges between loops) stay edges on the face.
  module FaceRegions
    Cycle = Struct.new(:vertices, :edges, :area)

    module_function

    # [[outer Cycle, [hole Cycles]], ...], one entry per part of the face.
    def parts(face, edges)
      normal = face.normal.to_a
      flat = flattener(normal)
      cycles = bounding_cycles(edges, flat).select { |cycle| on_face_side?(face, cycle) }
      outers, holes = cycles.partition { |cycle| cycle.area.positive? }
      rings = outers.map { |cycle| [cycle, []] }
      holes.each do |hole|
        around = rings.select { |outer, _| holds?(outer, hole, normal) }.min_by { |outer, _| outer.area }
        around[1] << hole if around
      end
      rings
    end

    # The cycles of the edges once every edge that lies on one cycle twice
    # (a loose end, a bridge) is left out.
    def bounding_cycles(edges, flat)
      loop do
        cycles = trace(edges, flat)
        twice = cycles.flat_map { |cycle| cycle.edges.tally.select { |_, count| count > 1 }.keys }
        return cycles if twice.empty?

        edges -= twice
      end
    end

    # Every edge walked once in each direction, keeping the part on the left:
    # at each vertex the walk turns onto the next edge clockwise from the one
    # it came along.
    def trace(edges, flat)
      around = Hash.new { |hash, vertex| hash[vertex] = [] }.compare_by_identity
      edges.each do |edge|
        a, b = edge.vertices
        around[a] << [edge, b]
        around[b] << [edge, a]
      end
      around.each do |vertex, links|
        origin = flat.call(vertex)
        links.sort_by! do |_, other|
          there = flat.call(other)
          Math.atan2(there[1] - origin[1], there[0] - origin[0])
        end
      end
      walked = {}
      edges.flat_map(&:vertices).uniq.flat_map do |start|
        around[start].filter_map do |edge, _|
          next if walked[[edge, start]]

          walk(start, edge, around, walked, flat)
        end
      end
    end

    def walk(start, edge, around, walked, flat)
      vertices = []
      path = []
      vertex = start
      until walked[[edge, vertex]]
        walked[[edge, vertex]] = true
        vertices << vertex
        path << edge
        following = edge.other_vertex(vertex)
        links = around[following]
        back = links.index { |link, _| link.equal?(edge) }
        edge = links[(back - 1) % links.length].first
        vertex = following
      end
      Cycle.new(vertices, path, signed_area2(vertices.map { |corner| flat.call(corner) }))
    end

    # True when the cycle has the face on its left: it runs along an edge
    # inside the face, or along the face's loops in their own direction.
    def on_face_side?(face, cycle)
      own = face.edges
      cycle.edges.each_with_index.all? do |edge, i|
        next true unless own.include?(edge)

        cycle.vertices[i].equal?(edge.start) != edge.reversed_in?(face)
      end
    end

    # True when the hole lies within the outer cycle and is not the same ring.
    def holds?(outer, hole, normal)
      ring = [outer.vertices.map(&:coords)]
      points = hole.vertices.map(&:coords)
      points += hole.edges.map { |edge| Coords.scale(Coords.add(*edge.vertices.map(&:coords)), 0.5) }
      places = points.map { |point| PlanarPolygon.classify(ring, normal, point) }
      places.none?(:outside) && places.include?(:inside)
    end

    def flattener(normal)
      u, v = PlanarPolygon.axes(normal)
      ->(vertex) { [Coords.dot(vertex.coords, u), Coords.dot(vertex.coords, v)] }
    end

    def signed_area2(points)
      points.each_with_index.sum do |a, i|
        b = points[(i + 1) % points.length]
        a[0] * b[1] - b[0] * a[1]
      end
    end
  end
end
