# The models that the traversal benchmark walks: nested ones of about 1,000, 10,000 and 100,000 faces, a
# wide one (one group of 100,000 loose faces) and a deep one (groups nested 50 levels). Every model also
# holds construction points and lines, so that every collector of ORVEN::Group finds something.
require_relative "../test/ruby/group_helper"

module TraversalModels
  extend GroupFixtures # add_box, shared with the Group tests
  module_function

  # Eight boxes in a row, each with a construction point at its centre and a construction line along one
  # of its sides: 48 faces.
  def boxes
    definitions = Sketchup.active_model.definitions
    definitions["boxes"] || definitions.add("boxes").tap do |boxes|
      8.times do |b|
        add_box(boxes.entities, [2 * b, 0, 0], 1)
        boxes.entities.add_cpoint([2 * b + 0.5, 0.5, 0.5])
        boxes.entities.add_cline([2 * b, 0, 0], [2 * b, 0, 1])
      end
    end
  end

  # A group holding `clusters` instances of a component that holds ten instances of the boxes, every
  # instance turned and moved: three levels of nesting under the group, 480 faces a cluster.
  def nested(clusters)
    definitions = Sketchup.active_model.definitions
    cluster = definitions["cluster"] || definitions.add("cluster").tap do |d|
      10.times do |i|
        d.entities.add_instance(boxes, Geom::Transformation.rotation([0, 0, 0], [0, 0, 1], 0.1 * i) *
                                       Geom::Transformation.translation([0, 3 * i, 0]))
      end
    end
    placed(Sketchup.active_model.entities.add_group) do |outer|
      clusters.times { |c| outer.entities.add_instance(cluster, Geom::Transformation.translation([0, 0, 2 * c])) }
    end
  end

  # One group of `count` unit squares that touch nothing, in rows, with a construction point and line
  # beside every tenth.
  def wide(count)
    placed(Sketchup.active_model.entities.add_group) do |outer|
      entities = outer.entities
      row = Math.sqrt(count).ceil
      count.times do |i|
        x = 2.0 * (i % row)
        y = 2.0 * (i / row)
        entities.add_face([x, y, 0], [x + 1, y, 0], [x + 1, y + 1, 0], [x, y + 1, 0])
        next unless (i % 10).zero?

        entities.add_cpoint([x + 0.5, y + 1.5, 0])
        entities.add_cline([x, y + 1.5, 1], [x + 1, y + 1.5, 1])
      end
    end
  end

  # Groups nested `depth` levels deep, each holding an instance of the boxes and the next level, each
  # level turned and moved against its parent.
  def deep(depth)
    placed(Sketchup.active_model.entities.add_group) do |outer|
      level = outer
      depth.times do |d|
        level.entities.add_instance(boxes, Geom::Transformation.translation([0, 0, 2]))
        inner = level.entities.add_group
        inner.transformation = Geom::Transformation.rotation([0, 0, 0], [0, 0, 1], 0.05 * d) *
                               Geom::Transformation.translation([0.5, 0, 0])
        level = inner
      end
    end
  end

  # The group, filled by the block and scaled as a whole, so that every point is transformed.
  def placed(outer)
    yield outer
    outer.transformation = Geom::Transformation.scaling(2)
    outer
  end
end
