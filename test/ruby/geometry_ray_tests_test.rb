require_relative "test_helper"
OrvenTest.boot
require_relative "geometry_helper"

class GeometryRayTestsTest < Minitest::Test
  include GeometryAssertions

  # Looking down from (1, 1, 30), the ray meets, in order:
  #   z = 20  @top:    a face in the component instance @part (an opaque material)
  #   z = 15  @inner:  an unpainted face in the group @g2, itself inside the group @g1
  #   z = 10  @glass:  a face of @g1 painted on its front with a material of alpha 0.5
  #   z = 0   @ground: an unpainted face of the model
  # Every face's front looks up (+z).
  def setup
    HostStandIn.reset_model
    @model = Sketchup.active_model
    materials = @model.materials
    @clear = materials.add("Clear").tap { |m| m.alpha = 0.5 }
    @solid = materials.add("Solid")
    @ground = @model.entities.add_face(square(0))

    @g1 = @model.entities.add_group
    @g1.transformation = Geom::Transformation.translation([0, 0, 10])
    @glass = @g1.entities.add_face(square(0))
    @glass.material = @clear
    @g2 = @g1.entities.add_group
    @g2.transformation = Geom::Transformation.translation([0, 0, 5])
    @inner = @g2.entities.add_face(square(0))

    definition = @model.definitions.add("Part")
    @top = definition.entities.add_face(square(0))
    @top.material = @solid
    @part = @model.entities.add_instance(definition, Geom::Transformation.translation([0, 0, 20]))
  end

  def square(z)
    [[0, 0, z], [5, 0, z], [5, 5, z], [0, 5, z]]
  end

  START = [1, 1, 30].freeze
  DOWN = Geom::Vector3d.new(0, 0, -1)

  def paths(hits)
    hits.map { |hit| hit[1] }
  end

  def test_deepray1_collects_every_hit_through_nested_containers
    hits = G.deepray1(START, DOWN)
    assert_equal [[@part, @top], [@g1, @g2, @inner], [@g1, @glass], [@ground]], paths(hits)
    [20, 15, 10, 0].zip(hits) { |z, hit| assert_coords [1, 1, z], hit[0] }
    assert_equal [], G.deepray1([1, 1, 30], [0, 0, 1]) # nothing above
  end

  def test_entity_sets
    assert_equal [@g1, @g2, @inner], G.raytest1([@g2], START, DOWN)[1]
    assert_equal [@g1, @g2, @inner], G.raytest1([@g1, @g1], START, DOWN)[1] # a container on the path counts
    assert_equal [@ground], G.raytest1([@ground, "not an entity"], START, DOWN)[1]
    assert_nil G.raytest1([@ground], START, [0, 0, 1])
    assert_equal [@g1, @g2, @inner], G.raytest2([@part], START, DOWN)[1]
    assert_equal [@ground], G.raytest2([@part, @g1], START, DOWN)[1]
    assert_nil G.raytest2([@part, @g1, @ground], START, DOWN)
    assert_equal [[@g1, @g2, @inner], [@g1, @glass]], paths(G.deepray2([@g1], START, DOWN))
    assert_equal [[@part, @top], [@ground]], paths(G.deepray3([@g1], START, DOWN))
  end

  def test_empty_entity_set
    assert_nil G.raytest1([], START, DOWN)
    assert_equal [], G.deepray2([], START, DOWN)
    assert_equal [@part, @top], G.raytest2([], START, DOWN)[1]
    assert_equal paths(G.deepray1(START, DOWN)), paths(G.deepray3([], START, DOWN))
  end

  def test_entities_must_be_an_array_before_the_host_is_asked
    asked = false
    with_active_model(-> { asked = true }) do
      %i[raytest1 raytest2 deepray2 deepray3].each do |name|
        error = assert_raises(TypeError) { G.public_send(name, @g1, START, DOWN) }
        assert_equal "Expected an array for the 'entities' parameter!", error.message
      end
    end
    refute asked
  end

  def test_the_flag_shows_hidden_geometry_only_when_exactly_true
    @g1.visible = false
    visible_paths = [[@part, @top], [@ground]]
    [[], [false], [nil], [1]].each do |flag|
      assert_equal visible_paths, paths(G.deepray1(START, DOWN, *flag)), flag.inspect
    end
    assert_equal 4, G.deepray1(START, DOWN, true).length
    assert_equal [@g1, @g2, @inner], G.raytest1([@g2], START, DOWN, true)[1]
    assert_nil G.raytest1([@g2], START, DOWN)
  end

  def test_raytest3_passes_through_transparent_faces
    # [what to change, path of the hit raytest3 returns]
    [
      [-> {}, %i[part top]],
      [-> { @solid.alpha = 0.9996 }, %i[part top]],
      [-> { @solid.alpha = 0.9994 }, %i[g1 g2 inner]], # @inner: unpainted in unpainted groups, opaque
      [-> { @solid.alpha = 0.5 }, %i[g1 g2 inner]],
      [-> { @solid.alpha = 0.5; @g2.material = @clear }, %i[ground]],
      [-> { @solid.alpha = 0.5; @g1.material = @clear }, %i[ground]], # the material of an outer container
      [-> { @solid.alpha = 0.5; @g2.material = @clear; @g1.material = @model.materials.add("Wall") }, %i[ground]],
      [-> { @solid.alpha = 0.5; @g2.material = @model.materials.add("Wall"); @g1.material = @clear }, %i[g1 g2 inner]],
      [-> { @solid.alpha = 0.5; @g2.material = @clear; @glass.material = @model.materials.add("Wall") }, %i[g1 glass]],
      [-> { @top.material = nil }, %i[part top]], # unpainted counts as opaque
      [-> { @top.material = nil; @top.back_material = @clear }, %i[part top]], # the ray meets the front
      [-> { @top.material = nil; @part.material = @clear; @g2.material = @clear }, %i[ground]],
    ].each do |change, expected|
      setup
      change.call
      hit = G.raytest3(START, DOWN)
      assert_equal expected.map { |name| instance_variable_get(:"@#{name}") }, hit[1], expected.inspect
    end
  end

  # With @g1 turned over, the fronts of @glass and @inner look down in the model: a ray going up meets their
  # fronts although their own normals point up.
  def test_raytest3_reads_the_side_the_ray_meets_in_model_space
    @g1.transformation = Geom::Transformation.new([1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 5, 10, 1])
    @solid.alpha = 0.5
    @inner.material = @solid # front: transparent
    @glass.material = nil # front: unpainted, so opaque
    @glass.back_material = @solid
    assert_equal [@g1, @glass], G.raytest3([1, 1, 0.5], [0, 0, 1])[1]
  end

  # A face's normal leaves its container as a normal, not as a direction: a negative w factor turns it
  # over like a mirroring axis, and a non-uniform scale tilts it the other way from a direction. In both
  # cases below the ray meets the face's back, although the face's normal carried like a direction would
  # say front.
  def test_raytest3_reads_the_side_under_a_negative_w_and_a_non_uniform_scale
    [
      # [container transformation, face corners, ray start, ray direction, hit behind the face]
      [Geom::Transformation.scaling(-1.0), [[0, 0, -40], [-5, 0, -40], [-5, -5, -40], [0, -5, -40]],
       [1, 1, 50], DOWN, -> { [@part, @top] }],
      [Geom::Transformation.scaling(10, 1, 0.1), [[-1, -1, 1], [1, -1, -1], [1, 1, -1], [-1, 1, 1]],
       [5, 0, -5], [-1, 0, 0.5], -> {}],
    ].each do |placement, corners, start, direction, behind|
      [%i[clear solid], %i[solid clear]].each do |front, back|
        setup
        container = @model.entities.add_group
        container.transformation = placement
        face = container.entities.add_face(corners)
        face.material = instance_variable_get(:"@#{front}")
        face.back_material = instance_variable_get(:"@#{back}")
        hit = G.raytest3(start, direction)
        expected = back == :solid ? [container, face] : behind.call
        label = "#{placement.to_a.inspect}, back #{back}"
        expected.nil? ? assert_nil(hit, label) : assert_equal(expected, hit && hit[1], label)
      end
    end
  end

  def test_raytest3_returns_an_edge_hit
    edge = @model.entities.add_line([0, 1, 25], [2, 1, 25])
    assert_equal [edge], G.raytest3(START, DOWN)[1]
  end

  def test_host_errors_propagate
    assert_raises(ArgumentError) { G.deepray1(START, [0, 0, 0]) }
    assert_raises(TypeError) { G.raytest1([], "start", DOWN) }
    broken = Object.new
    with_active_model(-> { [[Geom::Point3d.new(0, 0, 0), [broken, @inner]], nil] }) do
      assert_raises(NoMethodError) { G.raytest3(START, DOWN) } # a container without transformation
    end
  end

  # A host double: answers each raytest with the next of `hits` (nil when they run out) and records the calls.
  class RecordingModel
    attr_reader :calls

    def initialize(hits)
      @hits = hits
      @calls = []
    end

    def raytest(*args)
      @calls << args
      @hits.shift
    end
  end

  def with_active_model(model_source)
    original = Sketchup.method(:active_model)
    Sketchup.define_singleton_method(:active_model) { model_source.call }
    yield
  ensure
    Sketchup.define_singleton_method(:active_model, original)
  end

  def test_each_cast_starts_from_the_previous_hit_with_the_same_direction_and_flag
    first = [Geom::Point3d.new(0, 0, 5), [@ground]]
    second = [Geom::Point3d.new(0, 0, 2), [@ground]]
    model = RecordingModel.new([first, second, nil])
    direction = Object.new # passed on unconverted
    with_active_model(-> { model }) { assert_equal [first, second], G.deepray1(START, direction, true) }
    assert_equal [[START, direction, false], [first[0], direction, false], [second[0], direction, false]], model.calls
    model.calls.each { |call| assert_same direction, call[1] }
  end

  # A host whose ray test, cast from a hit's point, reports that same hit again would keep the loop from
  # advancing; the repeat ends the ray.
  def test_a_repeated_hit_ends_the_ray
    repeated = [Geom::Point3d.new(1, 1, 0), [@g1, @glass]]
    @glass.material = @clear
    {
      deepray1: [[START, DOWN], [repeated]],
      deepray2: [[[@g1], START, DOWN], [repeated]],
      deepray3: [[[@g1], START, DOWN], []],
      raytest1: [[[@part], START, DOWN], nil],
      raytest2: [[[@g1], START, DOWN], nil],
      raytest3: [[START, DOWN], nil],
    }.each do |name, (args, expected)|
      model = RecordingModel.new(Array.new(100) { repeated })
      with_active_model(-> { model }) do
        result = G.public_send(name, *args)
        expected.nil? ? assert_nil(result, name) : assert_equal(expected, result, name)
      end
      assert_equal 2, model.calls.length, name
    end
  end

  # Coincident faces are hit at one point one after the other: every one of them is a hit of its own,
  # and only a path already seen at that point ends the ray, however the host orders the repeats.
  def test_hits_at_one_point_on_different_paths_all_count
    point = Geom::Point3d.new(1, 1, 0)
    first = [point, [@g1, @glass]]
    second = [Geom::Point3d.new(1, 1, 0), [@ground]]
    [[first, second, first], [first, second, second], [first, second, [point, [@g1, @glass]]]].each do |answers|
      model = RecordingModel.new(answers + Array.new(100) { answers[0] })
      with_active_model(-> { model }) { assert_equal [first, second], G.deepray1(START, DOWN) }
      assert_equal 3, model.calls.length
    end
    further = [Geom::Point3d.new(1, 1, -1), [@g1, @glass]]
    model = RecordingModel.new([first, second, further, nil])
    with_active_model(-> { model }) { assert_equal [first, second, further], G.deepray1(START, DOWN) }
  end

  def test_hits_and_entity_sets_survive_the_collector
    hits = [[@g1, @g2, @inner], [@g1, @glass], [@ground]].each_with_index.map do |path, i|
      [Geom::Point3d.new(1, 1, 3 - i), path]
    end
    model = RecordingModel.new(hits.dup)
    with_active_model(-> { model }) do
      GC.stress = true
      found = G.deepray2([Object.new, @g2, Object.new, @ground], START, DOWN)
      GC.stress = false
      assert_equal [hits[0], hits[2]], found
    end
  ensure
    GC.stress = false
  end
end
