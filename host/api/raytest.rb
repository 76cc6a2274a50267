# frozen_string_literal: true

module Sketchup
  class Model
    # raytest([point, vector], wysiwyg = true) or raytest(point, vector, wysiwyg = true):
    # the first face or edge that the ray meets strictly beyond its start point
    # (further than the host's tolerance), through groups and components, as
    # [point, path] with the path running from the outermost container to the
    # entity hit; nil when it meets nothing. With wysiwyg true, hidden entities,
    # entities on hidden layers and the contents of hidden containers are not
    # hit.
    def raytest(*args)
      point, vector, wysiwyg = HostStandIn::RayCast.arguments(args)
      HostStandIn::RayCast.new(point, vector, wysiwyg).first_hit(entities)
    end
  end
end

module HostStandIn
  # One ray cast into a model: collects the faces and edges the ray meets, each
  # with the distance along the ray, and keeps the nearest.
  class RayCast
    Hit = Struct.new(:distance, :point, :path)

    def self.arguments(args)
      if args.first.is_a?(Array) && args.first.length == 2 && !Coords.point_like?(args.first)
        raise ArgumentError, "wrong number of arguments (given #{args.length}, expected 1..2)" if args.length > 2

        ray, wysiwyg = args
        return [*ray.map { |value| Coords.read(value) }, args.length < 2 || wysiwyg]
      end
      unless (2..3).cover?(args.length)
        raise ArgumentError, "wrong number of arguments (given #{args.length}, expected 1..3)"
      end

      [Coords.read(args[0]), Coords.read(args[1]), args.length < 3 || args[2]]
    end

    def initialize(origin, direction, wysiwyg)
      @origin = origin
      @direction = Coords.unit(direction)
      raise ArgumentError, "the ray needs a direction, not a zero length vector" unless @direction

      @wysiwyg = wysiwyg ? true : false
    end

    def first_hit(entities)
      @hits = []
      walk(entities, Geom::Transformation.new, [])
      nearest = @hits.min_by(&:distance)
      return nil unless nearest

      # An edge and the face it bounds are met at one point: the edge is the one seen.
      tied = @hits.select { |hit| hit.distance - nearest.distance < TOLERANCE }
      chosen = tied.find { |hit| hit.path.last.is_a?(Sketchup::Edge) } || nearest
      [Geom::Point3d.new(chosen.point), chosen.path]
    end

    private

    def walk(entities, transformation, path)
      entities.each do |entity|
        next if @wysiwyg && hidden?(entity)

        case entity
        when Sketchup::Face then meet_face(entity, transformation, path)
        when Sketchup::Edge then meet_edge(entity, transformation, path)
        when Sketchup::Group, Sketchup::ComponentInstance
          walk(entity.placed_definition.entities, transformation * entity.transformation, path + [entity])
        end
      end
    end

    def hidden?(entity)
      entity.respond_to?(:visible?) && !(entity.visible? && entity.layer.visible?)
    end

    def world(transformation, vertex)
      (transformation * vertex.position).to_a
    end

    def meet_face(face, transformation, path)
      loops = face.loops.map { |ring| ring.vertices.map { |vertex| world(transformation, vertex) } }
      corners = loops.first
      normal = Coords.unit(Coords.newell(corners))
      return unless normal

      approach = Coords.dot(@direction, normal)
      return if approach.abs < 1e-12

      distance = Coords.dot(Coords.sub(corners.first, @origin), normal) / approach
      return unless distance > TOLERANCE

      point = along(distance)
      return if %i[outside off_plane].include?(PlanarPolygon.classify(loops, normal, point))

      @hits << Hit.new(distance, point, path + [face])
    end

    # The ray meets an edge where it passes within the tolerance of it.
    def meet_edge(edge, transformation, path)
      start = world(transformation, edge.start)
      span = Coords.sub(world(transformation, edge.end), start)
      b = Coords.dot(@direction, span)
      c = Coords.dot(span, span)
      denominator = c - b * b
      return if denominator.abs < 1e-12 * c # parallel to the ray

      offset = Coords.sub(@origin, start)
      d = Coords.dot(@direction, offset)
      e = Coords.dot(span, offset)
      distance = (b * e - c * d) / denominator
      fraction = (e - b * d) / denominator
      return unless distance > TOLERANCE && fraction.between?(0.0, 1.0)

      point = along(distance)
      return unless Coords.distance(point, Coords.add(start, Coords.scale(span, fraction))) < TOLERANCE

      @hits << Hit.new(distance, point, path + [edge])
    end

    def along(distance)
      Coords.add(@origin, Coords.scale(@direction, distance))
    end
  end
end
