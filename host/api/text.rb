# frozen_string_literal: true

module Sketchup
  # A text label at a point of the model, with an optional leader vector.
  class Text < Drawingelement
    def initialize(entities, text, point, vector)
      super(entities)
      @text = text.dup
      @point = point
      @vector = vector
    end

    def text
      check_valid!
      @text.dup
    end

    def text=(value)
      check_valid!
      @text = HostStandIn::Check.string(value, "text").dup
    end

    # The older name of text=; returns the text entity.
    def set_text(value)
      self.text = value
      self
    end

    def point
      check_valid!
      Geom::Point3d.new(@point)
    end

    def point=(value)
      check_valid!
      @point = HostStandIn::Coords.read(value)
    end

    # The leader vector, or nil for a text without leader.
    def vector
      check_valid!
      @vector && Geom::Vector3d.new(@vector)
    end

    def vector=(value)
      check_valid!
      @vector = value.nil? ? nil : HostStandIn::Coords.read(value)
    end

    def has_leader?
      check_valid!
      !@vector.nil?
    end

    # A screen note (text_note.rb) has no place in the model: its box is empty.
    def bounds
      return Geom::BoundingBox.new if note?

      Geom::BoundingBox.new.add(point)
    end

    private

    def build_copy(entities, transformation)
      return copy_note(entities, transformation) if note?

      vector = @vector && transformation ? transformation * Geom::Vector3d.new(@vector) : @vector
      entities.add_text(@text, placed(@point, transformation), vector)
    end
  end
end
