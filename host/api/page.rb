# frozen_string_literal: true

module Sketchup
  # A scene of the model.
  class Page < Entity
    include HostStandIn::Named

    def initialize(model, name)
      super(model)
      @name = name
    end

    def label
      name
    end
  end

  # The model's scenes, in their tab order.
  class Pages < Entity
    include HostStandIn::NamedCollection

    def initialize(model)
      super
      @members = []
      @selected = nil
      @numbered = 0
    end

    # A new scene, named "Scene 1", "Scene 2", ... when no name is given; it becomes the selected one.
    def add(name = nil)
      page = Page.new(model, name.nil? ? next_scene_name : unique_name(name))
      @members << page
      @selected = page
    end

    def erase(page)
      own!(page, Page, "page")
      @members.delete(page)
      page.invalidate
      @selected = @members.first if @selected.equal?(page)
      true
    end

    def selected_page
      @selected
    end

    def selected_page=(page)
      @selected = own!(page, Page, "page")
    end

    private

    def next_scene_name
      @numbered += 1
      @numbered += 1 while self["Scene #{@numbered}"]
      "Scene #{@numbered}"
    end
  end
end
