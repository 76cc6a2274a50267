# frozen_string_literal: true

module Sketchup
  # A display style of the model.
  class Style < Entity
    include HostStandIn::Named

    def initialize(model, name, description)
      super(model)
      @name = name
      @description = description
    end

    def description
      check_valid!
      @description.dup
    end
  end

  # The model's styles; a new model has the default style, which is active.
  class Styles < Entity
    include HostStandIn::NamedCollection

    def initialize(model)
      super
      @members = [Style.new(model, "Default Style", "The style of a new model.")]
      @active = @members.first
    end

    def active_style
      @active
    end

    def selected_style
      @active
    end

    def selected_style=(style)
      @active = own!(style, Style, "style")
    end
  end
end
