# frozen_string_literal: true

module Sketchup
  # A named visibility class of drawing elements. Every model has "Layer0".
  class Layer < Entity
    include HostStandIn::Named

    def initialize(model, name)
      super(model)
      @name = name
      @visible = true
    end

    def visible?
      check_valid!
      @visible
    end

    def visible=(flag)
      check_valid!
      @visible = flag ? true : false
    end

    private

    def name_scope
      model.layers
    end
  end

  # The model's layers; the default layer, "Layer0", comes first.
  class Layers < Entity
    include HostStandIn::NamedCollection

    DEFAULT_NAME = "Layer0"
    private_constant :DEFAULT_NAME

    def initialize(model)
      super
      @members = [Layer.new(model, DEFAULT_NAME)]
    end

    # The layer of that name, created when there is none.
    def add(name)
      HostStandIn::Check.string(name, "name")
      self[name] || Layer.new(model, name.dup).tap { |layer| @members << layer }
    end

    # Removes a layer (given itself or by name). Its drawing elements move to
    # the default layer, or are erased when remove_entities is true.
    def remove(layer, remove_entities = false)
      target = own!(layer.is_a?(String) ? self[layer] : layer, Layer, "layer")
      raise ArgumentError, "the default layer cannot be removed" if target.equal?(@members.first)

      model.entities_collections.each { |entities| erase_on_layer(entities, target) } if remove_entities
      @members.delete(target)
      target.invalidate
      true
    end

    # Stand-in internal: the layer that value names (see Drawingelement#layer=).
    def layer_for(value)
      case value
      when Layer then own!(value, Layer, "layer")
      when String then add(value)
      else raise HostStandIn::Check.wrong_type(value, "Sketchup::Layer or String")
      end
    end

    private

    def erase_on_layer(entities, layer)
      doomed = entities.select { |entity| entity.layer.equal?(layer) }
      entities.erase_entities(doomed.select(&:valid?))
    end
  end
end
