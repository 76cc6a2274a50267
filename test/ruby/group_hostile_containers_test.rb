require_relative "test_helper"
OrvenTest.boot
require_relative "group_helper"

# Containers and collections that answer what no model holds: the walk must end, with a clear error.
class GroupHostileContainersTest < Minitest::Test
  include GroupFixtures

  GATHERING = %i[get_bounding_box_from_edges get_bounding_box_from_faces get_edges get_vertices_from_edges
                 get_faces get_vertices_from_faces get_vertices_from_faces2 get_construction
                 get_polygons_from_faces get_triangular_mesh get_triangular_meshes calc_centre_of_mass].freeze

  # A collection read by index, reporting `reported` as its length.
  Contents = Struct.new(:items, :reported) do
    def length
      reported
    end

    def at(index)
      items.fetch(index)
    end
  end

  Container = Struct.new(:entities)

  def setup
    HostStandIn.reset_model
  end

  # Makes `instance` hold `items` (and answer their count) in place of its own entities.
  def hold(instance, *items)
    contents = Contents.new(items, items.length)
    instance.define_singleton_method(:entities) { contents }
    instance
  end

  def test_a_length_that_is_no_count_raises
    [[-1, RangeError], [-2**40, RangeError], [2**40, RangeError], [2.5, TypeError], ["3", TypeError],
     [nil, TypeError]].each do |length, error|
      container = Container.new(Contents.new([], length))
      GATHERING.each do |name|
        assert_raises(error, "#{name} with length #{length.inspect}") { G.public_send(name, container) }
      end
    end
    error = assert_raises(RangeError) { G.get_edges(Container.new(Contents.new([], -1))) }
    assert_equal "Expected a count from 'length' in 0..4294967295 but got -1!", error.message
  end

  def test_a_nested_length_that_is_no_count_raises
    nested = model.entities.add_group
    nested.define_singleton_method(:entities) { Contents.new([], -1) }
    error = assert_raises(RangeError) { G.get_faces(Container.new(Contents.new([nested], 1))) }
    assert_match(/got -1!\z/, error.message)
  end

  def test_a_container_met_again_on_its_own_path_raises
    itself = model.entities.add_group
    hold(itself, itself)
    first = model.entities.add_group
    second = hold(model.entities.add_group, first)
    hold(first, second)
    [itself, first].each do |container|
      GATHERING.each do |name|
        error = assert_raises(ArgumentError, name.to_s) { G.public_send(name, container) }
        assert_equal "A group or component holds itself among its nested entities!", error.message
      end
    end
  end

  # Only the path counts: one group placed twice side by side is walked twice.
  def test_a_container_met_twice_side_by_side_is_walked_twice
    shared = model.entities.add_group
    shared.entities.add_line([0, 0, 0], [1, 0, 0])
    holder = hold(model.entities.add_group, shared, shared)
    assert_equal [[0, 0, 0], [1, 0, 0]] * 2, coords(G.get_vertices_from_edges(holder))
  end

  # The connected-meshes collector keeps its faces itself: a script's changes to Hash or to the faces'
  # own hash do not reach it.
  def test_connected_meshes_do_not_depend_on_hash_methods
    group = model.entities.add_group
    add_box(group.entities)
    add_box(group.entities, [5, 0, 0]).each do |face|
      def face.hash
        raise "hash called"
      end
    end
    [-> { freeze }, -> { self }].each do |replacement|
      with_hash_method(:compare_by_identity, replacement) do
        5.times { assert_equal [12, 12], G.get_triangular_meshes(group).map(&:count_polygons) }
      end
    end
  end

  # The faces of a level stay where the collector found them while scripts run, compaction included.
  def test_connected_meshes_survive_compaction_in_the_block
    begin
      GC.compact
    rescue NoMethodError, NotImplementedError
      skip "this interpreter does not compact"
    end
    group = model.entities.add_group
    add_box(group.entities)
    add_box(group.entities.add_group.entities, [5, 0, 0])
    meshes = G.get_triangular_meshes(group) { GC.compact || true }
    assert_equal [[5.0, 12], [0.0, 12]], meshes.map { |mesh| [mesh.points.map(&:x).min, mesh.count_polygons] }
  end

  private

  def with_hash_method(name, body)
    saved = Hash.instance_method(name)
    Hash.send(:define_method, name, &body)
    yield
  ensure
    Hash.send(:define_method, name, saved)
  end
end
