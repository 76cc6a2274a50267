# frozen_string_literal: true

module ORVEN
  # Any Windows menu, by its handle: its items, their ids, submenus, texts and states, and the whole tree
  # of commands at once.
  #
  # Menu handles come from {ORVEN::Window.get_menu}, {ORVEN::Sketchup.get_menu_bar} or {get_sub_menu}.
  # The module keeps no state.
  #
  # - A *menu* argument is an Integer handle, or `nil` for the null menu, which Windows treats as no
  #   menu (so the functions answer -1, `nil` or `false` for it). A non-null Integer that is no menu
  #   raises `TypeError` "Given handle does not reference a valid menu!" before any other argument is
  #   read ({file:docs/api/conventions.md#handles handles}).
  # - Items are addressed by their zero-based *position* (the functions ending in `by_pos`) or by their
  #   command *id* (those ending in `by_id`, which also search the submenus); both are read as 32-bit
  #   Integers.
  # - Item texts come back as the menu holds them, with the `&` before the mnemonic letter and the
  #   shortcut text after a tab, as in the example below.
  # - Windows' failures are answered through the result (-1, `nil`, `false`), never raised.
  #
  # @example The host's File menu
  #   bar = ORVEN::Sketchup.get_menu_bar
  #   file = ORVEN::Menu.get_sub_menu(bar, 0)
  #   ORVEN::Menu.get_item_string_by_pos(file, 0) # => "&New\tCtrl+N"
  #   ORVEN::Menu.get_item_id(file, 0)            # => 57600
  #   ORVEN::Menu.get_commands(bar)["File/New"]   # => 57600
  module Menu
    # Whether the handle names an existing menu.
    #
    # The one menu argument without the `nil` rule: `nil` raises the conversion's `TypeError`, and a
    # handle that is no menu gives `false` instead of raising.
    #
    # @param menu [Integer] the handle to test.
    # @return [Boolean]
    # @raise [TypeError] for `nil` or another value that is no Integer.
    # @example
    #   ORVEN::Menu.is_valid?(ORVEN::Sketchup.get_menu_bar)    # => true
    #   ORVEN::Menu.is_valid?(ORVEN::Sketchup.get_main_window) # => false
    #   ORVEN::Menu.is_valid?(nil)                             # => raises TypeError
    def self.is_valid?(menu); end

    # Closes the menu that is open on the calling thread, as pressing Escape does.
    #
    # @return [Boolean] `false` when Windows reports a failure, as it may when no menu is open.
    def self.end; end

    # The number of items of the menu, separators included.
    #
    # @param menu [Integer, nil]
    # @return [Integer] -1 when Windows cannot tell, as for the null menu.
    # @raise [TypeError] "Given handle does not reference a valid menu!"
    # @example
    #   bar = ORVEN::Sketchup.get_menu_bar
    #   ORVEN::Menu.get_item_count(bar) # => 9
    #   ORVEN::Menu.get_item_count(nil) # => -1
    def self.get_item_count(menu); end

    # The command id of the item at a position.
    #
    # @param menu [Integer, nil]
    # @param position [Integer] zero-based, 32-bit.
    # @return [Integer] the id, signed 32-bit: -1 for an item that opens a submenu and for a position
    #   that holds no item, 0 for a separator.
    # @raise [TypeError] "Given handle does not reference a valid menu!"
    # @example
    #   bar = ORVEN::Sketchup.get_menu_bar
    #   file = ORVEN::Menu.get_sub_menu(bar, 0)
    #   ORVEN::Menu.get_item_id(bar, 0)   # => -1
    #   ORVEN::Menu.get_item_id(file, 0)  # => 57600
    #   ORVEN::Menu.get_item_id(file, 4)  # => 0
    #   ORVEN::Menu.get_item_id(file, 99) # => -1
    def self.get_item_id(menu, position); end

    # The submenu that the item at a position opens.
    #
    # @param menu [Integer, nil]
    # @param position [Integer] zero-based, 32-bit.
    # @return [Integer, nil] the submenu's handle, or `nil` for an item that opens none.
    # @raise [TypeError] "Given handle does not reference a valid menu!"
    # @example
    #   bar = ORVEN::Sketchup.get_menu_bar
    #   file = ORVEN::Menu.get_sub_menu(bar, 0) # => Integer
    #   ORVEN::Menu.get_sub_menu(file, 0)       # => nil
    def self.get_sub_menu(menu, position); end

    # The text of the item at a position, as the menu holds it.
    #
    # The `&` before the mnemonic letter and the shortcut text after a tab are part of it.
    #
    # @param menu [Integer, nil]
    # @param position [Integer] zero-based, 32-bit.
    # @return [String, nil] `nil` for a separator, an item without text and a position that holds no
    #   item.
    # @raise [TypeError] "Given handle does not reference a valid menu!"
    # @example
    #   bar = ORVEN::Sketchup.get_menu_bar
    #   file = ORVEN::Menu.get_sub_menu(bar, 0)
    #   ORVEN::Menu.get_item_string_by_pos(bar, 0)  # => "&File"
    #   ORVEN::Menu.get_item_string_by_pos(file, 0) # => "&New\tCtrl+N"
    #   ORVEN::Menu.get_item_string_by_pos(file, 4) # => nil
    def self.get_item_string_by_pos(menu, position); end

    # The text of the item with a command id, as the menu holds it.
    #
    # The item is looked for in the menu and in all its submenus.
    #
    # @param menu [Integer, nil]
    # @param id [Integer] the command id, 32-bit.
    # @return [String, nil] `nil` when no item has the id, or the item has no text.
    # @raise [TypeError] "Given handle does not reference a valid menu!"
    # @example
    #   bar = ORVEN::Sketchup.get_menu_bar
    #   ORVEN::Menu.get_item_string_by_id(bar, 57643) # => "&Undo\tCtrl+Z"
    #   ORVEN::Menu.get_item_string_by_id(bar, 4242)  # => nil
    def self.get_item_string_by_id(menu, id); end

    # Gives the item at a position a new text.
    #
    # The item becomes a plain text item: its other type flags (a bitmap, a separator, owner drawing)
    # are cleared. Its id, submenu and state stay. A window shows a changed menu bar after
    # {ORVEN::Window.draw_menu_bar}.
    #
    # @param menu [Integer, nil]
    # @param position [Integer] zero-based, 32-bit.
    # @param text [String] with `&` before the mnemonic letter and a tab before the shortcut text.
    # @return [Boolean] `false` for a position that holds no item.
    # @raise [TypeError] "Given handle does not reference a valid menu!", or for a text that is no
    #   String.
    # @example
    #   file = ORVEN::Menu.get_sub_menu(ORVEN::Sketchup.get_menu_bar, 0)
    #   ORVEN::Menu.set_item_string_by_pos(file, 0, "&Neu\tStrg+N") # => true
    #   ORVEN::Menu.get_item_string_by_pos(file, 0)                 # => "&Neu\tStrg+N"
    #   ORVEN::Menu.set_item_string_by_pos(file, 0, "&New\tCtrl+N") # => true
    #   ORVEN::Menu.set_item_string_by_pos(file, 99, "Nowhere")     # => false
    def self.set_item_string_by_pos(menu, position, text); end

    # Gives the item with a command id a new text, looking for it in the submenus too.
    #
    # As {set_item_string_by_pos}, the item becomes a plain text item.
    #
    # @param menu [Integer, nil]
    # @param id [Integer] the command id, 32-bit.
    # @param text [String]
    # @return [Boolean] `false` when no item has the id.
    # @raise [TypeError] "Given handle does not reference a valid menu!", or for a text that is no
    #   String.
    # @example
    #   bar = ORVEN::Sketchup.get_menu_bar
    #   ORVEN::Menu.set_item_string_by_id(bar, 57643, "&Undo it\tCtrl+Z") # => true
    #   ORVEN::Menu.get_item_string_by_id(bar, 57643)                     # => "&Undo it\tCtrl+Z"
    #   ORVEN::Menu.set_item_string_by_id(bar, 57643, "&Undo\tCtrl+Z")    # => true
    def self.set_item_string_by_id(menu, id, text); end

    # Every command and submenu reachable from a menu, by its path.
    #
    # A path is the texts of the items from the menu down to the item, each without its `&` and cut at
    # its tab, joined with "/": "Edit/Undo", "File/Export/3D Model...". With a prefix, every path begins
    # with the prefix and "/". An item that opens a submenu maps to the submenu's handle, a command item
    # to its id; separators and items without text are left out, and of several items with the same path
    # the last one wins. The keys are in ordinal order of their UTF-16 text. Item texts are read up to 255
    # characters. The prefix is read before the menu is checked.
    #
    # @param menu [Integer, nil] `nil` gives an empty Hash.
    # @param prefix [String] placed before every path; an empty String (the default) for none.
    # @return [Hash{String => Integer}] paths to command ids and submenu handles.
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..2 arguments."
    # @raise [TypeError] "Given handle does not reference a valid menu!", or for a prefix that is no
    #   String.
    # @example
    #   bar = ORVEN::Sketchup.get_menu_bar
    #   file = ORVEN::Menu.get_sub_menu(bar, 0)
    #   commands = ORVEN::Menu.get_commands(bar)
    #   commands["Edit/Undo"]                               # => 57643
    #   commands["File"] == file                            # => true
    #   commands["File/Export/3D Model..."]                 # => 21935
    #   ORVEN::Menu.get_commands(file, "Main")["Main/New"]  # => 57600
    #   ORVEN::Menu.get_commands(nil)                       # => {}
    def self.get_commands(menu, prefix = ""); end

    # Whether the item at a position has a check mark.
    #
    # @param menu [Integer, nil]
    # @param position [Integer] zero-based, 32-bit.
    # @return [Boolean] `false` also when the item cannot be read.
    # @raise [TypeError] "Given handle does not reference a valid menu!"
    # @example The host's View menu checks Scene Tabs
    #   view = ORVEN::Menu.get_sub_menu(ORVEN::Sketchup.get_menu_bar, 2)
    #   ORVEN::Menu.is_item_checked_by_pos?(view, 1) # => true
    #   ORVEN::Menu.is_item_checked_by_pos?(view, 2) # => false
    def self.is_item_checked_by_pos?(menu, position); end

    # Whether the item with a command id has a check mark, looking in the submenus too.
    #
    # @param menu [Integer, nil]
    # @param id [Integer] the command id, 32-bit.
    # @return [Boolean] `false` also when no item has the id.
    # @raise [TypeError] "Given handle does not reference a valid menu!"
    # @example
    #   ORVEN::Menu.is_item_checked_by_id?(ORVEN::Sketchup.get_menu_bar, 21238) # => true
    def self.is_item_checked_by_id?(menu, id); end

    # Whether the item at a position is grayed and disabled.
    #
    # **Both state bits must be set** (`MFS_GRAYED`, 3: the grayed bit 1 and the disabled bit 2). An
    # item grayed with the grayed bit alone (`MF_GRAYED`, as `EnableMenuItem` sets it) or disabled with
    # the disabled bit alone answers `false`.
    #
    # @param menu [Integer, nil]
    # @param position [Integer] zero-based, 32-bit.
    # @return [Boolean] `false` also when the item cannot be read.
    # @raise [TypeError] "Given handle does not reference a valid menu!"
    # @example The host's Edit menu: Paste has both bits, Redo only the grayed one
    #   edit = ORVEN::Menu.get_sub_menu(ORVEN::Sketchup.get_menu_bar, 1)
    #   ORVEN::Menu.is_item_grayed_by_pos?(edit, 5) # => true
    #   ORVEN::Menu.is_item_grayed_by_pos?(edit, 1) # => false
    def self.is_item_grayed_by_pos?(menu, position); end

    # Whether the item with a command id is grayed and disabled, looking in the submenus too.
    #
    # **Both state bits must be set**, as for {is_item_grayed_by_pos?}.
    #
    # @param menu [Integer, nil]
    # @param id [Integer] the command id, 32-bit.
    # @return [Boolean] `false` also when no item has the id.
    # @raise [TypeError] "Given handle does not reference a valid menu!"
    # @example
    #   bar = ORVEN::Sketchup.get_menu_bar
    #   ORVEN::Menu.is_item_grayed_by_id?(bar, 57637) # => true
    #   ORVEN::Menu.is_item_grayed_by_id?(bar, 57644) # => false
    def self.is_item_grayed_by_id?(menu, id); end
  end
end
