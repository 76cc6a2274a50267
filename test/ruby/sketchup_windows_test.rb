require_relative "test_helper"
OrvenTest.boot(version: 17)

# ORVEN::Sketchup finds the host's main window and its parts by their classes, which differ between host
# versions, attaches to the main window and detaches when the host destroys it. Other versions and the
# destruction run in processes of their own.
class SketchupWindowsTest < Minitest::Test
  S = ORVEN::Sketchup
  WM_DESTROY = 0x0002
  WORKSPACE_KEY = 'Software\SketchUp\SketchUp 2017\Workspace\BasePane-59393'.freeze
  BARS_KEY = 'Software\Google\SketchUp8\ToolbarsUser-Bar'.freeze

  # Prints whether each getter answers with the part that the host built.
  GETTERS = <<~RUBY.freeze
    p [S.get_main_window == w[:main], S.get_viewport == w[:viewport], S.get_status_bar == w[:status_bar],
       S.get_scenes_bar == w[:scenes_bar], S.get_toolbar_containers == w[:containers]]
  RUBY

  # Runs `code` in a new process that boots host `version`, runs `before_load` and then loads the library,
  # with `w` the host's windows and `S` the module; returns what it printed.
  def in_host(version, code, before_load: "")
    output, ok = OrvenTest.run_ruby(<<~RUBY)
      require "test_host"
      w = TestHost.boot(version: #{version})
      #{before_load}
      require "#{OrvenTest::LIBRARY}"
      S = ORVEN::Sketchup
      #{code}
    RUBY
    assert ok, output
    output
  end

  def test_getters_answer_with_the_parts_of_this_host
    w = TestHost.windows
    # The floating frame comes first among the top-level windows and its class matches the main
    # window's pattern: only testing its owner finds the main window. The helper window before it is an
    # MFC window without the main window's class style.
    assert_equal w[:main], S.get_main_window
    assert_equal w[:viewport], S.get_viewport
    assert_equal w[:status_bar], S.get_status_bar
    assert_equal w[:scenes_bar], S.get_scenes_bar
    # Ten dock panes: the first four are the toolbar containers.
    assert_equal 10, (w[:containers] + w[:tray_panes] + w[:other_bars]).size
    assert_equal w[:containers], S.get_toolbar_containers
    %i[get_main_window get_menu_bar get_viewport get_status_bar get_scenes_bar get_toolbar_containers].each do |name|
      assert_equal 0, S.method(name).arity, name
    end
  end

  def test_discovery_by_host_version
    # 6 and 8: control bars (five, of which four are containers) and two status-bar windows, the one with
    # a tab control being the scenes bar; 13 and 16: dock panes and the ribbon status bar.
    [6, 8, 13, 16].each do |version|
      assert_equal "[true, true, true, true, true]\n", in_host(version, GETTERS), "host #{version}"
    end
  end

  def test_scenes_bar_without_its_tab_control
    output = in_host(17, GETTERS, before_load: "TestHost.destroy_window(w[:tab_control])")
    assert_equal "[true, true, true, true, true]\n", output
  end

  def test_viewport_after_the_host_replaced_it
    output = in_host(17, <<~RUBY)
      old = S.get_viewport
      new = TestHost.replace_viewport
      p [old == w[:viewport], new != old, S.get_viewport == new]
    RUBY
    assert_equal "[true, true, true]\n", output
  end

  def test_destroying_the_main_window_detaches
    before_load = <<~RUBY
      TestHost.set_registry_dword('#{WORKSPACE_KEY}', "IsVisible", 0)
      parts = [w[:main], w[:viewport], w[:status_bar], w[:scenes_bar], w[:tab_control]] + w[:containers]
      own = parts.map { |h| TestHost.window_procedure(h) }
    RUBY
    output = in_host(17, <<~RUBY, before_load: before_load)
      quits = []
      o = Object.new
      %i[swo_on_quit swp_on_command swp_on_lbutton_down swo_on_page_selected swo_on_status_bar_visibility_changed
         swo_on_scenes_bar_visibility_changed swo_on_toolbar_container_filled].each do |name|
        o.define_singleton_method(name) { |*args| quits << args if name == :swo_on_quit }
      end
      S.add_observer(o)
      p parts.zip(own).none? { |h, proc| TestHost.window_procedure(h) == proc }
      p TestHost.destroy_window(w[:main])
      p quits
      p parts.map { |h| TestHost.procedure_at_destroy(h) } == own
      p TestHost.received(w[:main]).map(&:first).include?(#{WM_DESTROY})
      p [S.get_main_window == w[:main], S.add_observer(o), S.remove_observer(o)]
      p TestHost.registry_dword('#{WORKSPACE_KEY}', "IsVisible")
    RUBY
    # Subclassed while listened to; swo_on_quit once; every procedure given back before the host's own
    # saw WM_DESTROY; the list emptied; the status bar marked visible for the next start.
    assert_equal "true\ntrue\n[[]]\ntrue\ntrue\n[true, true, true]\n1\n", output
  end

  def test_closing_puts_the_menu_bar_back_first
    output = in_host(17, <<~RUBY)
      ORVEN::Window.set_menu(w[:main], nil)
      p ORVEN::Window.close(w[:main])
      p [ORVEN::Window.is_valid?(w[:main]), ORVEN::Menu.is_valid?(w[:menu_bar])]
    RUBY
    # The host closed with its menu bar in place, and destroyed the bar with its window.
    assert_equal "true\n[false, false]\n", output
  end

  def test_detach_of_an_old_host_marks_the_status_bar_of_its_saved_bars
    # Bar 0 is another bar; bars 1 and 2 both claim the status bar's id: only the first is changed.
    before_load = [[0, 5], [1, 59393], [2, 59393]].map do |n, id|
      "TestHost.set_registry_dword('#{BARS_KEY}#{n}', 'BarID', #{id}); " \
        "TestHost.set_registry_dword('#{BARS_KEY}#{n}', 'Visible', 0)"
    end.join("\n")
    output = in_host(8, <<~RUBY, before_load: before_load)
      TestHost.destroy_window(w[:main])
      p (0..2).map { |n| TestHost.registry_dword('#{BARS_KEY}' + n.to_s, "Visible") }
    RUBY
    assert_equal "[0, 1, 0]\n", output
  end
end
