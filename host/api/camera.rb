# frozen_string_literal: true

module Sketchup
  # Where the view looks from and to. The up vector is kept perpendicular to
  # the direction of view; the camera's x axis is direction * up.
  class Camera
    Coords = HostStandIn::Coords
    private_constant :Coords

    # new looks down the z axis from (0, 0, 1); new(eye, target, up).
    def initialize(*args)
      case args.length
      when 0 then set([0, 0, 1], [0, 0, 0], [0, 1, 0])
      when 3 then set(*args)
      else raise ArgumentError, "wrong number of arguments (given #{args.length}, expected 0 or 3)"
      end
    end

    def set(eye, target, up)
      eye_coords = Coords.read(eye)
      target_coords = Coords.read(target)
      direction = Coords.unit(Coords.sub(target_coords, eye_coords))
      raise ArgumentError, "the eye and the target must differ" unless direction

      @up = perpendicular_up(Coords.read(up), direction)
      @eye = eye_coords
      @target = target_coords
      @direction = direction
      self
    end

    def eye
      Geom::Point3d.new(@eye)
    end

    def target
      Geom::Point3d.new(@target)
    end

    def up
      Geom::Vector3d.new(@up)
    end

    # The unit vector from the eye towards the target.
    def direction
      Geom::Vector3d.new(@direction)
    end

    def xaxis
      Geom::Vector3d.new(Coords.cross(@direction, @up))
    end

    def yaxis
      up
    end

    def zaxis
      direction
    end

    private

    def perpendicular_up(up, direction)
      along = Coords.scale(direction, Coords.dot(up, direction))
      perpendicular = Coords.unit(Coords.sub(up, along))
      raise ArgumentError, "the up vector must not be parallel to the direction of view" unless perpendicular

      perpendicular
    end
  end
end
