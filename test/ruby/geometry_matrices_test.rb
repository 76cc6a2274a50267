require_relative "test_helper"
OrvenTest.boot
require_relative "geometry_helper"

class GeometryMatricesTest < Minitest::Test
  include GeometryAssertions

  T = Geom::Transformation

  def rows(x, y, z, origin, w = 1.0)
    x + [0] + y + [0] + z + [0] + origin + [w]
  end

  IDENTITY = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1].freeze
  # Axes of lengths 2, 3 and 4 with w 0.5, a projective term in row 1 and an origin.
  SCALED = [2, 0, 0, 0, 0, 3, 0, 0.25, 0, 0, 4, 0, 6, 8, 10, 0.5].freeze

  def test_scale_matrix_scales_the_axes_only
    assert_matrix [4, 0, 0, 0, 0, -3, 0, 0.25, 0, 0, 0, 0, 6, 8, 10, 0.5], G.scale_matrix(SCALED, [2, -1, 0])
  end

  def test_matrix_scale
    assert_coords [4, 6, 8], G.get_matrix_scale(SCALED)
    assert_coords [2, 3, 4], G.get_matrix_scale(SCALED.take(15) + [1e-7]) # a w this small is not divided by
    assert_coords [2, 2, 2], G.get_matrix_scale(T.scaling(2)) # the host's uniform scaling keeps unit axes
  end

  def test_set_matrix_scale
    assert_matrix [1, 0, 0, 0, 0, 1, 0, 0.25, 0, 0, 5, 0, 12, 16, 20, 1], G.set_matrix_scale(SCALED, [1, 1, 5])
    # A zero axis stays zero.
    assert_matrix rows([0, 0, 0], [0, 2, 0], [0, 0, 2], [1, 2, 3]),
                  G.set_matrix_scale(rows([0, 0, 0], [0, 1, 0], [0, 0, 1], [1, 2, 3]), [7, 2, 2])
  end

  def test_extract_matrix_scale_and_w_factor
    assert_matrix [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 12, 16, 20, 1], G.extract_matrix_scale(SCALED)
    assert_matrix [4, 0, 0, 0, 0, 6, 0, 0.25, 0, 0, 8, 0, 12, 16, 20, 1], G.extract_matrix_w_factor(SCALED)
    zero_w = SCALED.take(15) + [0]
    assert_matrix zero_w, G.extract_matrix_w_factor(zero_w)
  end

  def test_handedness_and_orthogonality
    refute G.is_matrix_flipped?(T.new)
    assert G.is_matrix_flipped?(T.scaling(-1, 1, 1))
    refute G.is_matrix_flipped?(T.scaling(-1, -1, 1))
    assert G.is_matrix_uniform?(T.scaling(1, 5, 30))
    assert G.is_matrix_uniform?(rows([1, 0, 0], [0.0009, 1, 0], [0, 0, 1], [0, 0, 0]))
    refute G.is_matrix_uniform?(rows([1, 0, 0], [0.0011, 1, 0], [0, 0, 1], [0, 0, 0]))
  end

  def test_rotate_axes_onto_directions
    moved = T.translation([7, 8, 9])
    assert_matrix rows([0, 1, 0], [-1, 0, 0], [0, 0, 1], [7, 8, 9]), G.rotate_matrix_xaxis_to_dir(moved, [0, 1, 0])
    assert_matrix rows([-1, 0, 0], [0, 1, 0], [0, 0, -1], [7, 8, 9]), G.rotate_matrix_xaxis_to_dir(moved, [-1, 0, 0])
    assert_matrix rows([-1, 0, 0], [0, -1, 0], [0, 0, 1], [7, 8, 9]), G.rotate_matrix_yaxis_to_dir(moved, [0, -2, 0])
    assert_matrix rows([1, 0, 0], [0, -1, 0], [0, 0, -1], [0, 0, 0]), G.rotate_matrix_zaxis_to_dir(IDENTITY, [0, 0, -1])
    assert_matrix moved.to_a, G.rotate_matrix_xaxis_to_dir(moved, [2, 0, 0])
    # A zero direction collapses the axes; the origin and w factor stay.
    assert_matrix rows([0, 0, 0], [0, 0, 0], [0, 0, 0], [7, 8, 9]), G.rotate_matrix_zaxis_to_dir(moved, [0, 0, 0])
  end

  def test_transformation_arguments_go_through_the_host_constructor
    assert_coords [1, 1, 1], G.get_matrix_scale([5, 6, 7]) # a translation
    assert_coords [2, 2, 2], G.get_matrix_scale(2) # a uniform scaling
    assert_raises(ArgumentError) { G.get_matrix_scale([1, 2, 3, 4]) }
    assert_raises(TypeError) { G.get_matrix_scale(nil) }
    subclass = Class.new(T) do
      def to_a
        Array.new(16, 2.0)
      end
    end
    assert_coords [Math.sqrt(12) / 2] * 3, G.get_matrix_scale(subclass.new) # used as it is, through its to_a
  end
end
