# frozen_string_literal: true

module ORVEN
  # The host's main window and everything in it: its parts, its state, its bars, dialogs, trays and
  # toolbars, the events of its windows, mouse and keyboard, messages between running instances of the
  # host, and a few facts about the host's process.
  #
  # When the library loads, it finds the host's main window and its parts (the viewport, the menu bar,
  # the status bar, the scenes bar and the four toolbar containers) and puts its own window procedure
  # in front of the main window's. From then on:
  #
  # - the getters give the parts' handles, for use with {ORVEN::Window} and {ORVEN::Menu};
  # - the actions change the main window through Windows, as a user would (each one that changes a
  #   state answers `false` and does nothing when the window already is in the state asked for);
  # - objects registered with {add_observer} hear about the host's events, and may keep some of them
  #   from the host: see {file:docs/api/observers.md Observers}.
  #
  # Window handles are Integers (see {file:docs/api/conventions.md#handles Handles}). Which
  # windows are the host's parts depends on the host's major version (see
  # {file:docs/api/conventions.md#host-versions Host versions}); the entries say where it
  # matters.
  #
  # @example The viewport's size and the host's registry key
  #   ORVEN::Sketchup.get_viewport                 # => Integer
  #   ORVEN::Sketchup.get_viewport_size            # => [1184, 768]
  #   ORVEN::Sketchup.get_registry_path            # => "HKEY_CURRENT_USER/Software/SketchUp/SketchUp 2017/"
  module Sketchup
    # The host's main window: the top-level frame window of the host's process.
    #
    # @return [Integer, nil] its handle; nil when none was found when the library loaded
    def self.get_main_window; end

    # The host's menu bar, as it was when the library loaded.
    #
    # The handle stays the same while {set_menu_bar} takes the menu bar off the window and puts it
    # back, so this is the way to reach the menu while it is hidden (see {ORVEN::Menu}).
    #
    # @return [Integer, nil] the menu's handle
    # @example
    #   ORVEN::Sketchup.set_menu_bar(false)
    #   ORVEN::Window.get_menu(ORVEN::Sketchup.get_main_window)           # => nil
    #   ORVEN::Menu.is_valid?(ORVEN::Sketchup.get_menu_bar)              # => true
    #   ORVEN::Sketchup.set_menu_bar(true)
    def self.get_menu_bar; end

    # The 3-D view: the window the model is drawn in.
    #
    # When the host has replaced its view window with a new one, the new one is found and given.
    #
    # @return [Integer, nil] its handle
    # @note Host versions: the view's class is "AfxFrameOrView70u" on 6, "AfxFrameOrView80u" up to 8,
    #   "AfxFrameOrView100u" from 9 to 16 and "AfxFrameOrView140u" from 17 on.
    # @example
    #   ORVEN::Window.get_class_name(ORVEN::Sketchup.get_viewport) # => "AfxFrameOrView140u"
    def self.get_viewport; end

    # The host's status bar, along the bottom of the main window.
    #
    # @return [Integer, nil] its handle
    # @note Host versions: from 13 on, the child of the main window whose class begins with
    #   "Afx:RibbonStatusBar"; before, the "msctls_statusbar32" child that holds no tab control.
    def self.get_status_bar; end

    # The scenes bar: the bar above the view whose tabs are the model's scenes.
    #
    # The handle is that of the bar, not of the tab control inside it.
    #
    # @return [Integer, nil] its handle
    # @note Host versions: the "msctls_statusbar32" child of the main window (from 13 on), or the one
    #   that holds a tab control (before).
    def self.get_scenes_bar; end

    # The four toolbar containers: the docking strips along the top, bottom, left and right edges of
    # the main window.
    #
    # Always four entries, in that order (the order in which the host creates them); a container that
    # was not found is nil. The methods that take a bar value count them from 1 in the same order:
    # 1 top, 2 bottom, 3 left, 4 right.
    #
    # @return [Array(Integer, Integer, Integer, Integer)] their handles (or nil)
    # @note Host versions: from 13 on, the first four "Afx:DockPane" children of the main window (the
    #   next four hold the trays); before, the first four "AfxControlBar70u" or "AfxControlBar80u"
    #   children.
    # @example
    #   top, bottom, left, right = ORVEN::Sketchup.get_toolbar_containers
    #   left # => Integer
    #   ORVEN::Window.get_class_name(left) # => "Afx:DockPane:..."
    #   ORVEN::Sketchup.is_toolbar_container_visible?(3) == ORVEN::Window.is_visible?(left) # => true
    def self.get_toolbar_containers; end

    # Registers an observer of the host's events.
    #
    # An observer is any class, module or object; it takes part in an event by defining a public
    # method with the event's name. The callbacks, their arguments and what an answer of 1 does are on
    # the {file:docs/api/observers.md Observers} page. The library only intercepts the windows whose
    # events some observer wants, and looks again each time an observer is added or removed: so define
    # the callbacks before adding the observer.
    #
    # Right after it is added, the observer's `swo_activate` is called (when it has one).
    #
    # @param observer [Class, Module, Object] a class, a module or an instance of a class
    # @return [Boolean] true when added; false when an equal (`==`) observer is already registered
    # @raise [TypeError] "Expected a class, a module, or a class instance!" for a String, an Array, a
    #   number, nil and the other built-in values
    # @example
    #   class CommandLog
    #     def self.swp_on_command(id)
    #       puts "command #{id}"
    #       0 # let the host carry it out
    #     end
    #   end
    #   ORVEN::Sketchup.add_observer(CommandLog)    # => true
    #   ORVEN::Sketchup.add_observer(CommandLog)    # => false
    #   ORVEN::Sketchup.add_observer("a text")      # => raises TypeError: Expected a class, a module, or a class instance!
    #   ORVEN::Sketchup.remove_observer(CommandLog) # => true
    def self.add_observer(observer); end

    # Unregisters an observer.
    #
    # Every registered observer equal (`==`) to the object is removed, then the object's
    # `swo_deactivate` is called (when it has one). An observer removed while an event is being
    # delivered is not called again for that event.
    #
    # @param observer [Object]
    # @return [Boolean] true when it was registered; false otherwise
    # @example
    #   watcher = Object.new
    #   ORVEN::Sketchup.remove_observer(watcher) # => false
    def self.remove_observer(observer); end

    # Switches the main window into or out of full screen.
    #
    # Full screen is the library's own: the main window loses its caption and frame and covers a
    # screen. Entering remembers the window's placement and whether it was maximized; leaving puts
    # back the caption and frame and, by `restore_mode`, the remembered state. The window is brought
    # to the top (and shown first if it was minimized), and its client area is painted dark grey while
    # the frame changes.
    #
    # The window counts as full screen whenever it lacks a caption, whoever took it away.
    #
    # @param state [Boolean] true to enter full screen, false to leave it (read by truth)
    # @param restore_mode [Integer] on leaving: 0 normal, 1 maximized, anything else as it was before
    #   entering
    # @param screen_mode [Integer] on entering: 1 the monitor nearest the window, 2 all monitors
    #   together, anything else the primary screen
    # @return [Boolean] true when the window was switched; false when it already was in that state
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..3 arguments."
    # @example
    #   ORVEN::Sketchup.switch_full_screen(true)  # => true
    #   ORVEN::Sketchup.is_full_screen?           # => true
    #   ORVEN::Sketchup.switch_full_screen(true)  # => false
    #   ORVEN::Sketchup.switch_full_screen(false) # => true
    #   ORVEN::Sketchup.is_restored?              # => true
    def self.switch_full_screen(state, restore_mode = 2, screen_mode = 1); end

    # @return [Boolean] whether the main window is in full screen: whether it lacks (part of) its
    #   caption
    def self.is_full_screen?; end

    # Maximizes the main window.
    #
    # In full screen it leaves full screen into the maximized state.
    #
    # @return [Boolean] false when it already is maximized (and not in full screen)
    # @example
    #   ORVEN::Sketchup.maximize       # => true
    #   ORVEN::Sketchup.is_maximized?  # => true
    #   ORVEN::Sketchup.maximize       # => false
    #   ORVEN::Sketchup.restore        # => true
    def self.maximize; end

    # @return [Boolean] whether the main window is maximized (and not in full screen)
    def self.is_maximized?; end

    # Minimizes the main window.
    #
    # @return [Boolean] false when it already is minimized
    def self.minimize; end

    # @return [Boolean] whether the main window is minimized
    def self.is_minimized?; end

    # Restores the main window to its normal size.
    #
    # A minimized window is left minimized: restore answers false. In full screen it leaves full
    # screen into the normal state.
    #
    # @return [Boolean] true when the window was restored or left full screen; false when it is
    #   minimized
    # @example
    #   ORVEN::Sketchup.minimize # => true
    #   ORVEN::Sketchup.restore  # => false
    #   ORVEN::Window.show(ORVEN::Sketchup.get_main_window, 9) # SW_RESTORE, as a click on the task bar
    #   ORVEN::Sketchup.is_restored? # => true
    def self.restore; end

    # @return [Boolean] whether the main window is neither maximized, minimized nor in full screen
    def self.is_restored?; end

    # Brings the main window to the top of the other windows.
    #
    # @return [Boolean] whether Windows did it
    def self.activate; end

    # Another name for {activate}: brings the main window to the top.
    #
    # @return [Boolean] whether Windows did it
    def self.bring_to_top; end

    # Takes the host's menu bar off the main window, or puts it back.
    #
    # The menu itself is kept (see {get_menu_bar}). While it is off, the host's menu shortcuts still
    # work: when a shortcut's command is not carried out by the host within 10 milliseconds, the
    # library sends it to the main window itself (shortcuts of items that open a submenu are left
    # alone). The shortcuts are read from the host (`Sketchup.get_shortcuts`) each time the menu bar
    # goes. Observers hear of the change through `swo_on_menu_bar_changed`.
    #
    # @param state [Boolean] true to put the menu bar on, false to take it off (read by truth)
    # @return [Boolean] true when it changed; false when it already was so or Windows refused
    # @example
    #   ORVEN::Sketchup.set_menu_bar(false) # => true
    #   ORVEN::Sketchup.is_menu_bar_set?    # => false
    #   ORVEN::Sketchup.set_menu_bar(false) # => false
    #   ORVEN::Sketchup.set_menu_bar(true)  # => true
    def self.set_menu_bar(state); end

    # @return [Boolean] whether the main window carries the host's menu bar
    def self.is_menu_bar_set?; end

    # Gives the viewport a sunken border, or takes it away.
    #
    # The viewport's whole extended style is replaced: it becomes exactly the sunken-edge bit, or
    # nothing.
    #
    # @param state [Boolean] true for the border (read by truth)
    # @return [Boolean] true when it changed; false when it already was so
    # @example
    #   ORVEN::Sketchup.set_viewport_border(true)  # => true
    #   ORVEN::Sketchup.is_viewport_border_set?    # => true
    #   ORVEN::Sketchup.set_viewport_border(false) # => true
    def self.set_viewport_border(state); end

    # @return [Boolean] whether the viewport has its sunken border
    def self.is_viewport_border_set?; end

    # The viewport's client area in screen coordinates.
    #
    # @return [Array(Integer, Integer, Integer, Integer)] [left, top, right, bottom]
    # @example
    #   ORVEN::Sketchup.get_viewport_rect # => [48, 119, 1232, 887]
    def self.get_viewport_rect; end

    # The top-left corner of the viewport's client area, in screen coordinates.
    #
    # @return [Array(Integer, Integer)] [x, y]
    def self.get_viewport_origin; end

    # The size of the viewport's client area.
    #
    # @return [Array(Integer, Integer)] [width, height]
    def self.get_viewport_size; end

    # The centre of the viewport, relative to its own top-left corner.
    #
    # Unlike {get_viewport_rect}, the point is not in screen coordinates: it is half the width and
    # half the height, rounded down.
    #
    # @return [Array(Integer, Integer)] [x, y]
    # @example
    #   ORVEN::Sketchup.get_viewport_size   # => [1184, 768]
    #   ORVEN::Sketchup.get_viewport_center # => [592, 384]
    def self.get_viewport_center; end

    # Shows or hides the status bar.
    #
    # @param visible [Boolean] read by truth
    # @param refresh [Boolean] whether to have the host lay out its window again at once (read by
    #   truth); pass false when several changes follow, then call {refresh}
    # @return [Boolean] false when the bar already was so
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..2 arguments."
    # When the host quits, the library marks the status bar visible in the host's saved settings, so
    # that a bar a plug-in hid is back the next time the host starts.
    #
    # @note Host versions: the saved setting is "IsVisible" under
    #   "Software\SketchUp\SketchUp 20xx\Workspace\BasePane-59393" from 9 on, and "Visible" in the
    #   "Software\Google\SketchUpN\ToolbarsUser-BarM" key whose "BarID" is 59393 up to 8.
    # @example
    #   ORVEN::Sketchup.show_status_bar(false) # => true
    #   ORVEN::Sketchup.is_status_bar_visible? # => false
    #   ORVEN::Sketchup.show_status_bar(true)  # => true
    def self.show_status_bar(visible, refresh = true); end

    # @return [Boolean] whether the status bar is visible
    def self.is_status_bar_visible?; end

    # Shows or hides the scenes bar.
    #
    # A scenes bar without scenes is not shown: asking for it answers false. Hiding works either way.
    #
    # @param visible [Boolean] read by truth
    # @param refresh [Boolean] whether to have the host lay out its window again at once
    # @return [Boolean] false when the bar already was so, or when it has no scene to show
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..2 arguments."
    # @example
    #   ORVEN::Sketchup.show_scenes_bar(false) # => true
    #   ORVEN::Sketchup.is_scenes_bar_empty?   # => true
    #   ORVEN::Sketchup.show_scenes_bar(true)  # => false
    def self.show_scenes_bar(visible, refresh = true); end

    # @return [Boolean] whether the scenes bar is visible
    def self.is_scenes_bar_visible?; end

    # @return [Boolean] whether the scenes bar holds at least one scene tab
    def self.is_scenes_bar_filled?; end

    # @return [Boolean] whether the scenes bar holds no scene tab
    def self.is_scenes_bar_empty?; end

    # Selects a scene tab of the scenes bar, as a click on it would.
    #
    # Every tab's highlight is cleared, then the tab at `index` is selected, focused and highlighted.
    # The index is not checked: an index past the last tab clears the highlights and selects nothing.
    # Observers hear of it through `swo_on_page_selected`. Selecting a tab does not by itself make the
    # host show the scene.
    #
    # @param index [Integer] the tab, from 0
    # @return [Boolean] false when the bar has no tab
    # @example
    #   ORVEN::Sketchup.activate_scenes_bar_tab(0) # => false
    #   pages = Sketchup.active_model.pages
    #   %w[Front Top].each do |name|
    #     pages.add(name)
    #     TestHost.add_scene_tab(name) # the host shows a tab for each scene
    #   end
    #   ORVEN::Sketchup.is_scenes_bar_filled?      # => true
    #   watcher = Object.new
    #   def watcher.swo_on_page_selected(from, to, from_index, to_index)
    #     @change = [from.name, to.name, from_index, to_index]
    #   end
    #   ORVEN::Sketchup.add_observer(watcher)
    #   ORVEN::Sketchup.activate_scenes_bar_tab(1) # => true
    #   watcher.instance_variable_get(:@change)    # => ["Front", "Top", 0, 1]
    #   ORVEN::Sketchup.remove_observer(watcher)
    #   2.times { TestHost.remove_scene_tab(0) }
    def self.activate_scenes_bar_tab(index); end

    # Shows or hides toolbar containers.
    #
    # The bar value picks the containers: 1 top, 2 bottom, 3 left, 4 right, 5 every container that
    # holds a visible toolbar, 6 all four. Any other value is taken as the nearest of these (0 and
    # below as 1, 7 and above as 6), never refused. A container that is shown is fitted to its visible
    # toolbars; a hidden one collapses onto its edge of the window. Asking for the state a container is
    # already in fits it again (a shown one to its toolbars) and answers true only when its size
    # changed.
    #
    # @param bar [Integer] which containers, as above
    # @param visible [Boolean] read by truth
    # @param refresh [Boolean] whether to have the host lay out its window again at once
    # @return [Boolean] true when any container changed
    # @raise [ArgumentError] "Wrong number of arguments! Expected 2..3 arguments."
    # @note Host versions: before 13 the containers are only shown and hidden, not fitted.
    # @example Hide every container that holds a toolbar, then show them again
    #   TestHost.dock_toolbar(2)                          # the user docks a toolbar on the left
    #   ORVEN::Sketchup.is_toolbar_container_filled?(3)   # => true
    #   ORVEN::Sketchup.show_toolbar_container(5, false)  # => true
    #   ORVEN::Sketchup.is_toolbar_container_visible?(3)  # => false
    #   ORVEN::Sketchup.is_toolbar_container_visible?(1)  # => true
    #   ORVEN::Sketchup.is_toolbar_container_visible?(7)  # => false
    #   ORVEN::Sketchup.show_toolbar_container(5, true)   # => true
    #   TestHost.close_toolbars(2)
    # @example Out-of-range values are taken as the nearest
    #   ORVEN::Sketchup.show_toolbar_container(9, false)  # all four
    #   ORVEN::Sketchup.is_toolbar_container_visible?(5)  # => false
    #   ORVEN::Sketchup.show_toolbar_container(6, true)   # => true
    def self.show_toolbar_container(bar, visible, refresh = true); end

    # Whether toolbar containers are visible.
    #
    # The bar value: 1 top, 2 bottom, 3 left, 4 right; 5 whether any container is visible; 6 whether
    # all four are; 7 whether every container that holds a visible toolbar is visible (true when none
    # holds one).
    #
    # @param bar [Integer] 1 to 7
    # @return [Boolean]
    # @raise [TypeError] "Given bar value is invalid! Expected a Fixnum value between 1 and 7." for
    #   any other value
    # @example
    #   ORVEN::Sketchup.is_toolbar_container_visible?(1) # => true
    #   ORVEN::Sketchup.is_toolbar_container_visible?(8) # => raises TypeError: Given bar value is invalid! Expected a Fixnum value between 1 and 7.
    def self.is_toolbar_container_visible?(bar); end

    # Whether toolbar containers hold a visible toolbar.
    #
    # The bar value: 1 top, 2 bottom, 3 left, 4 right; 5 whether any container holds one; 6 whether
    # all four do. A hidden container can be filled: what counts is the toolbars docked in it.
    #
    # @param bar [Integer] 1 to 6
    # @return [Boolean]
    # @raise [TypeError] "Given bar value is invalid! Expected a Fixnum value between 1 and 6." for
    #   any other value, 7 included
    # @example
    #   ORVEN::Sketchup.is_toolbar_container_filled?(5) # => false
    #   ORVEN::Sketchup.is_toolbar_container_filled?(7) # => raises TypeError: Given bar value is invalid! Expected a Fixnum value between 1 and 6.
    def self.is_toolbar_container_filled?(bar); end

    # Whether toolbar containers hold no visible toolbar.
    #
    # The bar value: 1 top, 2 bottom, 3 left, 4 right; 5 whether any container is empty; 6 whether
    # all four are.
    #
    # @param bar [Integer] 1 to 6
    # @return [Boolean]
    # @raise [TypeError] "Given bar value is invalid! Expected a Fixnum value between 1 and 6." for
    #   any other value
    def self.is_toolbar_container_empty?(bar); end

    # Hides the host's visible dialogs, or shows again those it hid.
    #
    # Hiding remembers each dialog it hides; showing shows exactly those again (the ones still open,
    # not ignored and not visible already) and forgets them. Dialogs are the host's top-level windows
    # of the classes "#32770", "QWidget" and "QTool", except those given to {ignore_dialog}. The
    # host's trays go with them (see {show_trays}).
    #
    # @param state [Boolean] false to hide, true to show again (read by truth)
    # @return [Integer] the number of dialogs hidden or shown, plus the number of trays
    # @note Host versions: before 16 the trays are dialogs known by their titles ("Entity Info",
    #   "Materials" and the others, in the host's language); they are hidden and shown with the host's
    #   own tray command rather than one by one.
    # @example
    #   info = TestHost.open_dialog("Entity Info") # a dialog the user opened
    #   ORVEN::Sketchup.show_dialogs(false)         # => 1
    #   ORVEN::Window.is_visible?(info)             # => false
    #   ORVEN::Sketchup.show_dialogs(true)          # => 1
    #   ORVEN::Window.is_visible?(info)             # => true
    #   ORVEN::Sketchup.show_dialogs(true)          # => 0
    #   TestHost.destroy_window(info)               # the user closes it
    def self.show_dialogs(state); end

    # Asks the host's visible dialogs, and those hidden by {show_dialogs}, to close.
    #
    # Each gets the close request of its system menu (posted: the dialog may still be there when the
    # method returns, and may ask the user first). Ignored dialogs are left alone. Then the trays are
    # closed (see {close_trays}).
    #
    # @return [Integer] the number of close requests, plus the number of trays closed
    # @example
    #   info = TestHost.open_dialog("Entity Info")
    #   ORVEN::Sketchup.close_dialogs   # => 1
    #   TestHost.pump(10)               # the host's loop runs: the dialog closes
    #   ORVEN::Window.is_valid?(info)   # => false
    def self.close_dialogs; end

    # Takes a dialog back into the dialog operations after {ignore_dialog}.
    #
    # @param handle [Integer, nil] the dialog's handle; not checked
    # @return [Boolean] true when it was ignored; false otherwise
    def self.include_dialog(handle); end

    # Leaves a window of the host out of every dialog operation and list.
    #
    # Useful for a plug-in's own dialog that must stay when the others are hidden. The window must be
    # one of the host's process; it need not be a dialog. Trays are not affected.
    #
    # @param handle [Integer, nil] a window handle
    # @return [Boolean] true when it is ignored now (also when it already was); false for nil and for a
    #   window of another process
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example Keep your own dialog on the screen
    #   mine = TestHost.open_dialog("My plug-in")
    #   ORVEN::Sketchup.ignore_dialog(mine)  # => true
    #   ORVEN::Sketchup.show_dialogs(false)  # => 0
    #   ORVEN::Window.is_visible?(mine)      # => true
    #   ORVEN::Sketchup.get_dialogs          # => []
    #   ORVEN::Sketchup.include_dialog(mine) # => true
    #   ORVEN::Sketchup.include_dialog(mine) # => false
    #   TestHost.destroy_window(mine)
    def self.ignore_dialog(handle); end

    # Hides the host's trays, or shows again those it hid.
    #
    # Hiding hides the visible trays, floating and docked, collapses the four tray panes at the edges
    # of the main window (remembering their sizes) and hides the splitters between them; showing
    # brings back the trays it hid, the panes' sizes and the splitters.
    #
    # @param state [Boolean] false to hide, true to show again (read by truth)
    # @return [Integer] the number of trays hidden or shown (panes and splitters not counted)
    # @note Host versions: trays are handled from 16 on; before, this answers 0 and does nothing (see
    #   {show_dialogs}).
    # @example
    #   frame, tray = TestHost.float_tray   # a tray the user floated
    #   ORVEN::Sketchup.show_trays(false)   # => 1
    #   ORVEN::Window.is_visible?(frame)    # => false
    #   ORVEN::Sketchup.show_trays(true)    # => 1
    #   TestHost.destroy_window(frame)
    def self.show_trays(state); end

    # Closes the host's trays.
    #
    # Floating trays are closed; docked ones are hidden; the tray panes collapse and the splitters are
    # hidden. What {show_trays} hid is forgotten (the panes' sizes are kept).
    #
    # @return [Integer] the number of trays closed or hidden
    # @note Host versions: from 16 on; before, this answers 0.
    def self.close_trays; end

    # Hides the host's floating toolbars, or shows again those it hid.
    #
    # Hiding remembers each toolbar it hides; showing shows exactly those again (still open and not
    # ignored) and forgets them. Toolbars docked in the containers are not floating toolbars (see
    # {show_toolbar_container}).
    #
    # @param state [Boolean] false to hide, true to show again (read by truth)
    # @return [Integer] the number of toolbars hidden or shown
    # @note Host versions: a floating toolbar is a top-level window of the host's process whose class
    #   contains "Afx:" and ":8:" before 13; from 13 on one whose class begins with "Afx:MiniFrame:",
    #   and from 16 on only when it holds no tray.
    # @example
    #   frame = TestHost.float_toolbar          # a toolbar the user dragged off its container
    #   ORVEN::Sketchup.show_toolbars(false)    # => 1
    #   ORVEN::Sketchup.get_active_toolbars == [frame] # => true
    #   ORVEN::Sketchup.get_visible_toolbars    # => []
    #   ORVEN::Sketchup.show_toolbars(true)     # => 1
    #   TestHost.destroy_window(frame)
    def self.show_toolbars(state); end

    # Asks the host's floating toolbars to close: the visible ones and those hidden by
    # {show_toolbars}.
    #
    # The close requests are posted; ignored toolbars are left alone.
    #
    # @return [Integer] the number of close requests
    def self.close_toolbars; end

    # Takes a toolbar back into the toolbar operations after {ignore_toolbar}.
    #
    # @param handle [Integer, nil] the toolbar's handle; not checked
    # @return [Boolean] true when it was ignored; false otherwise
    def self.include_toolbar(handle); end

    # Leaves a window of the host out of every toolbar operation and list.
    #
    # @param handle [Integer, nil] a window handle
    # @return [Boolean] true when it is ignored now; false for nil and for a window of another process
    # @raise [TypeError] "Given handle does not reference a valid window!"
    def self.ignore_toolbar(handle); end

    # The host's dialogs and trays, visible or not.
    #
    # A floating tray is listed by its frame, a docked one by itself. Ignored dialogs are left out;
    # trays never are.
    #
    # @return [Array<Integer>] handles, in ascending order of their values
    def self.get_dialogs; end

    # The host's dialogs and trays that are on the screen or hidden by {show_dialogs} and
    # {show_trays}: those a user would count as open.
    #
    # Trays stacked behind another tray in a pane count as open too.
    #
    # @return [Array<Integer>] handles, in ascending order of their values
    # @example
    #   info = TestHost.open_dialog("Entity Info")
    #   ORVEN::Sketchup.show_dialogs(false)
    #   ORVEN::Sketchup.get_active_dialogs == [info] # => true
    #   ORVEN::Sketchup.get_visible_dialogs          # => []
    #   ORVEN::Sketchup.show_dialogs(true)
    #   TestHost.destroy_window(info)
    def self.get_active_dialogs; end

    # The host's dialogs and trays that are on the screen (trays stacked behind another in a pane
    # included).
    #
    # @return [Array<Integer>] handles, in ascending order of their values
    def self.get_visible_dialogs; end

    # The host's floating toolbars, visible or not (ignored ones left out).
    #
    # @return [Array<Integer>] handles, in ascending order of their values
    def self.get_toolbars; end

    # The floating toolbars that are on the screen, then those hidden by {show_toolbars} that are
    # still open.
    #
    # @return [Array<Integer>] handles: the visible ones in ascending order, then the hidden ones in
    #   ascending order
    def self.get_active_toolbars; end

    # The floating toolbars that are on the screen.
    #
    # @return [Array<Integer>] handles, in ascending order of their values
    def self.get_visible_toolbars; end

    # Sends a value to the main window of another running instance of the host.
    #
    # The other instance (which must run this library too) gives it to its observers as
    # `swo_on_user_message(sender, id, data)`, where the sender is this instance's main window (see
    # {file:docs/api/observers.md Observers}). The call waits until the other instance has handled
    # it. The value is copied, never evaluated: the receiver reads it out of this process and parses
    # it.
    #
    # What can be sent: nil, true, false, Integers (any size, exactly), Floats (infinities and NaN
    # too), Strings (their bytes, zero bytes included, arriving as UTF-8), Symbols, and Arrays and
    # Hashes of these, nested (sent as the text of {ORVEN.inspect_element}, so subclasses arrive as
    # plain Arrays and Hashes).
    #
    # @param window [Integer, nil] the other instance's main window (see {get_other_main_windows});
    #   nil sends nothing
    # @param id [Integer] a number of your choice, 0 to 4095, given to the receiver
    # @param data [nil, Boolean, Integer, Float, String, Symbol, Array, Hash]
    # @return [Boolean] true when sent (or nothing to send to); false when the other window did not
    #   answer in time (a hung instance)
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @raise [RangeError] "ID must be a fixed value between 0 and 4095."
    # @raise [TypeError] "User data, '...', of type '...' is not supported! Supported types are Nil,
    #   Boolean, Fixnum, Float, Bignum, String, Symbol, Array, and Hash." naming the value's `to_s`
    #   and class; for an unsupported element inside an Array or Hash, the error of
    #   {ORVEN.inspect_element}
    # @raise [RangeError] "User data is too large! At most 67108864 bytes of text can be sent."
    # @example
    #   other = ORVEN::Sketchup.get_other_main_windows.first # nil while no other instance runs
    #   ORVEN::Sketchup.send_user_message(other, 7, { "layer" => "Walls", "ids" => [12, 13] }) # => true
    #   ORVEN::Sketchup.send_user_message(other, 4096, 1)        # => raises RangeError: ID must be a fixed value between 0 and 4095.
    #   ORVEN::Sketchup.send_user_message(other, 1, Object.new)  # => raises TypeError: User data, '#<Object:...>', of type 'Object' is not supported! ...
    def self.send_user_message(window, id, data); end

    # Shows a message box without stopping the host, and calls a block with the button pressed.
    #
    # The box runs on a thread of its own, so the method returns at once and the host goes on. When
    # the user closes the box, the block runs in a new Ruby thread with the id of the button pressed
    # (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No). An exception in the block is printed
    # (see {file:docs/api/conventions.md#errors Errors}).
    #
    # @param title [String] the box's caption
    # @param text [String] the message
    # @param style [Integer] Windows' message box flags, read as unsigned 32 bits; by default a
    #   task-modal box with an OK button and an exclamation icon (0x2030)
    # @param owner [Integer, nil] the window that owns the box, or nil for none
    # @yieldparam button [Integer] the id of the button pressed (0 when the box could not be shown)
    # @return [Integer, nil] the box thread's handle; nil when the thread could not be started or the
    #   host's main window is gone
    # @raise [ArgumentError] "Wrong number of arguments! Expected 2..4 arguments."
    # @raise [ArgumentError] "Expected a block, a messagebox procedure, in addition to all the
    #   parameters!"
    # @raise [TypeError] for a title or text that is not a String, and "Given handle does not
    #   reference a valid window!" for the owner
    # @example Ask a question, answer it later
    #   answers = Queue.new
    #   ORVEN::Sketchup.threaded_messagebox("Export", "Export the model?", 0x24) { |button| answers << button } # => Integer
    #   # The user presses Yes (inside SketchUp the host's loop runs by itself):
    #   box = TestHost.find_message_box("Export") until box
    #   TestHost.press_button(box, 6) # => true
    #   until answers.size > 0
    #     TestHost.pump(10)
    #     sleep 0.01
    #   end
    #   answers.pop # => 6
    def self.threaded_messagebox(title, text, style = 0x2030, owner = nil); end

    # The host executable's module handle.
    #
    # @return [Integer, nil]
    def self.get_module_handle; end

    # The full path of the host's executable, with forward slashes.
    #
    # @return [String, nil] nil when the process could not be asked
    # @example
    #   ORVEN::Sketchup.get_executable_path # => "C:/Program Files/SketchUp/SketchUp 2017/SketchUp.exe"
    def self.get_executable_path; end

    # The file name of the host's executable.
    #
    # @return [String, nil] nil when the process could not be asked
    # @example
    #   ORVEN::Sketchup.get_executable_name # => "SketchUp.exe"
    def self.get_executable_name; end

    # Where the host keeps its settings in the registry.
    #
    # @return [String] a path with forward slashes, beginning with "HKEY_CURRENT_USER/" and ending
    #   with "/"
    # @note Host versions: "HKEY_CURRENT_USER/Software/Google/Google SketchUp5/" for 5;
    #   "HKEY_CURRENT_USER/Software/Google/SketchUp8/" (with the version) for 6 to 8;
    #   "HKEY_CURRENT_USER/Software/SketchUp/SketchUp 2017/" (with the year) from 13 on.
    # @example
    #   ORVEN::Sketchup.get_registry_path # => "HKEY_CURRENT_USER/Software/SketchUp/SketchUp 2017/"
    # @example On host 8
    #   # host version 8
    #   ORVEN::Sketchup.get_registry_path # => "HKEY_CURRENT_USER/Software/Google/SketchUp8/"
    def self.get_registry_path; end

    # @return [Integer] the host process's id
    # @example
    #   ORVEN::Sketchup.get_process_id == Process.pid # => true
    def self.get_process_id; end

    # @return [Integer] the id of the host's user-interface thread, which owns the main window
    def self.get_thread_id; end

    # @return [Boolean] whether the main window is the active window
    def self.is_main_window_active?; end

    # @return [Boolean] whether the active window belongs to the host (the main window, one of its
    #   dialogs, ...); false when no window is active
    def self.is_active?; end

    # Finds a top-level window of the host's process by its caption.
    #
    # A partial search (`full_match` false) works the other way round from what one might expect: it
    # finds a window whose caption occurs *within* the given text, not one whose caption contains it.
    # So `find_window_by_caption("Entity Info (2)", false)` finds the window captioned "Entity Info",
    # and `find_window_by_caption("Entity", false)` does not. A window with an empty caption matches
    # no partial search. Only windows of the host's own process are looked at, in Windows' order
    # (front to back); the first match is answered.
    #
    # @param text [String] the caption, or for a partial search a text that contains it
    # @param full_match [Boolean] true: the whole caption must equal the text
    # @param case_sensitive [Boolean] false to ignore letter case
    # @return [Integer, nil] the window, or nil
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..3 arguments."
    # @raise [TypeError] for a text that is not a String
    # @example The caption must occur within the text
    #   info = TestHost.open_dialog("Entity Info")
    #   ORVEN::Sketchup.find_window_by_caption("Entity Info (2)", false) == info # => true
    #   ORVEN::Sketchup.find_window_by_caption("Entity", false)                  # => nil
    #   ORVEN::Sketchup.find_window_by_caption("entity info", true, false) == info # => true
    #   TestHost.destroy_window(info)
    def self.find_window_by_caption(text, full_match = true, case_sensitive = true); end

    # Finds a top-level window of the host's process by its class name.
    #
    # Matching as in {find_window_by_caption}: a partial search finds a window whose class name occurs
    # within the given text.
    #
    # @param text [String] the class name, or for a partial search a text that contains it
    # @param full_match [Boolean]
    # @param case_sensitive [Boolean]
    # @return [Integer, nil] the window, or nil
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..3 arguments."
    # @raise [TypeError] for a text that is not a String
    # @example
    #   info = TestHost.open_dialog("Entity Info")
    #   ORVEN::Sketchup.find_window_by_class_name("#32770") == info # => true
    #   TestHost.destroy_window(info)
    def self.find_window_by_class_name(text, full_match = true, case_sensitive = true); end

    # Finds a window of the host's process inside another by its caption.
    #
    # Matching as in {find_window_by_caption}. Only the parent's direct children are looked at, unless
    # `all_descendants` is true. A parent of another process (or nil) gives nil.
    #
    # @param parent [Integer, nil] the window to look in
    # @param text [String] the caption, or for a partial search a text that contains it
    # @param all_descendants [Boolean] true to look at children's children too
    # @param full_match [Boolean]
    # @param case_sensitive [Boolean]
    # @return [Integer, nil] the window, or nil
    # @raise [ArgumentError] "Wrong number of arguments! Expected 2..5 arguments."
    # @raise [TypeError] "Given handle does not reference a valid window!", or for a text that is not a
    #   String
    def self.find_child_window_by_caption(parent, text, all_descendants = false, full_match = true,
                                          case_sensitive = true); end

    # Finds a window of the host's process inside another by its class name.
    #
    # Matching as in {find_window_by_caption}; children as in {find_child_window_by_caption}.
    #
    # @param parent [Integer, nil] the window to look in
    # @param text [String] the class name, or for a partial search a text that contains it
    # @param all_descendants [Boolean] true to look at children's children too
    # @param full_match [Boolean]
    # @param case_sensitive [Boolean]
    # @return [Integer, nil] the window, or nil
    # @raise [ArgumentError] "Wrong number of arguments! Expected 2..5 arguments."
    # @raise [TypeError] "Given handle does not reference a valid window!", or for a text that is not a
    #   String
    # @example
    #   main = ORVEN::Sketchup.get_main_window
    #   ORVEN::Sketchup.find_child_window_by_class_name(main, "AfxFrameOrView140u") == ORVEN::Sketchup.get_viewport # => true
    #   ORVEN::Sketchup.find_child_window_by_class_name(nil, "AfxFrameOrView140u")                                   # => nil
    def self.find_child_window_by_class_name(parent, text, all_descendants = false, full_match = true,
                                             case_sensitive = true); end

    # @return [String] the main window's caption
    # @example
    #   ORVEN::Sketchup.get_caption # => "Untitled - SketchUp"
    def self.get_caption; end

    # Sets the main window's caption.
    #
    # The host sets it again when it changes it itself (for example when the model's name changes).
    # Observers hear of it through `swo_on_caption_changed`.
    #
    # @param text [String]
    # @return [Boolean] whether Windows took it
    # @raise [TypeError] for a text that is not a String
    # @example
    #   before = ORVEN::Sketchup.get_caption
    #   ORVEN::Sketchup.set_caption("Presentation") # => true
    #   ORVEN::Sketchup.get_caption                 # => "Presentation"
    #   ORVEN::Sketchup.set_caption(before)
    def self.set_caption(text); end

    # Makes the host lay out its main window again: bars, trays and view.
    #
    # The methods that show and hide bars do this themselves unless told not to; call it after
    # several changes made with `refresh` false.
    #
    # @return [Boolean] whether the host handled the layout (its size handling answered 0)
    # @example
    #   ORVEN::Sketchup.show_status_bar(false, false)
    #   ORVEN::Sketchup.show_toolbar_container(1, false, false)
    #   ORVEN::Sketchup.refresh # => true
    #   ORVEN::Sketchup.show_toolbar_container(1, true, false)
    #   ORVEN::Sketchup.show_status_bar(true)
    def self.refresh; end

    # Asks the host to close, as its Close button would.
    #
    # The host may still ask the user to save the model first, or refuse.
    #
    # @return [Boolean] true when the host accepted the request
    def self.close; end

    # The main windows of the other running instances of the host.
    #
    # A window counts when it is visible, has no owner, has the host's main-window class and belongs
    # to a process whose executable is named "SketchUp.exe". The other instances need not run this
    # library (but only those that do hear {send_user_message}).
    #
    # @return [Array<Integer>] handles, in ascending order of their values; empty when this is the only
    #   instance
    # @example
    #   ORVEN::Sketchup.get_other_main_windows # => []
    def self.get_other_main_windows; end
  end
end
