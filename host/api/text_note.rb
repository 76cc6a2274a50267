# frozen_string_literal: true

module Sketchup
  # Screen notes: texts fixed to a place of the view rather than of the
  # model, made by Model#add_note. The place is kept as fractions of the
  # view's width and height, measured from its top left corner.
  class Model
    # A new note in the model's entities; x and y are fractions of the view's size.
    def add_note(note, x, y)
      HostStandIn::Check.string(note, "note")
      entities.add_screen_note(note, [Coords.real(x, "x"), Coords.real(y, "y")])
    end

    Coords = HostStandIn::Coords
    private_constant :Coords
  end

  class Entities
    # Stand-in internal: a note at the screen place given as fractions of the view's size.
    def add_screen_note(note, place)
      add_member(Text.new(self, note, [0.0, 0.0, 0.0], nil)).tap { |text| text.screen_place = place }
    end
  end

  class Text
    # Stand-in internals: for a screen note the fractions [x, y] of the view's
    # size where it stands, nil for a text placed in the model.
    def screen_place
      check_valid!
      @screen_place&.dup
    end

    def screen_place=(place)
      @screen_place = place.dup.freeze
    end

    private

    def note?
      !@screen_place.nil?
    end

    # A note copied by a transformation (out of a group that is exploded) goes
    # where the transformed origin of the group appears in the active view.
    def copy_note(entities, transformation)
      place = @screen_place
      if transformation
        view = model.active_view
        pixel = view.screen_coords(transformation * Geom::Point3d.new(0, 0, 0))
        place = [pixel.x / view.vpwidth, pixel.y / view.vpheight]
      end
      entities.add_screen_note(@text, place)
    end
  end
end
