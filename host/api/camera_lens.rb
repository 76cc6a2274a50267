# frozen_string_literal: true

module Sketchup
  # The camera's projection: perspective with a field of view, or orthographic
  # with the height of the view in model units. The field of view and the focal
  # length are one setting seen two ways, tied by the width of the image on the
  # camera's film (35 mm film, 36 mm wide, while image_width is 0).
  class Camera
    DEFAULT_FOV = 35.0
    FILM_WIDTH = 36.0
    private_constant :DEFAULT_FOV, :FILM_WIDTH

    def perspective?
      @perspective = true unless defined?(@perspective)
      @perspective
    end

    def perspective=(flag)
      @perspective = flag ? true : false
    end

    # The field of view in degrees.
    def fov
      @fov ||= DEFAULT_FOV
    end

    def fov=(degrees)
      @fov = checked(degrees, "field of view", "must lie between 0 and 180 degrees") { |v| v.positive? && v < 180.0 }
    end

    # In millimetres.
    def focal_length
      film_width / (2.0 * Math.tan(fov * Math::PI / 360.0))
    end

    def focal_length=(millimetres)
      length = checked(millimetres, "focal length", "must be positive", &:positive?)
      @fov = 2.0 * Math.atan(film_width / (2.0 * length)) * 180.0 / Math::PI
    end

    # The width of the film in millimetres; 0 means 35 mm film.
    def image_width
      @image_width ||= 0.0
    end

    def image_width=(millimetres)
      @image_width = checked(millimetres, "image width", "must not be negative") { |v| v >= 0.0 }
    end

    # Width over height of the image; 0 means that of the view.
    def aspect_ratio
      @aspect_ratio ||= 0.0
    end

    def aspect_ratio=(ratio)
      @aspect_ratio = checked(ratio, "aspect ratio", "must not be negative") { |v| v >= 0.0 }
    end

    # The height of an orthographic view, in model units; until set, what the
    # field of view covers at the target.
    def height
      @height ||= 2.0 * Coords.distance(@eye, @target) * Math.tan(fov * Math::PI / 360.0)
    end

    def height=(length)
      @height = checked(length, "height", "must be positive", &:positive?)
    end

    private

    def film_width
      image_width.positive? ? image_width : FILM_WIDTH
    end

    # The value as a Float, when it is a real number that passes the block's test.
    def checked(value, name, rule)
      number = Coords.real(value, name)
      raise ArgumentError, "the #{name} #{rule}, got #{number}" unless yield(number)

      number
    end
  end
end
