# frozen_string_literal: true

module Sketchup
  # Anything that lives in a model. Each entity gets the model's next entityID
  # when it is created; once erased it is no longer valid, and using it raises
  # TypeError as the host does.
  class Entity
    attr_reader :model

    def initialize(model)
      @model = model
      @entity_id = model.allocate_entity_id
      @valid = true
      @attributes = {}
    end

    def entityID
      @entity_id
    end

    def valid?
      @valid
    end

    def deleted?
      !@valid
    end

    def typename
      self.class.name.split("::").last
    end

    # The object that holds the entity: the model, or a component definition for
    # the contents of groups and components.
    def parent
      model
    end

    def get_attribute(dictionary, key, default = nil)
      check_valid!
      values = @attributes[attribute_name(dictionary)]
      name = attribute_name(key)
      values&.key?(name) ? HostStandIn::AttributeValue.copy(values[name]) : default
    end

    def set_attribute(dictionary, key, value)
      check_valid!
      values = (@attributes[attribute_name(dictionary)] ||= {})
      values[attribute_name(key)] = HostStandIn::AttributeValue.copy(value)
      value
    end

    # Deletes one key, or the whole dictionary when no key is given; true when something was deleted.
    def delete_attribute(dictionary, key = nil)
      check_valid!
      name = attribute_name(dictionary)
      return !@attributes.delete(name).nil? if key.nil?

      values = @attributes[name]
      key_name = attribute_name(key)
      return false unless values&.key?(key_name)

      values.delete(key_name)
      true
    end

    def inspect
      format("#<%<kind>s:0x%<id>016x>", kind: @valid ? self.class.name : "Deleted Entity", id: object_id)
    end
    alias to_s inspect

    # Stand-in internal: marks the entity erased; its collection has already let go of it.
    def invalidate
      @valid = false
    end

    protected

    def attribute_table
      @attributes
    end

    def copy_attributes_from(entity)
      @attributes = entity.attribute_table.transform_values do |values|
        values.transform_values { |value| HostStandIn::AttributeValue.copy(value) }
      end
    end

    private

    def check_valid!
      raise TypeError, "reference to deleted #{typename}" unless @valid
    end

    def attribute_name(name)
      return name.to_s if name.is_a?(String) || name.is_a?(Symbol)

      raise TypeError, "attribute dictionary and key names must be Strings, not #{name.class}"
    end
  end

  # An entity that is drawn: it belongs to an Entities collection and has a
  # layer, a material and display flags.
  class Drawingelement < Entity
    def initialize(entities)
      super(entities.model)
      @entities = entities
      @material = nil
      @layer = nil
      @visible = true
      @casts_shadows = true
      @receives_shadows = true
    end

    def parent
      @entities.parent
    end

    # nil when unpainted or when the material has been removed from the model.
    def material
      check_valid!
      @material if @material&.valid?
    end

    # A Sketchup::Material of this model, a material or colour name, a Sketchup::Color or nil.
    def material=(value)
      check_valid!
      @material = model.materials.material_for(value)
    end

    # The default layer when none was set or the one set has been removed.
    def layer
      check_valid!
      @layer&.valid? ? @layer : model.layers[0]
    end

    # A Sketchup::Layer of this model or a layer name (a new layer when no layer has that name).
    def layer=(value)
      check_valid!
      @layer = model.layers.layer_for(value)
    end

    def visible?
      check_valid!
      @visible
    end

    def visible=(flag)
      check_valid!
      @visible = flag ? true : false
    end

    def hidden?
      !visible?
    end

    def hidden=(flag)
      self.visible = !flag
    end

    def casts_shadows?
      check_valid!
      @casts_shadows
    end

    def casts_shadows=(flag)
      check_valid!
      @casts_shadows = flag ? true : false
    end

    def receives_shadows?
      check_valid!
      @receives_shadows
    end

    def receives_shadows=(flag)
      check_valid!
      @receives_shadows = flag ? true : false
    end

    def erase!
      check_valid!
      @entities.erase_entities(self)
      true
    end

    # Stand-in internal: a copy of this element, with its display properties
    # and attributes, added to entities of the same model; placed by the
    # transformation when one is given.
    def copy_into(entities, transformation = nil)
      check_valid!
      copy = build_copy(entities, transformation)
      copy.material = material
      copy.layer = layer
      copy.visible = visible?
      copy.casts_shadows = casts_shadows?
      copy.receives_shadows = receives_shadows?
      copy.copy_attributes_from(self)
      copy
    end

    private

    # The point, moved by the transformation when there is one.
    def placed(point, transformation)
      transformation ? transformation * point : point
    end
  end
end

module HostStandIn
  # Attribute values are stored as copies, so later changes to the caller's
  # object do not reach the stored value, and reading gives a fresh copy.
  module AttributeValue
    module_function

    def copy(value)
      case value
      when Array then value.map { |item| copy(item) }
      when String, Geom::Point3d, Geom::Vector3d then value.dup
      else value
      end
    end
  end
end
