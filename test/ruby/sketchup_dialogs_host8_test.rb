require_relative "test_helper"
OrvenTest.boot(version: 8)
require_relative "dialogs_helper"

# Before host version 16 the host's trays are dialogs, known by their titles in the host's language and
# hidden and shown only by the host's own tray command; there are no tray panes to fold. Floating toolbars
# have MFC frame classes before 13 and mini frames from 13 on.
class SketchupDialogsHost8Test < Minitest::Test
  include OrvenTest
  include DialogsHelper
  WM_COMMAND = 0x0111
  TOGGLE_TRAYS = 21_926

  def tray_commands
    TestHost.received(@windows[:main]).count { |m| m[0] == WM_COMMAND && m[1] == TOGGLE_TRAYS }
  end

  def test_tray_dialogs_are_left_to_the_host_command
    materials = opened(TestHost.open_tray_dialog("Materials"))
    entity_info = opened(TestHost.open_tray_dialog("Entity Info"))
    plug_in = opened(TestHost.open_dialog("Plug-in"))
    TestHost.clear_received

    assert_equal 3, S.show_dialogs(false)
    assert_equal 1, tray_commands
    assert_equal [false, false, false], visible?(materials, entity_info, plug_in)

    assert_equal 3, S.show_dialogs(true)
    assert_equal 2, tray_commands
    assert_equal [true, true, true], visible?(materials, entity_info, plug_in)
  end

  def test_the_command_is_given_again_when_a_tray_dialog_did_not_follow
    materials = opened(TestHost.open_tray_dialog("Materials"))
    entity_info = opened(TestHost.open_tray_dialog("Entity Info"))
    S.show_dialogs(false)
    # The user opens one tray again: the host's command now hides the trays instead of showing them.
    W.show(materials, 8) # SW_SHOWNA
    TestHost.clear_received

    assert_equal 1, S.show_dialogs(true)
    assert_equal 2, tray_commands
    assert_equal [true, true], visible?(materials, entity_info)
  end

  def test_no_tray_panes_before_16
    opened(TestHost.open_tray_dialog("Materials"))
    [-> { S.show_trays(false) }, -> { S.show_trays(true) }, -> { S.close_trays }].each do |call|
      assert_equal 0, call.call
    end
    assert W.is_visible?(@opened.last)
  end

  def test_toolbars_by_their_frame_class
    toolbar = opened(TestHost.float_toolbar)
    # The main window's own frame class and the hidden frame it owns are no toolbars.
    assert_equal [toolbar], S.get_toolbars
    assert_equal 1, S.show_toolbars(false)
    refute W.is_visible?(toolbar)
    assert_equal [toolbar], S.get_active_toolbars
  end

  # Host 13: mini frames are toolbars whatever they hold; the tray titles come translated from the host's
  # strings, so a dialog with the English title is no tray; the tray panes exist but are not folded.
  def test_host_13_with_translated_tray_titles
    output, ok = OrvenTest.run_ruby(<<~RUBY)
      require "test_host"
      w = TestHost.boot(version: 13, translations: { "Materials" => "Mat\\u00e9riaux", "Fog" => "Brouillard" })
      require "#{OrvenTest::LIBRARY}"
      S = ORVEN::Sketchup
      W = ORVEN::Window
      commands = -> { TestHost.received(w[:main]).count { |m| m[0] == 0x0111 && m[1] == 21926 } }
      tray = TestHost.open_tray_dialog("Materials")
      english = TestHost.open_dialog("Materials")
      mini_frame, = TestHost.float_tray
      toolbar = TestHost.float_toolbar
      docked = TestHost.dock_tray(0)
      pane = TestHost.window_rect(w[:tray_panes][0])
      p [W.get_caption(tray) == "Mat\\u00e9riaux", S.get_toolbars == [mini_frame, toolbar].sort]
      p [S.show_dialogs(false), commands.call, W.is_visible?(tray), W.is_visible?(english)]
      p [W.is_visible?(docked), TestHost.window_rect(w[:tray_panes][0]) == pane]
    RUBY
    assert ok, output
    assert_equal "[true, true]\n[2, 1, false, false]\n[true, true]\n", output
  end
end
