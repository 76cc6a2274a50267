require_relative "test_helper"
OrvenTest.boot(version: 17)

# The host stand-in's main window as the tests drive it.
class TestHostTest < Minitest::Test
  WM_CREATE = 0x0001
  WM_DESTROY = 0x0002
  WM_PARENTNOTIFY = 0x0210
  WM_USER = 0x0400

  def setup
    @windows = TestHost.windows
    TestHost.clear_received
  end

  def test_frame_of_a_recent_host
    handles = %i[main viewport status_bar scenes_bar tab_control].map { |key| @windows.fetch(key) }
    handles += @windows.fetch(:containers) + @windows.fetch(:tray_panes)
    assert_equal 4, @windows[:containers].size
    assert_equal 4, @windows[:tray_panes].size
    assert handles.all? { |h| h.is_a?(Integer) && h > 0 }, handles.inspect
    assert_equal handles.size, handles.uniq.size
  end

  def test_boot_runs_once
    assert_raises(RuntimeError) { TestHost.boot(version: 17) }
  end

  def test_sent_messages_reach_the_host_procedure_at_once
    main = @windows[:main]
    assert_equal 0, TestHost.send_message(main, WM_USER + 1, 2, -3)
    assert_equal [[WM_USER + 1, 2, -3]], TestHost.received(main)
  end

  def test_posted_messages_wait_for_the_message_loop
    bar = @windows[:scenes_bar]
    assert TestHost.post_message(bar, WM_USER + 2, 7, 8)
    assert_equal [], TestHost.received(bar)
    TestHost.pump
    # A real Win32 also paints the visible bar while the loop runs (WM_PAINT and what follows).
    assert_equal [[WM_USER + 2, 7, 8]], TestHost.received(bar).select { |message, *| message >= WM_USER }
    refute TestHost.post_message(0x7FFF_FFF0, WM_USER, 0, 0), "no such window"
  end

  def test_received_and_clear
    tab = @windows[:tab_control]
    TestHost.send_message(tab, WM_USER + 3, 0, 0)
    TestHost.send_message(tab, WM_USER + 4, 0, 0)
    assert_equal [WM_USER + 3, WM_USER + 4], TestHost.received(tab).map(&:first)
    TestHost.clear_received
    assert_equal [], TestHost.received(tab)
  end

  # The soak and the leak tests read these: the counts must follow what the process holds.
  def test_object_counts_and_memory
    windows = TestHost.object_counts.fetch(:windows)
    h = TestHost.create_window("", 0x80000000)
    assert_equal windows + 1, TestHost.object_counts[:windows]
    TestHost.destroy_window(h)
    assert_equal windows, TestHost.object_counts[:windows]
    assert TestHost.object_counts.values.all? { |count| count.nil? || count.is_a?(Integer) }
    assert_operator TestHost.resident_memory, :>, 1 << 20
    refute TestHost.close_handle(0), "the null handle"
  end

  def test_creation_messages_were_logged_for_an_old_host_too
    output, ok = OrvenTest.run_ruby(<<~RUBY)
      require "test_host"
      w = TestHost.boot(version: 8)
      p w[:containers].size, w[:tray_panes].size
      p TestHost.received(w[:viewport]).map(&:first).include?(#{WM_CREATE})
    RUBY
    assert ok, output
    assert_equal "4\n0\ntrue\n", output
  end

  def test_toolbars_dock_in_a_container_and_close
    container = @windows[:containers][2]
    toolbars = [TestHost.dock_toolbar(2), TestHost.dock_toolbar(2)]
    assert_nil TestHost.dock_toolbar(4)
    TestHost.close_toolbars(2)
    # The container is told of each toolbar's creation and destruction.
    notes = TestHost.received(container).select { |message, *| message == WM_PARENTNOTIFY }
    assert_equal [WM_CREATE, WM_CREATE, WM_DESTROY, WM_DESTROY], notes.map { |_, wparam, _| wparam & 0xFFFF }
    assert_equal toolbars, notes.first(2).map(&:last)
    assert_equal toolbars.sort, notes.last(2).map(&:last).sort
  end

  def test_the_host_reports_the_shortcuts_of_its_menu_bar
    shortcuts = Sketchup.get_shortcuts
    assert_includes shortcuts, "Ctrl+Z\tEdit/Undo"
    assert_includes shortcuts, "P\tTools/Push/Pull"
    assert shortcuts.all? { |entry| entry.count("\t") == 1 }, shortcuts.inspect
  end

  # The boot options stand for the user's own shortcuts and the host's language; hosts up to 13 run a
  # Ruby whose Hash answers `index`.
  def test_boot_with_shortcuts_and_translations
    output, ok = OrvenTest.run_ruby(<<~RUBY)
      require "test_host"
      TestHost.boot(version: 13, shortcuts: ["Strg+Z\\tEdit/Undo"], translations: { "Ctrl" => "Strg" })
      strings = LanguageHandler.new("Localizable.strings").instance_variable_get(:@strings)
      p Sketchup.get_shortcuts, strings.index("Strg"), strings.key("Strg")
    RUBY
    assert ok, output
    assert_equal %(["Strg+Z\\tEdit/Undo"]\n"Ctrl"\n"Ctrl"\n), output
  end

  def test_pump_rejects_negative_time
    assert_raises(ArgumentError) { TestHost.pump(-1) }
    TestHost.pump(25)
  end
end
