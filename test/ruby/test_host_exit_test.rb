require "minitest/autorun"
require "test_host"
TestHost.boot(version: 17)
require "orvenlib27_win64"
require_relative "test_helper"

# A test file written the usual way, minitest first, then the host and the library: the host's windows
# are there in every test, and the host closes its main window only when the process ends, after
# minitest's run and every at_exit block, while the library can still tell its observers.
class TestHostExitTest < Minitest::Test
  S = ORVEN::Sketchup
  W = ORVEN::Window
  GWL_STYLE = -16

  def test_the_host_windows_are_there_while_the_tests_run
    w = TestHost.windows
    assert_equal w[:viewport], S.get_viewport
    assert_equal 0x14CFC000, W.get_long(w[:main], GWL_STYLE)
    assert S.switch_full_screen(true)
    assert S.switch_full_screen(false)
  end

  # The same order in a process of its own, with an at_exit block before minitest's and one after: the
  # host's windows are there for the test, and when the process ends the observers hear swo_on_quit
  # after everything else, and the host's own procedures were given back before it saw WM_DESTROY.
  def test_the_library_detaches_when_the_process_ends
    output, ok = OrvenTest.run_ruby(<<~RUBY)
      at_exit { puts "first at_exit" }
      require "minitest/autorun"
      require "test_host"
      w = TestHost.boot(version: 17)
      parts = w.values_at(:main, :viewport)
      own = parts.map { |h| TestHost.window_procedure(h) }
      require "#{OrvenTest::LIBRARY}"
      at_exit { puts "last at_exit" }
      observer = Object.new
      observer.define_singleton_method(:swp_on_lbutton_down) { |*| nil }
      observer.define_singleton_method(:swo_on_quit) do
        puts "quit: viewport \#{ORVEN::Sketchup.get_viewport == w[:viewport]}"
      end
      ORVEN::Sketchup.add_observer(observer)
      TestHost.after_close do
        puts "closed: procedures given back \#{parts.map { |h| TestHost.procedure_at_destroy(h) } == own}"
      end
      class ChildTest < Minitest::Test
        def test_windows
          refute_nil ORVEN::Sketchup.get_viewport
          assert ORVEN::Window.is_valid?(TestHost.windows[:main])
        end
      end
    RUBY
    assert ok, output
    # Ruby runs at_exit blocks last registered first: the later one before minitest's run, the earlier
    # one after it.
    assert_match(/\Alast\ at_exit\n.*
                  ^1\ runs,\ 2\ assertions,\ 0\ failures,\ 0\ errors,\ 0\ skips\n
                  first\ at_exit\n
                  quit:\ viewport\ true\n
                  closed:\ procedures\ given\ back\ true\n\z/mx, output)
  end

  def test_after_close_needs_a_block
    assert_raises(ArgumentError) { TestHost.after_close }
  end
end
