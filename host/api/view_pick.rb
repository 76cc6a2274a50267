# frozen_string_literal: true

module Sketchup
  # Between pixels of the view and points of the model, through the camera.
  # Pixels count from the top left corner of the view, y downwards; a
  # perspective camera's field of view spans the view's height.
  class View
    # [origin, direction]: the ray from the eye through the pixel (for an
    # orthographic camera, from the pixel's place on the eye's plane along the
    # view direction).
    def pickray(x, y)
      across, down = screen_fractions(x, y)
      right, up, forward = camera_frame
      half_height, half_width = half_extents
      offset = Coords.add(Coords.scale(right, across * half_width), Coords.scale(up, down * half_height))
      eye = camera.eye.to_a
      if camera.perspective?
        [Geom::Point3d.new(eye), Geom::Vector3d.new(Coords.unit(Coords.add(forward, offset)))]
      else
        [Geom::Point3d.new(Coords.add(eye, offset)), Geom::Vector3d.new(forward)]
      end
    end

    # The pixel where the point appears, as a Geom::Point3d (x, y, 0).
    def screen_coords(point)
      right, up, forward = camera_frame
      half_height, half_width = half_extents
      relative = Coords.sub(Coords.read(point), camera.eye.to_a)
      depth = camera.perspective? ? Coords.dot(relative, forward) : 1.0
      raise ArgumentError, "the point lies in the eye's plane" if depth.abs < 1e-12

      across = Coords.dot(relative, right) / (depth * half_width)
      down = Coords.dot(relative, up) / (depth * half_height)
      Geom::Point3d.new((across + 1.0) * vpwidth / 2.0, (1.0 - down) * vpheight / 2.0, 0.0)
    end

    Coords = HostStandIn::Coords
    private_constant :Coords

    private

    # The pixel as fractions from -1 (left, bottom) to 1 (right, top).
    def screen_fractions(x, y)
      [2.0 * Coords.real(x, "x") / vpwidth - 1.0, 1.0 - 2.0 * Coords.real(y, "y") / vpheight]
    end

    def camera_frame
      [Coords.unit(camera.xaxis.to_a), Coords.unit(camera.yaxis.to_a), Coords.unit(camera.zaxis.to_a)]
    end

    # Half the height and half the width of the view at unit distance (perspective) or in model units.
    def half_extents
      half_height = camera.perspective? ? Math.tan(camera.fov * Math::PI / 360.0) : camera.height / 2.0
      [half_height, half_height * vpwidth.to_f / vpheight]
    end
  end
end
