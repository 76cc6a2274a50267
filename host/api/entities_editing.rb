# frozen_string_literal: true

module Sketchup
  # Groups and component instances.
  module HostStandIn::Instance
    # Gives the instance a definition of its own, a copy of the shared one,
    # when other instances use its definition too. Returns the instance.
    def make_unique
      check_valid!
      return self if @definition.instances.length < 2

      definitions = model.definitions
      copy = @definition.group? ? definitions.add_group_definition : definitions.add(@definition.name)
      @definition.entities.each { |entity| entity.copy_into(copy.entities) }
      @definition.unlink_instance(self)
      @definition = copy
      copy.link_instance(self)
      self
    end

    # Replaces the instance by copies of its contents, placed by its
    # transformation in the entities that hold it. Returns the copies; false,
    # with the instance left in place, when there is nothing to explode.
    def explode
      check_valid!
      return false if @definition.entities.length.zero?

      parts = @definition.entities.map { |entity| entity.copy_into(@entities, @transformation) }.compact
      erase!
      parts
    end
  end

  # Edges and faces reach each other through the vertices they share.
  module HostStandIn::Connected
    # Every edge and face joined to the element by a chain of shared
    # vertices, the element itself included, in the order found. What was
    # found is known by object identity, whatever the elements' own hash
    # methods answer.
    def all_connected
      check_valid!
      found = [self]
      seen = { __id__ => true }
      found.each do |element|
        neighbours = element.is_a?(Edge) ? element.faces + element.vertices.flat_map(&:edges) : element.edges
        neighbours.each do |neighbour|
          next if seen.key?(neighbour.__id__)

          seen[neighbour.__id__] = true
          found << neighbour
        end
      end
      found
    end
  end

  class Edge
    include HostStandIn::Connected
  end

  class Face
    include HostStandIn::Connected
  end
end
