# frozen_string_literal: true

module Sketchup
  # A document: its drawing elements and the collections that hold its
  # definitions, materials, layers, styles and scenes. Entity ids count from 1
  # within each model.
  class Model
    attr_reader :entities, :definitions, :materials, :layers, :styles, :pages, :active_view

    def initialize
      @last_entity_id = 0
      @open = true
      @entities = Entities.new(self)
      @definitions = DefinitionList.new(self)
      @materials = Materials.new(self)
      @layers = Layers.new(self)
      @styles = Styles.new(self)
      @pages = Pages.new(self)
      @active_view = View.new(self)
    end

    # The entities of the innermost open group or component (model_editing.rb);
    # without an open editing context, the model's own entities.
    def active_entities
      @active_path&.last&.placed_definition&.entities || @entities
    end

    def valid?
      @open
    end

    def inspect
      format("#<Sketchup::Model:0x%016x>", object_id)
    end
    alias to_s inspect

    # Stand-in internals.
    def allocate_entity_id
      @last_entity_id += 1
    end

    def close
      @open = false
    end

    # The model's entities followed by those of every definition.
    def entities_collections
      [@entities] + @definitions.map(&:entities)
    end
  end
end
