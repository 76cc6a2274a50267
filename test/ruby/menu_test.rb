require_relative "test_helper"
OrvenTest.boot

# ORVEN::Menu on the host's menu bar: items, texts, states, the command tree, and handle errors.
class MenuTest < Minitest::Test
  M = ORVEN::Menu
  NOT_A_MENU = "Given handle does not reference a valid menu!".freeze
  # Positions in the host's menu bar and its File and Edit menus.
  FILE = 0
  EDIT = 1
  VIEW = 2
  FILE_SEPARATOR = 4

  def setup
    @bar = ORVEN::Sketchup.get_menu_bar
    @file = M.get_sub_menu(@bar, FILE)
    @edit = M.get_sub_menu(@bar, EDIT)
  end

  def test_the_module_functions_and_their_arities
    arities = { is_valid?: 1, end: 0, get_item_count: 1, get_item_id: 2, get_sub_menu: 2,
                get_item_string_by_pos: 2, get_item_string_by_id: 2, set_item_string_by_pos: 3,
                set_item_string_by_id: 3, get_commands: -1, is_item_checked_by_pos?: 2,
                is_item_checked_by_id?: 2, is_item_grayed_by_pos?: 2, is_item_grayed_by_id?: 2 }
    assert_equal arities.keys.sort, M.singleton_methods.sort
    arities.each { |name, arity| assert_equal arity, M.method(name).arity, name.to_s }
  end

  def test_validity_and_the_null_menu
    assert_equal TestHost.windows.fetch(:menu_bar), @bar, "the host's menu bar, as the library found it"
    assert M.is_valid?(@bar)
    refute M.is_valid?(TestHost.windows.fetch(:main)), "a window is not a menu"
    assert_raises(TypeError) { M.is_valid?(nil) }
    assert_equal(-1, M.get_item_count(nil))
    assert_equal(-1, M.get_item_id(nil, 0))
    assert_nil M.get_sub_menu(nil, 0)
    assert_nil M.get_item_string_by_pos(nil, 0)
    refute M.set_item_string_by_pos(nil, 0, "x")
    refute M.is_item_checked_by_pos?(nil, 0)
  end

  def test_a_handle_that_is_no_menu_raises_before_other_arguments_are_read
    main = TestHost.windows.fetch(:main)
    calls = [
      -> { M.get_item_count(main) }, -> { M.get_item_id(main, :bad) }, -> { M.get_sub_menu(main, :bad) },
      -> { M.get_item_string_by_pos(main, :bad) }, -> { M.get_item_string_by_id(main, :bad) },
      -> { M.set_item_string_by_pos(main, :bad, 1) }, -> { M.set_item_string_by_id(main, :bad, 1) },
      -> { M.is_item_checked_by_pos?(main, :bad) }, -> { M.is_item_checked_by_id?(main, :bad) },
      -> { M.is_item_grayed_by_pos?(main, :bad) }, -> { M.is_item_grayed_by_id?(main, :bad) },
      -> { M.get_commands(main) }
    ]
    calls.each { |call| assert_equal NOT_A_MENU, assert_raises(TypeError) { call.call }.message }
    assert_raises(TypeError) { M.get_item_id(@bar, :bad) }
    assert_raises(RangeError) { M.get_item_id(@bar, 2**40) }
  end

  def test_items_ids_and_submenus
    assert_operator M.get_item_count(@bar), :>=, 8
    assert_equal 11, M.get_item_count(@file)
    assert_equal(-1, M.get_item_id(@bar, FILE), "an item that opens a submenu has no id")
    assert M.is_valid?(@file)
    assert_equal 57600, M.get_item_id(@file, 0)
    assert_equal 0, M.get_item_id(@file, FILE_SEPARATOR)
    assert_equal(-1, M.get_item_id(@file, 99))
    assert_nil M.get_sub_menu(@file, 0)
    assert_nil M.get_sub_menu(@bar, -1)
  end

  def test_item_texts_by_position_and_by_id
    assert_equal "&New\tCtrl+N", M.get_item_string_by_pos(@file, 0)
    assert_equal "&File", M.get_item_string_by_pos(@bar, FILE)
    assert_nil M.get_item_string_by_pos(@file, FILE_SEPARATOR), "a separator has no text"
    assert_nil M.get_item_string_by_pos(@file, 99)
    assert_equal "&Undo\tCtrl+Z", M.get_item_string_by_id(@bar, 57643), "by id, submenus are searched"
    assert_nil M.get_item_string_by_id(@bar, 4242)
    assert_equal Encoding::UTF_8, M.get_item_string_by_pos(@file, 0).encoding
  end

  def test_setting_item_texts
    refute M.set_item_string_by_pos(@file, 99, "Nowhere")
    refute M.set_item_string_by_id(@bar, 4242, "Nowhere")
    assert_raises(TypeError) { M.set_item_string_by_pos(@file, 0, 5) }
    assert M.set_item_string_by_pos(@file, 0, "&Neu\tStrg+N \u00fc\u{1F600}")
    assert_equal "&Neu\tStrg+N \u00fc\u{1F600}", M.get_item_string_by_pos(@file, 0)
    assert_equal 57600, M.get_item_id(@file, 0), "the id stays"
    assert M.set_item_string_by_id(@bar, 57600, "&New\tCtrl+N")
    assert_equal "&New\tCtrl+N", M.get_item_string_by_pos(@file, 0)
  end

  def test_checked_and_grayed_states
    view = M.get_sub_menu(@bar, VIEW)
    assert M.is_item_checked_by_id?(@bar, 21238), "View/Scene Tabs"
    refute M.is_item_checked_by_id?(view, 21229), "View/Hidden Geometry"
    assert M.is_item_grayed_by_id?(@edit, 57637), "Paste has both disabled bits"
    refute M.is_item_grayed_by_id?(@edit, 57644), "Redo has only the bit of MF_GRAYED"
    refute M.is_item_grayed_by_pos?(@edit, 0)
    refute M.is_item_checked_by_pos?(@edit, 99)
    refute M.is_item_grayed_by_id?(@edit, 4242)
  end

  def test_end_without_an_open_menu
    refute M.end
  end

  def test_commands_of_the_menu_bar
    commands = M.get_commands(@bar)
    assert_equal 57600, commands["File/New"], "without the mnemonic and the shortcut text"
    assert_equal 57643, commands["Edit/Undo"]
    assert_equal 21041, commands["Tools/Push/Pull"]
    assert_equal @file, commands["File"], "a submenu's path maps to its handle"
    assert_equal M.get_sub_menu(@file, 6), commands["File/Export"]
    assert_equal 21935, commands["File/Export/3D Model..."]
    refute commands.key?(""), "separators are left out"
    assert_equal commands.keys.sort, commands.keys, "paths in ordinal order"
    assert commands.values.all? { |value| value.is_a?(Integer) && value >= 0 }

    paths = Sketchup.get_shortcuts.map { |entry| entry.split("\t", 2) }
    assert_includes paths, ["Ctrl+Z", "Edit/Undo"]
    paths.each { |_, path| assert commands.key?(path), "the host's shortcut for #{path} names a command" }
  end

  def test_commands_with_a_prefix_nil_and_errors
    prefixed = M.get_commands(@file, "Main \u00e9")
    assert_equal 57600, prefixed["Main \u00e9/New"]
    assert prefixed.keys.all? { |path| path.start_with?("Main \u00e9/") }, prefixed.keys.inspect
    assert_equal M.get_commands(@file).size, prefixed.size
    assert_equal M.get_commands(@file), M.get_commands(@file, "")
    assert_equal({}, M.get_commands(nil))
    assert_equal({}, M.get_commands(nil, "x"))
    %w[0 3].each do |count|
      error = assert_raises(ArgumentError) { M.get_commands(*[@bar] * count.to_i) }
      assert_equal "Wrong number of arguments! Expected 1..2 arguments.", error.message
    end
    main = TestHost.windows.fetch(:main)
    error = assert_raises(TypeError) { M.get_commands(main, 5) }
    refute_equal NOT_A_MENU, error.message, "the prefix is converted first"
  end
end
