# frozen_string_literal: true

# Tests of the host API stand-in: what an extension relies on when it looks
# up the host's classes, finds entities by id, walks groups and meshes, and
# computes with transformations.
require "minitest/autorun"
require "host_api"
require "tmpdir"

class HostApiTest < Minitest::Test
  def setup
    @model = HostStandIn.reset_model
    @entities = @model.entities
  end

  # The constants an extension looks up when it loads, each directly in its scope.
  def test_host_constants_and_class_hierarchy
    {
      Object => %w[Sketchup LanguageHandler Geom GL_POINTS GL_LINES GL_LINE_STRIP GL_LINE_LOOP GL_TRIANGLES
                   GL_TRIANGLE_STRIP GL_TRIANGLE_FAN GL_QUADS GL_QUAD_STRIP GL_POLYGON],
      Sketchup => %w[Color Group Entities Entity Drawingelement ComponentInstance ComponentDefinition Model
                     Camera Text Face Edge ConstructionPoint ConstructionLine Material],
      Geom => %w[Point3d Vector3d Transformation BoundingBox PolygonMesh]
    }.each do |scope, names|
      names.each { |name| assert scope.const_defined?(name, false), "#{scope}::#{name} is missing" }
    end
    assert_equal (0..9).to_a, %w[POINTS LINES LINE_LOOP LINE_STRIP TRIANGLES TRIANGLE_STRIP TRIANGLE_FAN
                                 QUADS QUAD_STRIP POLYGON].map { |name| Object.const_get("GL_#{name}") }

    drawn = [Sketchup::Face, Sketchup::Edge, Sketchup::Group, Sketchup::ComponentInstance, Sketchup::Text,
             Sketchup::ConstructionPoint, Sketchup::ConstructionLine]
    drawn.each { |klass| assert_equal Sketchup::Drawingelement, klass.superclass }
    [Sketchup::Drawingelement, Sketchup::ComponentDefinition, Sketchup::Material, Sketchup::Layer,
     Sketchup::Page, Sketchup::Style, Sketchup::Vertex, Sketchup::Loop].each do |klass|
      assert_equal Sketchup::Entity, klass.superclass
    end
    refute Sketchup::Group <= Sketchup::ComponentInstance
  end

  def test_face_point_constants_follow_the_host_version
    assert_equal "17.0.1234", Sketchup.version
    assert_equal 17, HostStandIn.major_version
    names = %i[PointUnknown PointInside PointOnVertex PointOnEdge PointOnFace PointOutside PointNotOnPlane]
    assert_equal [0, 1, 2, 4, 8, 16, 32], names.map { |name| Sketchup::Face.const_get(name, false) }

    HostStandIn.version = "8.0.16846"
    assert_equal 8, HostStandIn.major_version
    assert_equal "8.0.16846", Sketchup.version
    refute Sketchup::Face.const_defined?(:PointInside, false)
    refute Sketchup::Face.const_defined?(:PointNotOnPlane, false)

    HostStandIn.version = "9.0.1"
    assert_equal 1, Sketchup::Face::PointInside
    assert_raises(TypeError) { HostStandIn.version = 17 }
  ensure
    HostStandIn.version = "17.0.1234"
  end

  # Entities#parent answers on every version, Group#definition from version 15 on, as in the host's API;
  # a component instance's definition on every version.
  def test_group_definition_and_entities_parent_follow_the_host_version
    { "8.0.1" => false, "14.0.1" => false, "15.0.1" => true }.each do |version, group_has_definition|
      HostStandIn.version = version
      entities = HostStandIn.reset_model.entities
      group = entities.add_group
      definition = group.entities.parent
      assert_kind_of Sketchup::ComponentDefinition, definition, version
      assert_equal [true, [group]], [definition.group?, definition.instances], version
      assert_equal group_has_definition, group.respond_to?(:definition), version
      assert_same definition, group.definition if group_has_definition
      door = entities.parent.definitions.add("Door")
      assert_same door, entities.add_instance(door, Geom::Transformation.new).definition, version
      assert_same entities.parent, entities.add_face([0, 0, 0], [1, 0, 0], [0, 1, 0]).parent
    end
  ensure
    HostStandIn.version = "17.0.1234"
  end

  # Every entity has a unique id, and the walk an extension makes over the
  # model's collections (definitions with their instances and entities) finds it.
  def test_entity_ids_are_unique_and_found_through_the_collections
    top_face = @entities.add_face([0, 0, 0], [1, 0, 0], [1, 1, 0])
    group = @entities.add_group
    inner_face = group.entities.add_face([0, 0, 5], [1, 0, 5], [0, 1, 5])
    component = @model.definitions.add("Door")
    instance = @entities.add_instance(component, Geom::Transformation.new)
    objects = [top_face, *top_face.edges, group, group.definition, inner_face, component, instance,
               @model.materials.add("Brick"), @model.layers.add("Walls"), @model.layers[0],
               @model.styles[0], @model.pages.add("Intro")]

    ids = objects.map(&:entityID)
    assert ids.all? { |id| id.is_a?(Integer) && id.positive? }
    assert_equal ids.length, ids.uniq.length
    objects.each { |object| assert_same object, find_by_id(@model, object.entityID), object.typename }
    refute_includes @entities.to_a, inner_face
    assert_nil find_by_id(@model, ids.max + 1000)

    assert_operator @model.pages[0].entityID, :>, @model.materials[0].entityID
    assert_equal 1, HostStandIn.reset_model.definitions.entityID, "ids count from 1 in every model"
  end

  def test_add_face_shares_vertices_and_edges_and_orients_the_normal
    left = @entities.add_face([0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0])
    right = @entities.add_face([[1.0004, 0, 0], [2, 0, 0], [2, 1, 0], [1, 1, 0]].reverse)
    edges = @entities.grep(Sketchup::Edge)
    vertices = edges.flat_map(&:vertices).uniq

    assert_equal [7, 6], [edges.length, vertices.length]
    shared = left.edges & right.edges
    assert_equal 1, shared.length
    assert_equal [left, right].sort_by(&:entityID), shared.first.faces.sort_by(&:entityID)
    assert_equal Geom::Vector3d.new(0, 0, 1), left.normal
    assert_equal Geom::Vector3d.new(0, 0, -1), right.normal
    assert_in_delta 1.0, left.normal.length, 1e-12
    assert_equal left.vertices.map(&:position), [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]]
    again = @entities.add_face([0, 1, 0], [0, 0, 0], [1, 0, 0], [1, 1, 0])
    assert_same left, again, "the same loop is the same face"
    assert_equal 1.0, shared.first.length
  end

  def test_add_face_rejects_points_that_bound_no_face
    {
      "two points" => [[0, 0, 0], [1, 0, 0]],
      "collinear" => [[0, 0, 0], [1, 0, 0], [3, 0, 0]],
      "not planar" => [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0.01]],
      "duplicate" => [[0, 0, 0], [1, 0, 0], [1.0005, 0, 0], [0, 1, 0]]
    }.each do |label, points|
      assert_raises(ArgumentError, label) { @entities.add_face(*points) }
      assert_equal 0, @entities.length, "#{label} left entities behind"
    end
    assert_raises(TypeError) { @entities.add_face([0, 0, 0], [1, 0, 0], "0,1,0") }
  end

  def test_group_definition_holds_the_face_and_places_it
    group = @entities.add_group
    face = group.entities.add_face([0, 0, 0], [2, 0, 0], [2, 1, 0], [0, 1, 0])
    definition = group.definition

    assert definition.group?
    assert_includes @model.definitions.to_a, definition
    assert_equal [group], definition.instances
    assert_same definition.entities, group.entities
    assert_same definition, group.entities.parent
    assert_same definition, face.parent
    assert_same @model, group.parent
    assert_equal [group], @entities.to_a

    group.transformation = Geom::Point3d.new(10, 0, 0)
    assert_equal [10, 0, 0], group.transformation.to_a[12, 3]
    assert_equal [[10, 0, 0], [12, 1, 0]], [group.bounds.min, group.bounds.max].map(&:to_a)
    assert_equal [[0, 0, 0], [2, 1, 0]], [definition.bounds.min, definition.bounds.max].map(&:to_a)

    outer = @entities.add_instance(definition, Geom::Transformation.new([0, 5, 0]))
    assert_kind_of Sketchup::Group, outer
    assert_raises(ArgumentError) { group.entities.add_instance(definition, Geom::Transformation.new) }
  end

  def test_add_group_moves_drawing_elements_into_the_group
    brick = @model.materials.add("Brick")
    face = @entities.add_face([0, 0, 0], [1, 0, 0], [0, 1, 0])
    face.material = brick
    face.set_attribute("tags", "kind", "floor")
    corners = face.vertices.map(&:position)
    note = @entities.add_text("hello", [0, 0, 1])

    group = @entities.add_group(face, *face.edges, note)
    assert_equal [group], @entities.to_a
    refute face.valid?
    refute note.valid?
    moved = group.entities.grep(Sketchup::Face)
    assert_equal 1, moved.length
    assert_equal corners, moved.first.vertices.map(&:position)
    assert_same brick, moved.first.material
    assert_equal "floor", moved.first.get_attribute("tags", "kind")
    assert_equal 3, group.entities.grep(Sketchup::Edge).length
    assert_equal ["hello"], group.entities.grep(Sketchup::Text).map(&:text)
    assert_raises(ArgumentError) { @entities.add_group(moved.first) }
  end

  # explode answers the new entities, placed by the instance's transformation, or false when the
  # instance holds nothing (and then stays).
  def test_explode_answers_the_parts_or_false
    group = @entities.add_group
    group.entities.add_line([0, 0, 0], [1, 0, 0])
    group.transformation = Geom::Transformation.translation([0, 0, 5])
    parts = group.explode
    refute group.valid?
    assert_equal [Sketchup::Edge], parts.map(&:class)
    assert_equal [[0, 0, 5], [1, 0, 5]], [parts[0].start.position.to_a, parts[0].end.position.to_a]
    assert_equal parts, @entities.to_a

    [@entities.add_group, @entities.add_instance(@model.definitions.add("Empty"), Geom::Transformation.new)]
      .each do |empty|
      assert_equal false, empty.explode
      assert empty.valid?
    end
  end

  def test_erase_removes_entities_and_invalidates_them
    face = @entities.add_face([0, 0, 0], [1, 0, 0], [0, 1, 0])
    corner = face.vertices[0]
    first_edge, second_edge, third_edge = face.edges

    first_edge.erase!
    refute face.valid?, "erasing an edge erases the faces it bounds"
    refute first_edge.valid?
    assert_equal [second_edge, third_edge], @entities.to_a
    assert corner.valid?, "a vertex stays while an edge uses it"
    third_edge.erase!
    refute corner.valid?
    assert_raises(TypeError) { face.normal }
    assert_raises(TypeError) { first_edge.erase! }
    assert_raises(ArgumentError) { HostStandIn.reset_model.entities.erase_entities(second_edge) }

    kept = @entities.add_face([5, 0, 0], [6, 0, 0], [5, 1, 0])
    kept_edges = kept.edges
    kept.erase!
    assert_equal [second_edge, *kept_edges], @entities.to_a, "erasing a face keeps its edges"
    assert kept_edges.all? { |edge| edge.faces.empty? }

    group = @entities.add_group
    definition = group.definition
    group.erase!
    assert_empty definition.instances
    assert_includes @model.definitions.to_a, definition
    refute_includes @entities.to_a, group
  end

  # An error message shows the offending argument cut short in depth and length, so a deeply nested or huge
  # argument gives a short message, and gives it at once.
  def test_error_messages_show_arguments_cut_short
    deep = [0]
    3000.times { deep = [deep] }
    long_name = "c" * 10_000
    {
      "a deep Array" => [ArgumentError, "got [[[[...]]]]", -> { Geom::Transformation.new(deep) }],
      "a long Array" => [ArgumentError, "got [1, 2, 3, 4, 5, 6, 7, 8, ...]",
                         -> { Geom::Transformation.new * (1..100_000).to_a }],
      "a deep Array in a point" => [ArgumentError, "got [0, 0, [[[...]]]]",
                                    -> { @entities.add_face([[0, 0, deep], [1, 0, 0], [0, 1, 0]]) }],
      "a long String" => [ArgumentError, "name \"cccc", -> { Sketchup::Color.new(long_name) }],
      "a long version" => [ArgumentError, "version: \"cccc", -> { HostStandIn.version = long_name }],
      "a huge Integer" => [IndexError, "(an Integer of 1329 bits)", -> { Geom::BoundingBox.new.corner(10**400) }],
      "a Hash" => [ArgumentError, "got [{:a=>[1, {...}]}]", -> { Geom::Transformation.new([{ a: [1, { b: 2 }] }]) }]
    }.each do |label, (error, excerpt, call)|
      message = assert_raises(error, label) { call.call }.message
      assert_includes message, excerpt, label
      assert_operator message.length, :<=, 200, label
    end
    assert_equal "17.0.1234", Sketchup.version
  end

  def test_polygon_mesh_merges_points_and_counts_from_one
    mesh = Geom::PolygonMesh.new
    assert_equal 1, mesh.add_point([0, 0, 0])
    assert_equal 2, mesh.add_point(Geom::Point3d.new(1, 0, 0))
    assert_equal 1, mesh.add_point([0.0004, 0, 0.0004]), "points within 0.001 merge"
    assert_equal 3, mesh.add_point([0, 0.002, 0])
    assert_equal 1, mesh.add_polygon([0, 0, 0], [1, 0, 0], [1, 1, 0])
    assert_equal 2, mesh.add_polygon(1, -3, 4)

    assert_equal [4, 2], [mesh.count_points, mesh.count_polygons]
    assert_equal [1, 2, 4], mesh.polygon_at(1)
    assert_equal [[0, 0, 0], [0, 0.002, 0], [1, 1, 0]], mesh.polygon_points_at(2).map(&:to_a)
    assert_equal Geom::Point3d.new(1, 0, 0), mesh.point_at(2)
    assert_nil mesh.point_at(0)
    assert_nil mesh.point_at(5)
    assert_nil mesh.polygon_at(3)

    assert_raises(IndexError) { mesh.add_polygon(1, 2, 9) }
    assert_raises(ArgumentError) { mesh.add_polygon([5, 5, 5], [6, 6, 6]) }
    assert_equal [4, 2], [mesh.count_points, mesh.count_polygons], "rejected polygons add nothing"

    mesh.transform!(Geom::Transformation.translation([0, 0, 10]))
    assert_equal [1, 1, 10], mesh.point_at(4).to_a
    assert_equal 2, mesh.add_point([1, 0, 10])
  end

  def test_transformation_element_order_product_and_inverse
    move = Geom::Transformation.new(Geom::Point3d.new(1, 2, 3))
    assert_equal [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1], move.to_a
    elements = [0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1]
    turn_and_move = Geom::Transformation.new(elements)
    assert_equal elements, turn_and_move.to_a
    assert_equal Geom::Point3d.new(5, 7, 7), turn_and_move * Geom::Point3d.new(1, 0, 0)
    assert_equal Geom::Vector3d.new(0, 1, 0), turn_and_move * Geom::Vector3d.new(1, 0, 0)

    quarter = Geom::Transformation.rotation([0, 0, 0], [0, 0, 1], Math::PI / 2)
    assert_equal Geom::Point3d.new(1, 2, 3), (move * quarter) * [0, 0, 0], "the right factor applies first"
    assert_equal Geom::Point3d.new(-2, 1, 3), (quarter * move) * [0, 0, 0]
    assert_equal Geom::Point3d.new(1, -1, 0), (quarter * move).inverse * Geom::Point3d.new(-1, 2, 3)
    assert (turn_and_move.inverse * turn_and_move).identity?

    double = Geom::Transformation.scaling(2)
    assert_equal 0.5, double.to_a[15], "uniform scaling lives in the w factor"
    assert_equal Geom::Point3d.new(2, 4, 6), double * Geom::Point3d.new(1, 2, 3)
    assert_equal Geom::Point3d.new(0.5, 1, 1.5), double.inverse * Geom::Point3d.new(1, 2, 3)
    assert_raises(ArgumentError) { Geom::Transformation.scaling(0, 1, 1).inverse }
    assert_raises(ArgumentError) { Geom::Transformation.new([1, 2, 3, 4]) }
  end

  def test_point_and_vector_arithmetic
    a = Geom::Point3d.new(1, 2, 3)
    b = Geom::Point3d.new([4, 6, 3])
    assert_kind_of Geom::Vector3d, b - a
    assert_equal [3, 4, 0], (b - a).to_a
    assert_equal 5.0, (b - a).length
    assert_equal 5.0, a.distance(b)
    assert_kind_of Geom::Point3d, a + (b - a)
    assert_equal b, a + (b - a)
    assert_equal a, b - Geom::Vector3d.new(3, 4, 0)
    assert_equal Geom::Vector3d.new(0, 0, 1), Geom::Vector3d.new(1, 0, 0) * Geom::Vector3d.new(0, 1, 0)
    assert_equal 32.0, Geom::Vector3d.new(1, 2, 3) % [4, 5, 6]
    assert_equal Geom::Vector3d.new(0.6, 0.8, 0), (b - a).normalize
    assert_equal a, [1.0009, 2, 3], "equal within the tolerance"
    refute_equal a, [1.0011, 2, 3]
    assert_equal 3, a[2]
    assert_raises(IndexError) { a[3] }
    assert_equal "Point3d(1, 2.5, -3)", Geom::Point3d.new(1, 2.5, -3).inspect
    assert_equal "Vector3d(0, 0, 1)", Geom::Vector3d.new(0, 0, 1).inspect
    assert_equal [2, 2, 3], a.transform(Geom::Transformation.translation([1, 0, 0])).to_a
    assert_equal [1, 2, 3], a.to_a, "transform leaves the point as it was"
  end

  def test_bounding_box_grows_and_reports_its_extents
    box = Geom::BoundingBox.new
    assert box.empty?
    assert_equal [0, 0, 0], [box.width, box.height, box.depth]
    box.add([1, 2, 3], Geom::Point3d.new(-1, 0, 1))
    box.add(Geom::BoundingBox.new.add([0, 5, 0]))
    refute box.empty?
    assert_equal [[-1, 0, 0], [1, 5, 3]], [box.min.to_a, box.max.to_a]
    assert_equal [2, 5, 3], [box.width, box.height, box.depth]
    assert_equal [0, 2.5, 1.5], box.center.to_a
    assert_equal [1, 5, 0], box.corner(3).to_a
  end

  def test_materials_layers_and_pages
    layer0 = @model.layers[0]
    assert_equal "Layer0", layer0.name
    walls = @model.layers.add("Walls")
    assert_same walls, @model.layers.add("Walls")
    brick = @model.materials.add("Brick")
    assert_equal "Brick1", @model.materials.add("Brick").name
    assert_equal 1.0, brick.alpha
    brick.color = "Red"
    brick.alpha = 0.5
    assert_equal [255, 0, 0, 255], brick.color.to_a
    assert_raises(RangeError) { brick.alpha = 1.5 }

    face = @entities.add_face([0, 0, 0], [1, 0, 0], [0, 1, 0])
    face.material = brick
    face.back_material = "Brick1"
    face.layer = walls
    assert_same brick, face.material
    assert_equal "Brick1", face.back_material.name
    @model.materials.remove(brick)
    @model.layers.remove(walls)
    assert_nil face.material
    assert_same layer0, face.layer
    assert_raises(ArgumentError) { @model.layers.remove(layer0) }
    assert_raises(ArgumentError) { face.material = HostStandIn.reset_model.materials.add("Elsewhere") }

    scenes = [@model.pages.add, @model.pages.add("Intro"), @model.pages.add]
    assert_equal ["Scene 1", "Intro", "Scene 2"], scenes.map(&:name)
    assert_equal 3, @model.pages.size
    assert_equal "Intro", @model.pages["Intro"].name
  end

  def test_colors_and_cameras
    {
      [255, 128, 0] => [255, 128, 0, 255],
      [[10, 20, 30, 40]] => [10, 20, 30, 40],
      ["orange"] => [255, 165, 0, 255],
      [1.0, 0.5, 0.0] => [255, 128, 0, 255],
      [0x0080FF] => [255, 128, 0, 255],
      [300, -5, 0] => [255, 0, 0, 255]
    }.each { |args, expected| assert_equal expected, Sketchup::Color.new(*args).to_a, args.inspect }
    assert_raises(ArgumentError) { Sketchup::Color.new("no such colour") }

    camera = Sketchup::Camera.new([0, 0, 10], [0, 0, 0], [0, 1, 1])
    assert_equal Geom::Vector3d.new(0, 0, -1), camera.direction
    assert_equal Geom::Vector3d.new(0, 1, 0), camera.up, "the up vector is made perpendicular to the view"
    assert_equal Geom::Vector3d.new(1, 0, 0), camera.xaxis
    assert_raises(ArgumentError) { Sketchup::Camera.new([0, 0, 10], [0, 0, 0], [0, 0, 1]) }
    view = @model.active_view
    assert_equal [800, 600], [view.vpwidth, view.vpheight]
  end

  def test_boot_settings_reach_shortcuts_and_language_handler
    HostStandIn.shortcuts = ["Ctrl+S\tFile/Save"]
    HostStandIn.translations = { "Save" => "Speichern" }
    shortcuts = Sketchup.get_shortcuts
    shortcuts.first << "changed"
    assert_equal ["Ctrl+S\tFile/Save"], Sketchup.get_shortcuts

    handler = LanguageHandler.new("Localizable.strings")
    assert_equal({ "Save" => "Speichern" }, handler.instance_variable_get(:@strings))
    assert_equal "Speichern", handler["Save"]
    assert_equal "Open", handler.GetString("Open")
    assert Sketchup.is_64bit?
    assert_same @model, Sketchup.active_model
    assert_raises(TypeError) { HostStandIn.translations = { "Save" => 1 } }
  ensure
    HostStandIn.shortcuts = []
    HostStandIn.translations = {}
  end

  # Extensions register once by name and load when they are turned on; a file that fails to load is
  # reported and leaves its extension unloaded.
  def test_extensions_register_once_and_load_when_turned_on
    Dir.mktmpdir do |dir|
      File.write(File.join(dir, "counted.rb"), "$counted_loads = ($counted_loads || 0) + 1\n")
      File.write(File.join(dir, "broken.rb"), "raise LoadError, 'no binary here'\n")
      later = SketchupExtension.new("Later", File.join(dir, "counted"))
      broken = SketchupExtension.new("Broken", File.join(dir, "broken"))

      assert Sketchup.register_extension(later, false)
      refute later.loaded?
      refute Sketchup.register_extension(SketchupExtension.new("Later", File.join(dir, "broken")), true)
      later.check
      later.uncheck
      later.check
      assert_equal [1, true], [$counted_loads, later.loaded?]
      _, errors = capture_io { assert Sketchup.register_extension(broken, true) }
      assert_match(/\AError Loading File .*broken\nError: #<LoadError: no binary here>/, errors)
      refute broken.loaded?
      assert_equal [later, broken], Sketchup.extensions.grep(SketchupExtension).last(2)
      assert_same broken, Sketchup.extensions["Broken"]
      assert_raises(TypeError) { Sketchup.register_extension("Later", true) }
    end
  end

  private

  # The order in which an extension searches a model for an entity id.
  def find_by_id(model, id)
    candidates = model.entities.to_a
    model.definitions.each do |definition|
      candidates += [definition, *definition.instances, *definition.entities]
    end
    candidates += [model.materials, model.layers, model.styles, model.pages].flat_map(&:to_a)
    candidates.find { |entity| entity.entityID == id }
  end
end
