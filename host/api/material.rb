# frozen_string_literal: true

module Sketchup
  # A paint: a colour and an opacity between 0.0 (clear) and 1.0 (opaque).
  class Material < Entity
    include HostStandIn::Named

    def initialize(model, name)
      super(model)
      @name = name
      @color = Color.new(255, 255, 255)
      @alpha = 1.0
    end

    def display_name
      name
    end

    def color
      check_valid!
      Color.new(@color)
    end

    # A Sketchup::Color or anything Sketchup::Color.new accepts.
    def color=(value)
      check_valid!
      @color = Color.new(value)
    end

    def alpha
      check_valid!
      @alpha
    end

    def alpha=(value)
      check_valid!
      opacity = HostStandIn::Coords.real(value, "alpha")
      raise RangeError, "alpha must be between 0.0 and 1.0, got #{opacity}" unless (0.0..1.0).cover?(opacity)

      @alpha = opacity
    end

    def use_alpha?
      alpha < 1.0
    end

    # Colour-only materials have no texture.
    def texture
      check_valid!
      nil
    end

    private

    def name_scope
      model.materials
    end
  end

  # The model's materials.
  class Materials < Entity
    include HostStandIn::NamedCollection

    def initialize(model)
      super
      @members = []
      @current = nil
    end

    # A new material; a taken name gets a number ("Brick1").
    def add(name)
      material = Material.new(model, unique_name(name))
      @members << material
      material
    end

    # Removes a material (given itself or by name); what was painted with it becomes unpainted.
    def remove(material)
      target = own!(material.is_a?(String) ? self[material] : material, Material, "material")
      @members.delete(target)
      target.invalidate
      true
    end

    def current
      @current if @current&.valid?
    end

    def current=(material)
      @current = material_for(material)
    end

    # Stand-in internal: the material that painting with value means. nil
    # unpaints; a String names a material (a new one, coloured by the name when
    # it is a colour name, if none has it); a colour makes a new material.
    def material_for(value)
      case value
      when nil then nil
      when Material then own!(value, Material, "material")
      when String then self[value] || new_material(value, color_named(value))
      when Color, Array then new_material("Material", Color.new(value))
      else raise HostStandIn::Check.wrong_type(value, "Sketchup::Material, String or Sketchup::Color")
      end
    end

    private

    def new_material(name, color)
      material = add(name)
      material.color = color if color
      material
    end

    def color_named(name)
      Color.names.any? { |known| known.casecmp?(name) } ? Color.new(name) : nil
    end
  end
end
