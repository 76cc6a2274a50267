# frozen_string_literal: true

module ORVEN
  # Any window of the desktop, by its handle: state, showing and activating, focus, parent and owner,
  # class and caption, the window's and its class's stored values, its menu and executable, listing and
  # searching, geometry and placement, messages, icon, transparency and background colour.
  #
  # **Partial searches look for the window's text within yours, not yours within the window's.**
  # With `full_match` false, {find_window_by_caption} and its siblings match a window whose caption (or
  # class name) occurs *inside* the text you pass, so a longer text finds a shorter caption and a shorter
  # text finds nothing; a window without caption never matches such a search.
  #
  # @example A partial search finds the window whose caption lies within the given text
  #   h = TestHost.create_window("Entity Info", 0x80000000)  # a window of your own
  #   ORVEN::Window.find_window_by_caption("Entity Info (2)", false) == h # => true
  #   ORVEN::Window.find_window_by_caption("Entity", false)               # => nil
  #
  # The module keeps no state: each function converts its arguments, makes one Windows call (a few make a
  # short sequence) and converts the answer. A *window* argument is an Integer handle, or `nil` for the
  # null window, which Windows takes as no window (or as the desktop, where its call means that); a
  # handle that names no window raises `TypeError` "Given handle does not reference a valid window!"
  # before any other argument is read, unless the entry says otherwise
  # ({file:docs/api/conventions.md#handles handles}). Integers are read as 32 bits unless the
  # entry says otherwise ({file:docs/api/conventions.md#arguments arguments}). Windows' refusals
  # come back in the result (`false`, `nil`, 0, "", `[]`), never raised. A call that waits for a window
  # of another thread releases the interpreter's lock while it waits
  # ({file:docs/api/conventions.md#threads threads}).
  #
  # The examples make windows of their own with `TestHost.create_window(caption, style, ex_style = 0,
  # parent = nil, [x, y, width, height])`, where a plug-in would use its own dialog or another
  # program's window; the styles are Windows' numbers (0x80000000 a pop-up, 0x40000000 a child,
  # 0x10000000 visible, 0x00CF0000 an overlapped window with a sizing border).
  module Window
    # Whether the handle names an existing window.
    #
    # The one window argument without the `nil` rule: `nil` raises the conversion's `TypeError`, and a
    # handle that is no window gives `false` instead of raising.
    #
    # @param handle [Integer] the handle to test.
    # @return [Boolean]
    # @raise [TypeError] for `nil` or another value that is no Integer.
    # @example A window is valid until it is destroyed
    #   h = TestHost.create_window("Short-lived", 0x80000000)  # a window of your own
    #   ORVEN::Window.is_valid?(h) # => true
    #   TestHost.destroy_window(h)
    #   ORVEN::Window.is_valid?(h) # => false
    def self.is_valid?(handle); end

    # Whether the window is the active window of the calling thread.
    #
    # `nil` answers `true` when no window of the thread is active.
    #
    # @param window [Integer, nil]
    # @return [Boolean]
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   ORVEN::Window.is_active?(ORVEN::Window.get_active) # => true
    def self.is_active?(window); end

    # Whether the window and all its parents have the visible style.
    #
    # @param window [Integer, nil] `nil` answers `false`.
    # @return [Boolean]
    # @raise [TypeError] "Given handle does not reference a valid window!"
    def self.is_visible?(window); end

    # Whether the window's class was registered for UTF-16 text.
    #
    # @param window [Integer, nil]
    # @return [Boolean]
    # @raise [TypeError] "Given handle does not reference a valid window!"
    def self.is_unicode?(window); end

    # Whether the window is maximized.
    #
    # @param window [Integer, nil]
    # @return [Boolean]
    # @raise [TypeError] "Given handle does not reference a valid window!"
    def self.is_maximized?(window); end

    # Whether the window is minimized.
    #
    # @param window [Integer, nil]
    # @return [Boolean]
    # @raise [TypeError] "Given handle does not reference a valid window!"
    def self.is_minimized?(window); end

    # Whether the window is neither minimized nor maximized.
    #
    # @param window [Integer, nil]
    # @return [Boolean]
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Restored", 0x00CF0000)  # a window of your own
    #   ORVEN::Window.is_restored?(h) # => true
    #   ORVEN::Window.show(h, 3)      # SW_MAXIMIZE
    #   ORVEN::Window.is_restored?(h) # => false
    def self.is_restored?(window); end

    # Whether `window` is a child (or a deeper descendant) of `parent`.
    #
    # Note the order: the window asked about comes first. Both are window arguments, `window` checked
    # first.
    #
    # @param window [Integer, nil]
    # @param parent [Integer, nil]
    # @return [Boolean]
    # @raise [TypeError] "Given handle does not reference a valid window!" for either.
    # @example
    #   parent = TestHost.create_window("Parent", 0x80000000)  # a window of your own
    #   child = TestHost.create_window("", 0x40000000, 0, parent)
    #   ORVEN::Window.is_child?(child, parent) # => true
    #   ORVEN::Window.is_child?(parent, child) # => false
    def self.is_child?(window, parent); end

    # Shows, hides, minimizes, maximizes or restores the window (`ShowWindow`).
    #
    # The answer is Windows' own, an Integer: not 0 when the window was visible before the call, 0 when
    # it was hidden; it does not tell whether the command succeeded.
    #
    # @param window [Integer, nil]
    # @param command [Integer] a show command, 32-bit: 0 hide, 1 normal, 3 maximize, 5 show, 6 minimize,
    #   9 restore, and the others Windows defines.
    # @return [Integer] 0 when the window was hidden before.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Shown", 0x80000000)  # a window of your own
    #   ORVEN::Window.show(h, 5)      # => 0
    #   ORVEN::Window.is_visible?(h)  # => true
    #   ORVEN::Window.show(h, 0) != 0 # => true
    def self.show(window, command); end

    # Brings the window to the top of the Z order, activating it when it is a top-level window.
    #
    # @param window [Integer, nil]
    # @return [Boolean]
    # @raise [TypeError] "Given handle does not reference a valid window!"
    def self.bring_to_top(window); end

    # Whether the window accepts mouse and keyboard input (is enabled).
    #
    # The name has no question mark.
    #
    # @param window [Integer, nil]
    # @return [Boolean]
    # @raise [TypeError] "Given handle does not reference a valid window!"
    def self.is_input_enabled(window); end

    # Enables (`state` truthy) or disables the window's mouse and keyboard input.
    #
    # **The answer is not success:** it is `true` when the window was *disabled before* the call, which
    # is Windows' own answer, so enabling an enabled window answers `false`.
    #
    # @param window [Integer, nil]
    # @param state [Object] read by truthiness.
    # @return [Boolean] whether the window was disabled before.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Input", 0x80000000)  # a window of your own
    #   ORVEN::Window.enable_input(h, true)  # => false
    #   ORVEN::Window.enable_input(h, false) # => false
    #   ORVEN::Window.is_input_enabled(h)    # => false
    #   ORVEN::Window.enable_input(h, true)  # => true
    def self.enable_input(window, state); end

    # Asks the window to close, as its close button does (`WM_SYSCOMMAND` with `SC_CLOSE`).
    #
    # A window that handles the command as Windows does is destroyed; an application may ask the user
    # first or refuse. The message goes with a timeout: a window of another thread or process that does
    # not answer in time gives `false`. The null window answers `false` and nothing is sent.
    #
    # @param window [Integer, nil]
    # @return [Boolean] `true` when the window handled the command (answered 0).
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Closing", 0x80000000)  # a window of your own
    #   ORVEN::Window.close(h)     # => true
    #   ORVEN::Window.is_valid?(h) # => false
    #   ORVEN::Window.close(nil)   # => false
    def self.close(window); end

    # Redraws the window's menu bar, after its items were changed.
    #
    # @param window [Integer, nil] a window with a menu bar.
    # @return [Boolean]
    # @raise [TypeError] "Given handle does not reference a valid window!"
    def self.draw_menu_bar(window); end

    # The active window of the calling thread.
    #
    # @return [Integer, nil] `nil` when none of the thread's windows is active.
    def self.get_active; end

    # Activates a top-level window of the calling thread.
    #
    # @param window [Integer, nil]
    # @return [Integer, nil] the window that was active before.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example A visible window is activated when it is made
    #   main = ORVEN::Sketchup.get_main_window
    #   h = TestHost.create_window("Active", 0x90000000)  # a window of your own
    #   ORVEN::Window.get_active == h         # => true
    #   ORVEN::Window.set_active(main) == h   # => true
    #   ORVEN::Window.is_active?(main)        # => true
    def self.set_active(window); end

    # The window that has the keyboard focus on the calling thread.
    #
    # @return [Integer, nil] `nil` when no window of the thread has it.
    def self.get_keyboard_focus; end

    # Gives the window the keyboard focus.
    #
    # @param window [Integer, nil] `nil` takes the focus from every window: keys then go nowhere.
    # @return [Integer, nil] the window that had the focus before.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Focus", 0x90000000)  # a window of your own
    #   field = TestHost.create_window("", 0x50000000, 0, h)
    #   ORVEN::Window.set_keyboard_focus(field) == h # => true
    #   ORVEN::Window.get_keyboard_focus == field    # => true
    #   ORVEN::Window.set_active(ORVEN::Sketchup.get_main_window) == h # => true
    def self.set_keyboard_focus(window); end

    # The window's parent, or for a top-level window its owner.
    #
    # @param window [Integer, nil]
    # @return [Integer, nil] `nil` for a top-level window without owner.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   ORVEN::Window.get_parent(ORVEN::Sketchup.get_viewport) == ORVEN::Sketchup.get_main_window # => true
    #   ORVEN::Window.get_parent(ORVEN::Sketchup.get_main_window)                                # => nil
    def self.get_parent(window); end

    # Moves the window under a new parent.
    #
    # Note the order of the checks: `new_parent` is checked before `window`.
    #
    # @param window [Integer, nil] the window to move.
    # @param new_parent [Integer, nil] its new parent; `nil` makes it a top-level window.
    # @return [Integer, nil] the previous parent.
    # @raise [TypeError] "Given handle does not reference a valid window!" for either.
    # @example
    #   a = TestHost.create_window("Old parent", 0x80000000)  # a window of your own
    #   b = TestHost.create_window("New parent", 0x80000000)
    #   child = TestHost.create_window("", 0x40000000, 0, a)
    #   ORVEN::Window.set_parent(child, b) == a # => true
    #   ORVEN::Window.get_parent(child) == b    # => true
    def self.set_parent(window, new_parent); end

    # An ancestor of the window (`GetAncestor`).
    #
    # @param window [Integer, nil]
    # @param flags [Integer] unsigned 32-bit: 1 the parent (never the owner), 2 the root window of the
    #   parent chain, 3 the root window of the parent and owner chain.
    # @return [Integer, nil]
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   main = ORVEN::Sketchup.get_main_window
    #   ORVEN::Window.get_ancestor(ORVEN::Sketchup.get_viewport, 2) == main # => true
    def self.get_ancestor(window, flags); end

    # A window related to this one (`GetWindow`): a sibling, its owner or its first child.
    #
    # @param window [Integer, nil]
    # @param command [Integer] unsigned 32-bit: 0 first sibling, 1 last sibling, 2 next, 3 previous,
    #   4 owner, 5 first child, 6 enabled pop-up.
    # @return [Integer, nil] `nil` when there is no such window.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   parent = TestHost.create_window("Family", 0x80000000)  # a window of your own
    #   child = TestHost.create_window("", 0x40000000, 0, parent)
    #   ORVEN::Window.get_related(parent, 5) == child # => true
    #   ORVEN::Window.get_related(child, 5)           # => nil
    def self.get_related(window, command); end

    # The name of the window's class.
    #
    # @param window [Integer, nil]
    # @return [String] at most 255 characters; "" when Windows cannot tell.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Classy", 0x80000000)  # a window of your own
    #   ORVEN::Window.get_class_name(h) # => "TestHostWindow"
    def self.get_class_name(window); end

    # The window's caption (its text).
    #
    # @param window [Integer, nil]
    # @return [String] "" when the window has no text.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    def self.get_caption(window); end

    # Sets the window's caption (its text).
    #
    # @param window [Integer, nil]
    # @param text [String] any String, or an object with `to_str`.
    # @return [Boolean]
    # @raise [TypeError] "Given handle does not reference a valid window!", or the conversion's error
    #   for a text that is no String.
    # @raise [ArgumentError] for a String whose bytes are invalid in its encoding.
    # @example
    #   h = TestHost.create_window("first", 0x80000000)  # a window of your own
    #   ORVEN::Window.set_caption(h, "zweite \u00dcberschrift") # => true
    #   ORVEN::Window.get_caption(h)                       # => "zweite Überschrift"
    def self.set_caption(window, text); end

    # The id of the thread that created the window.
    #
    # @param window [Integer, nil]
    # @return [Integer] unsigned; 0 when Windows cannot tell.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    def self.get_thread_id(window); end

    # The id of the process that created the window.
    #
    # @param window [Integer, nil]
    # @return [Integer] unsigned; 0 when Windows cannot tell.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example The host's windows belong to the interpreter's own process
    #   ORVEN::Window.get_process_id(ORVEN::Sketchup.get_main_window) == Process.pid # => true
    def self.get_process_id(window); end

    # One of the window's stored values (`GetWindowLongPtrW`): its style, extended style, procedure,
    # user data, id, or a value of the class's extra window bytes.
    #
    # **Window values are signed, class values ({get_class_long}) unsigned.**
    #
    # @param window [Integer, nil]
    # @param index [Integer] 32-bit: -16 style, -20 extended style, -21 user data, -12 id, -6 module, or a
    #   byte offset into the extra window bytes.
    # @return [Integer] the value as a signed 64-bit Integer; 0 for an index the window does not have.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Styled", 0x80000000)  # a window of your own
    #   ORVEN::Window.get_long(h, -16) & 0x80000000 # => 2147483648
    def self.get_long(window, index); end

    # Sets one of the window's stored values (`SetWindowLongPtrW`); see {get_long}.
    #
    # The value is stored whole, 64 bits. Changing the style this way takes effect only when the window
    # is next laid out; {set_pos} with the frame-changed flag (0x20) applies it.
    #
    # @param window [Integer, nil]
    # @param index [Integer] 32-bit, as for {get_long}.
    # @param value [Integer] signed 64-bit.
    # @return [Integer] the previous value, signed 64-bit; 0 also when Windows refused.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @raise [RangeError] for a value beyond 64 bits.
    # @example Keeping a number with a window
    #   h = TestHost.create_window("Tagged", 0x80000000)  # a window of your own
    #   ORVEN::Window.set_long(h, -21, 2**40 + 5) # => 0
    #   ORVEN::Window.get_long(h, -21)            # => 1099511627781
    #   ORVEN::Window.set_long(h, -21, -1)        # => 1099511627781
    #   ORVEN::Window.get_long(h, -21)            # => -1
    def self.set_long(window, index, value); end

    # One of the stored values of the window's class (`GetClassLongPtrW`).
    #
    # **Class values are unsigned, window values ({get_long}) signed.**
    #
    # @param window [Integer, nil] any window of the class.
    # @param index [Integer] 32-bit: -10 background brush, -12 cursor, -14 icon, -26 class style, -34
    #   small icon, or a byte offset into the class's extra bytes.
    # @return [Integer] the value as an unsigned 64-bit Integer.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Classy", 0x80000000)  # a window of your own
    #   ORVEN::Window.set_class_long(h, 8, -1)
    #   ORVEN::Window.get_class_long(h, 8) # => 18446744073709551615
    def self.get_class_long(window, index); end

    # Sets one of the stored values of the window's class (`SetClassLongPtrW`); see {get_class_long}.
    #
    # The change holds for every window of the class, in this process.
    #
    # @param window [Integer, nil] any window of the class.
    # @param index [Integer] 32-bit, as for {get_class_long}.
    # @param value [Integer] signed 64-bit (a negative value stores its two's complement).
    # @return [Integer] the previous value, unsigned 64-bit.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @raise [RangeError] for a value beyond 64 bits.
    def self.set_class_long(window, index, value); end

    # The window's menu bar.
    #
    # @param window [Integer, nil]
    # @return [Integer, nil] the menu handle (see {ORVEN::Menu}), or `nil` when it has none.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   main = ORVEN::Sketchup.get_main_window
    #   ORVEN::Window.get_menu(main) == ORVEN::Sketchup.get_menu_bar # => true
    def self.get_menu(window); end

    # Gives the window a menu bar, or takes it away.
    #
    # Call {draw_menu_bar} afterwards so that the window shows it.
    #
    # @param window [Integer, nil]
    # @param menu [Integer, nil] a menu handle, or `nil` for no menu; checked after the window.
    # @return [Boolean]
    # @raise [TypeError] "Given handle does not reference a valid window!", or "Given handle does not
    #   reference a valid menu!" for a handle that is no menu.
    def self.set_menu(window, menu); end

    # The module (instance) handle stored with the window: the executable or library that created it.
    #
    # @param window [Integer, nil]
    # @return [Integer, nil] `nil` when it is 0.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    def self.get_module_handle(window); end

    # The full path of the executable of the process that created the window, with forward slashes.
    #
    # @param window [Integer, nil]
    # @return [String, nil] `nil` when the process cannot be opened for reading (another user's, or one
    #   with higher rights) or Windows reports no path.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   path = ORVEN::Window.get_executable_path(ORVEN::Sketchup.get_main_window)
    #   path.end_with?("/SketchUp.exe") # => true
    def self.get_executable_path(window); end

    # The file name of the executable of the process that created the window.
    #
    # @param window [Integer, nil]
    # @return [String, nil] `nil` when the process cannot be opened for reading.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   ORVEN::Window.get_executable_name(ORVEN::Sketchup.get_main_window) # => "SketchUp.exe"
    def self.get_executable_name(window); end

    # Every top-level window of the desktop, of every process, in Windows' order (from the top of the Z
    # order down).
    #
    # @param flag [Object] accepted and ignored.
    # @return [Array<Integer>]
    # @raise [ArgumentError] "Wrong number of arguments! Expected 0..1 arguments."
    # @example
    #   h = TestHost.create_window("Listed", 0x80000000)  # a window of your own
    #   ORVEN::Window.get_windows.include?(h) # => true
    def self.get_windows(flag = true); end

    # The top-level windows of one process, in Windows' order.
    #
    # @param process_id [Integer] unsigned 32-bit.
    # @param flag [Object] accepted and ignored.
    # @return [Array<Integer>] empty when the process has none.
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..2 arguments."
    # @example
    #   mine = ORVEN::Window.get_process_windows(Process.pid)
    #   mine.include?(ORVEN::Sketchup.get_main_window) # => true
    def self.get_process_windows(process_id, flag = true); end

    # The top-level windows of one thread, in Windows' order.
    #
    # @param thread_id [Integer] unsigned 32-bit, as {get_thread_id} answers it.
    # @param flag [Object] accepted and ignored.
    # @return [Array<Integer>]
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..2 arguments."
    def self.get_thread_windows(thread_id, flag = true); end

    # The child windows of a window: its direct children, or all its descendants.
    #
    # `nil` stands for the desktop: with `all_descendants` false it answers `[]`, as no window's parent
    # is the null window; with it truthy, whatever Windows lists for the desktop (the top-level windows).
    #
    # @param window [Integer, nil]
    # @param all_descendants [Object] truthy for children's children too (in Windows' order, each window
    #   before its own children).
    # @param flag [Object] accepted and ignored.
    # @return [Array<Integer>]
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..3 arguments."
    # @example
    #   parent = TestHost.create_window("Tree", 0x80000000)  # a window of your own
    #   child = TestHost.create_window("", 0x40000000, 0, parent)
    #   grandchild = TestHost.create_window("", 0x40000000, 0, child)
    #   ORVEN::Window.get_child_windows(parent) == [child]                   # => true
    #   ORVEN::Window.get_child_windows(parent, true) == [child, grandchild] # => true
    def self.get_child_windows(window, all_descendants = false, flag = true); end

    # The first top-level window, in Windows' order, whose caption matches the text.
    #
    # **A partial match is the window's caption within your text**, not the other way round (see the
    # module's example): `find_window_by_caption("Entity Info (2)", false)` finds "Entity Info", while
    # `find_window_by_caption("Entity", false)` does not. A window without caption never matches a
    # partial search.
    #
    # @param text [String]
    # @param full_match [Object] truthy (the default): the whole caption equals `text`; falsy: the
    #   caption occurs within `text`.
    # @param case_sensitive [Object] truthy (the default), or falsy to ignore case.
    # @return [Integer, nil] `nil` when no window matches.
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..3 arguments."
    # @raise [TypeError] for a text that is no String.
    # @example
    #   h = TestHost.create_window("Orven Quokka", 0x80000000)  # a window of your own
    #   ORVEN::Window.find_window_by_caption("Orven Quokka") == h                # => true
    #   ORVEN::Window.find_window_by_caption("orven quokka")                     # => nil
    #   ORVEN::Window.find_window_by_caption("orven quokka", true, false) == h   # => true
    #   ORVEN::Window.find_window_by_caption("the Orven Quokka sleeps", false) == h # => true
    def self.find_window_by_caption(text, full_match = true, case_sensitive = true); end

    # The first top-level window, in Windows' order, whose class name matches the text.
    #
    # **A partial match is the window's class name within your text**, as for {find_window_by_caption}.
    #
    # @param text [String]
    # @param full_match [Object] truthy (the default): the whole class name equals `text`; falsy: the
    #   class name occurs within `text`.
    # @param case_sensitive [Object] truthy (the default), or falsy to ignore case.
    # @return [Integer, nil]
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..3 arguments."
    # @raise [TypeError] for a text that is no String.
    # @example
    #   main = ORVEN::Sketchup.get_main_window
    #   name = ORVEN::Window.get_class_name(main)
    #   ORVEN::Window.find_window_by_class_name(name) == main # => true
    def self.find_window_by_class_name(text, full_match = true, case_sensitive = true); end

    # The first window under `window` whose caption matches the text.
    #
    # Only direct children are searched unless `all_descendants` is truthy. **A partial match is the
    # window's caption within your text**, as for {find_window_by_caption}.
    #
    # @param window [Integer, nil] the window whose children are searched.
    # @param text [String]
    # @param all_descendants [Object] truthy to search children's children too.
    # @param full_match [Object] truthy (the default) for whole captions, falsy for partial ones.
    # @param case_sensitive [Object] truthy (the default), or falsy to ignore case.
    # @return [Integer, nil]
    # @raise [ArgumentError] "Wrong number of arguments! Expected 2..5 arguments."
    # @raise [TypeError] "Given handle does not reference a valid window!", or for a text that is no
    #   String.
    # @example
    #   parent = TestHost.create_window("", 0x80000000)  # a window of your own
    #   child = TestHost.create_window("Inner", 0x40000000, 0, parent)
    #   deep = TestHost.create_window("Deep", 0x40000000, 0, child)
    #   ORVEN::Window.find_child_window_by_caption(parent, "Deep")                      # => nil
    #   ORVEN::Window.find_child_window_by_caption(parent, "Deep", true) == deep        # => true
    #   ORVEN::Window.find_child_window_by_caption(parent, "go Deep", true, false) == deep # => true
    def self.find_child_window_by_caption(window, text, all_descendants = false, full_match = true,
                                          case_sensitive = true); end

    # The first window under `window` whose class name matches the text.
    #
    # Only direct children are searched unless `all_descendants` is truthy. **A partial match is the
    # window's class name within your text**, as for {find_window_by_caption}.
    #
    # @param window [Integer, nil] the window whose children are searched.
    # @param text [String]
    # @param all_descendants [Object] truthy to search children's children too.
    # @param full_match [Object] truthy (the default) for whole class names, falsy for partial ones.
    # @param case_sensitive [Object] truthy (the default), or falsy to ignore case.
    # @return [Integer, nil]
    # @raise [ArgumentError] "Wrong number of arguments! Expected 2..5 arguments."
    # @raise [TypeError] "Given handle does not reference a valid window!", or for a text that is no
    #   String.
    # @example
    #   parent = TestHost.create_window("", 0x80000000)  # a window of your own
    #   child = TestHost.create_window("", 0x40000000, 0, parent)
    #   ORVEN::Window.find_child_window_by_class_name(parent, "testhostwindow", false, true, false) == child # => true
    #   ORVEN::Window.find_child_window_by_class_name(parent, "testhostwindow")                             # => nil
    def self.find_child_window_by_class_name(window, text, all_descendants = false, full_match = true,
                                             case_sensitive = true); end

    # The window's rectangle, frame included, in screen coordinates.
    #
    # @param window [Integer, nil]
    # @return [Array(Integer, Integer, Integer, Integer)] [left, top, right, bottom]; [0, 0, 0, 0] when
    #   Windows cannot tell.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Placed", 0x80000000, 0, nil, [100, 100, 300, 200])  # a window of your own
    #   ORVEN::Window.get_rect(h) # => [100, 100, 400, 300]
    def self.get_rect(window); end

    # Moves and sizes the window to a rectangle, given by its edges.
    #
    # With `activate` truthy (the default) the window also comes to the top of the Z order and is
    # activated; with it falsy neither the Z order nor the activation changes. The window is shown.
    #
    # @param window [Integer, nil]
    # @param left [Integer] 32-bit, like the other edges; coordinates of the parent's client area for a
    #   child window, of the screen otherwise.
    # @param top [Integer]
    # @param right [Integer]
    # @param bottom [Integer]
    # @param activate [Object] read by truthiness.
    # @return [Boolean]
    # @raise [ArgumentError] "Wrong number of arguments! Expected 5..6 arguments."
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Moved", 0x80000000)  # a window of your own
    #   ORVEN::Window.set_rect(h, 10, 20, 110, 70, false) # => true
    #   ORVEN::Window.get_rect(h)                         # => [10, 20, 110, 70]
    def self.set_rect(window, left, top, right, bottom, activate = true); end

    # The window's client area: where it draws, without frame, caption and menu bar.
    #
    # @param window [Integer, nil]
    # @return [Array(Integer, Integer, Integer, Integer)] always [0, 0, width, height].
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Client", 0x80000000, 0, nil, [0, 0, 300, 200])  # a window of your own
    #   ORVEN::Window.get_client_rect(h) # => [0, 0, 300, 200]
    def self.get_client_rect(window); end

    # The window rectangle that a client rectangle needs under the given styles (`AdjustWindowRectEx`).
    #
    # No window is involved: the function computes how far the frame, caption and menu bar of such a
    # window reach beyond its client area.
    #
    # @param rect [Array(Integer, Integer, Integer, Integer)] [left, top, right, bottom] of the client
    #   area; an Array itself (objects that merely convert to one are refused), its entries 32-bit.
    # @param style [Integer] the window style, unsigned 32-bit.
    # @param ex_style [Integer] the extended style, unsigned 32-bit.
    # @param has_menu [Object] truthy when the window has a menu bar.
    # @return [Array(Integer, Integer, Integer, Integer)] a new Array.
    # @raise [TypeError] "Expected an array for the 'rect' parameter!", or the conversion's error for an
    #   entry that is missing or no number.
    # @example A bordered pop-up window needs one pixel on every side
    #   ORVEN::Window.adjust_rect([0, 0, 100, 100], 0x80800000, 0, false) # => [-1, -1, 101, 101]
    def self.adjust_rect(rect, style, ex_style, has_menu); end

    # The window's placement: its show state and its minimized, maximized and normal positions.
    #
    # The normal rectangle is where the window goes when restored, in workspace coordinates (the screen
    # less the task bar) for a top-level window.
    #
    # @param window [Integer, nil]
    # @return [Array] [length, flags, show command, [min x, min y], [max x, max y], [left, top, right,
    #   bottom]]; length is always 44, flags and the show command unsigned, coordinates signed.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Placement", 0x80000000, 0, nil, [0, 0, 200, 100])  # a window of your own
    #   ORVEN::Window.get_placement(h) # => [44, 0, 1, [-1, -1], [-1, -1], [0, 0, 200, 100]]
    def self.get_placement(window); end

    # Sets the window's placement; see {get_placement}.
    #
    # The three Arrays are checked before the window, so a wrong one raises even with a handle that is
    # no window.
    #
    # @param window [Integer, nil]
    # @param flags [Integer] unsigned 32-bit `WPF_` flags; 1 (`WPF_SETMINPOSITION`) is needed for
    #   Windows to take `min_pt`.
    # @param show_command [Integer] unsigned 32-bit: the show state, as for {show}.
    # @param min_pt [Array(Integer, Integer)] the minimized position [x, y].
    # @param max_pt [Array(Integer, Integer)] the maximized position [x, y].
    # @param rect [Array(Integer, Integer, Integer, Integer)] the normal rectangle.
    # @return [Boolean]
    # @raise [TypeError] "Expected an array for the 'min_pt' parameter!" (then 'max_pt', then 'rect'),
    #   "Given handle does not reference a valid window!", or the conversion's error for a missing entry.
    # @example
    #   h = TestHost.create_window("Placed", 0x80000000)  # a window of your own
    #   ORVEN::Window.set_placement(h, 1, 1, [10, 20], [30, 40], [50, 60, 250, 160]) # => true
    #   ORVEN::Window.get_placement(h) # => [44, 0, 1, [10, 20], [30, 40], [50, 60, 250, 160]]
    def self.set_placement(window, flags, show_command, min_pt, max_pt, rect); end

    # Stops drawing in the window until it is unlocked (`LockWindowUpdate`).
    #
    # Only one window of the desktop can be locked at a time.
    #
    # @param window [Integer, nil] the window to lock, or `nil` to unlock the locked one.
    # @return [Boolean] `false` when another window is locked already.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Locked", 0x80000000)  # a window of your own
    #   ORVEN::Window.lock_update(h)   # => true
    #   ORVEN::Window.lock_update(nil) # => true
    def self.lock_update(window); end

    # Sets the window's position, size and Z order in one call (`SetWindowPos`), with Windows' own flags.
    #
    # @param window [Integer, nil]
    # @param insert_after [Integer] a window handle to place it behind, or one of 0 (top), 1 (bottom), -1
    #   (top-most), -2 (no longer top-most); signed 64-bit, not checked.
    # @param x [Integer] 32-bit, like `y`, `width` and `height`.
    # @param y [Integer]
    # @param width [Integer]
    # @param height [Integer]
    # @param flags [Integer] unsigned 32-bit `SWP_` flags: 0x1 keep the size, 0x2 keep the position, 0x4
    #   keep the Z order, 0x10 do not activate, 0x20 frame changed, 0x40 show, 0x80 hide, ...
    # @return [Boolean]
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example Making a window top-most without moving it
    #   h = TestHost.create_window("On top", 0x80000000)  # a window of your own
    #   ORVEN::Window.set_pos(h, -1, 0, 0, 0, 0, 0x1 | 0x2) # => true
    def self.set_pos(window, insert_after, x, y, width, height, flags); end

    # Moves and sizes the window (`MoveWindow`).
    #
    # Unlike {set_rect} it takes a width and a height, and it changes neither the Z order nor the
    # activation.
    #
    # @param window [Integer, nil]
    # @param x [Integer] 32-bit, like the other numbers.
    # @param y [Integer]
    # @param width [Integer]
    # @param height [Integer]
    # @param repaint [Object] truthy (the default) to repaint the window at once.
    # @return [Boolean]
    # @raise [ArgumentError] "Wrong number of arguments! Expected 5..6 arguments."
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Moving", 0x80000000)  # a window of your own
    #   ORVEN::Window.move(h, 1, 2, 3, 4) # => true
    #   ORVEN::Window.get_rect(h)         # => [1, 2, 4, 6]
    def self.move(window, x, y, width, height, repaint = true); end

    # The top-left corner of the window's rectangle, in screen coordinates.
    #
    # @param window [Integer, nil]
    # @return [Array(Integer, Integer)] [left, top].
    # @raise [TypeError] "Given handle does not reference a valid window!"
    def self.get_origin(window); end

    # Moves the window, keeping its size.
    #
    # `activate` works as for {set_rect}.
    #
    # @param window [Integer, nil]
    # @param x [Integer] 32-bit.
    # @param y [Integer] 32-bit.
    # @param activate [Object] read by truthiness.
    # @return [Boolean] `false` also for the null window.
    # @raise [ArgumentError] "Wrong number of arguments! Expected 3..4 arguments."
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Origin", 0x80000000, 0, nil, [100, 100, 40, 30])  # a window of your own
    #   ORVEN::Window.set_origin(h, 5, 6) # => true
    #   ORVEN::Window.get_origin(h)       # => [5, 6]
    #   ORVEN::Window.get_size(h)         # => [40, 30]
    def self.set_origin(window, x, y, activate = true); end

    # The width and height of the window's rectangle, frame included.
    #
    # @param window [Integer, nil]
    # @return [Array(Integer, Integer)] [width, height].
    # @raise [TypeError] "Given handle does not reference a valid window!"
    def self.get_size(window); end

    # Sizes the window, keeping its position.
    #
    # `activate` works as for {set_rect}.
    #
    # @param window [Integer, nil]
    # @param width [Integer] 32-bit.
    # @param height [Integer] 32-bit.
    # @param activate [Object] read by truthiness.
    # @return [Boolean]
    # @raise [ArgumentError] "Wrong number of arguments! Expected 3..4 arguments."
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Sized", 0x80000000, 0, nil, [5, 6, 100, 100])  # a window of your own
    #   ORVEN::Window.set_size(h, 40, 30, false) # => true
    #   ORVEN::Window.get_rect(h)                # => [5, 6, 45, 36]
    def self.set_size(window, width, height, activate = true); end

    # Whether the window has a sizing border (the `WS_THICKFRAME` style).
    #
    # The name has no question mark.
    #
    # @param window [Integer, nil]
    # @return [Boolean]
    # @raise [TypeError] "Given handle does not reference a valid window!"
    def self.is_resizeable(window); end

    # Gives the window a sizing border or takes it away, and redraws its frame.
    #
    # The Z order is kept; `activate` (truthy by default) decides only whether the window is activated.
    #
    # @param window [Integer, nil]
    # @param state [Object] truthy for a sizing border.
    # @param activate [Object] read by truthiness.
    # @return [Boolean] `false`, and nothing done, when the border already is as asked.
    # @raise [ArgumentError] "Wrong number of arguments! Expected 2..3 arguments."
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Frame", 0x00CF0000)  # a window of your own
    #   ORVEN::Window.set_resizeable(h, true)         # => false
    #   ORVEN::Window.set_resizeable(h, false, false) # => true
    #   ORVEN::Window.is_resizeable(h)                # => false
    def self.set_resizeable(window, state, activate = true); end

    # Has the window lay out its parts again and repaints it at once, with its frame and children.
    #
    # The window gets `WM_SIZE` with zero arguments while its input is disabled (its enabled state is
    # given back after), then a full repaint. The message goes with a timeout: a window of another thread
    # or process that does not answer in time gives `false`. The null window answers `false` and nothing
    # is refreshed.
    #
    # @param window [Integer, nil]
    # @return [Boolean] `true` when the window answered `WM_SIZE` with 0.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   ORVEN::Window.refresh(ORVEN::Sketchup.get_main_window) # => true
    #   ORVEN::Window.refresh(nil)                             # => false
    def self.refresh(window); end

    # Converts a point of the window's client area to screen coordinates.
    #
    # @param window [Integer, nil]
    # @param x [Integer] 32-bit.
    # @param y [Integer] 32-bit.
    # @return [Array(Integer, Integer)] [x, y] on the screen.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Mapped", 0x80000000, 0, nil, [100, 50, 200, 200])  # a window of your own
    #   ORVEN::Window.client_to_screen(h, 90, 30) # => [190, 80]
    def self.client_to_screen(window, x, y); end

    # Converts a point of the screen to the window's client coordinates.
    #
    # @param window [Integer, nil]
    # @param x [Integer] 32-bit.
    # @param y [Integer] 32-bit.
    # @return [Array(Integer, Integer)] [x, y] in the client area (negative left of or above it).
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Mapped", 0x80000000, 0, nil, [100, 50, 200, 200])  # a window of your own
    #   ORVEN::Window.screen_to_client(h, 190, 80) # => [90, 30]
    def self.screen_to_client(window, x, y); end

    # Converts a point from one window's client coordinates to another's.
    #
    # `nil` on either side stands for the screen.
    #
    # @param from [Integer, nil] checked first.
    # @param to [Integer, nil]
    # @param x [Integer] 32-bit.
    # @param y [Integer] 32-bit.
    # @return [Array(Integer, Integer)] [x, y].
    # @raise [TypeError] "Given handle does not reference a valid window!" for either.
    # @example
    #   h = TestHost.create_window("Mapped", 0x80000000, 0, nil, [100, 50, 200, 200])  # a window of your own
    #   ORVEN::Window.map_point(nil, h, 190, 80) # => [90, 30]
    #   ORVEN::Window.map_point(h, nil, 90, 30)  # => [190, 80]
    def self.map_point(from, to, x, y); end

    # Sends a message to the window and waits for its answer (`SendMessageW`).
    #
    # **It waits as long as the window takes**: a window of another thread or process that hangs keeps
    # the call waiting (the interpreter's lock is released meanwhile, so other Ruby threads go on).
    # Pointers in the arguments are numbers here; only messages whose arguments are plain numbers make
    # sense across processes.
    #
    # @param window [Integer, nil]
    # @param message [Integer] unsigned 32-bit.
    # @param wparam [Integer] unsigned 64-bit; a negative Integer passes its two's complement, so -1 sets
    #   every bit.
    # @param lparam [Integer] unsigned 64-bit, negative Integers as for `wparam`.
    # @return [Integer] the window's answer, signed 64-bit.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @raise [RangeError] for a number beyond its width.
    # @example Asking for the length of a window's text (WM_GETTEXTLENGTH)
    #   h = TestHost.create_window("Entity Info", 0x80000000)  # a window of your own
    #   ORVEN::Window.send_message(h, 0x000E, 0, 0) # => 11
    def self.send_message(window, message, wparam, lparam); end

    # Puts a message in the queue of the window's thread and returns at once (`PostMessageW`).
    #
    # Arguments are converted as for {send_message}.
    #
    # @param window [Integer, nil] `nil` posts to the calling thread's own queue.
    # @param message [Integer] unsigned 32-bit.
    # @param wparam [Integer] unsigned 64-bit.
    # @param lparam [Integer] unsigned 64-bit.
    # @return [Boolean] whether the message was queued.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Mailbox", 0x80000000)  # a window of your own
    #   ORVEN::Window.post_message(h, 0x0401, 2, -3) # => true
    #   ORVEN::Window.peek_message(h, 0x0400, 0x7FFF, 1)[0, 4] == [h, 0x0401, 2, -3] # => true
    def self.post_message(window, message, wparam, lparam); end

    # Looks at the calling thread's message queue for a message (`PeekMessageW`), without waiting.
    #
    # wParam comes back unsigned and lParam signed, so a posted -3 reads back as -3 in lParam and as
    # 2**64 - 3 in wParam.
    #
    # @param window [Integer, nil] only messages for this window; `nil` for any
    #   window of the thread and thread messages.
    # @param min [Integer] lowest message number, unsigned 32-bit; 0 and 0 for both bounds mean every
    #   message.
    # @param max [Integer] highest message number, unsigned 32-bit.
    # @param remove [Integer] unsigned 32-bit: 0 leaves the message in the queue, 1 removes it.
    # @return [Array, nil] [window or nil, message, wParam, lParam, time, [x, y]], or `nil` when no
    #   message is there.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Queue", 0x80000000)  # a window of your own
    #   ORVEN::Window.peek_message(h, 0x0400, 0x7FFF, 1) # => nil
    #   ORVEN::Window.post_message(h, 0x0400, 7, 8)
    #   message = ORVEN::Window.peek_message(h, 0x0400, 0x7FFF, 1)
    #   message[1, 3] # => [1024, 7, 8]
    def self.peek_message(window, min, max, remove); end

    # Whether a message is in the calling thread's queue; the same search as {peek_message}, answering
    # only yes or no.
    #
    # With `remove` 1 the message found is taken from the queue and dropped.
    #
    # @param window [Integer, nil]
    # @param min [Integer] unsigned 32-bit.
    # @param max [Integer] unsigned 32-bit.
    # @param remove [Integer] unsigned 32-bit: 0 leaves the message, 1 removes it.
    # @return [Boolean]
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Queue", 0x80000000)  # a window of your own
    #   ORVEN::Window.post_message(h, 0x0400, 0, 0)
    #   ORVEN::Window.peek_message2(h, 0x0400, 0x7FFF, 0) # => true
    #   ORVEN::Window.peek_message2(h, 0x0400, 0x7FFF, 1) # => true
    #   ORVEN::Window.peek_message2(h, 0x0400, 0x7FFF, 1) # => false
    def self.peek_message2(window, min, max, remove); end

    # Loads an icon file and makes it the window's small and big icon.
    #
    # Forward slashes in the path are taken as backslashes. The icon stays loaded while the window uses
    # it; an icon that this function loaded earlier for the same window is released when replaced (never
    # one of the window's class or of another program). The null window answers `false` and nothing is
    # loaded.
    #
    # @param window [Integer, nil]
    # @param path [String] the path of an `.ico` file.
    # @return [Boolean] `false` when the file cannot be loaded as an icon.
    # @raise [TypeError] "Given handle does not reference a valid window!", or for a path that is no
    #   String.
    # @example
    #   h = TestHost.create_window("Iconic", 0x80000000)  # a window of your own
    #   ORVEN::Window.set_icon(h, "C:/no/such/icon.ico") # => false
    def self.set_icon(window, path); end

    # The window's transparency: its colour key, its opacity and which of the two are in use.
    #
    # @param window [Integer, nil]
    # @return [Array] [[red, green, blue], alpha, flags], all unsigned; flags 1 means the colour key is
    #   used, 2 the alpha. A window that is not layered gives [[0, 0, 0], 0, 0].
    # @raise [TypeError] "Given handle does not reference a valid window!"
    def self.get_layered_attributes(window); end

    # Makes a layered window see-through: one colour fully transparent, or the whole window partly
    # transparent, or both.
    #
    # **The window must already have the layered extended style** (`WS_EX_LAYERED`, 0x80000, set with
    # {set_long} at index -20, or at creation); this function does not set it and answers `false`
    # without it. With only the colour-key flag the opacity set before is kept.
    #
    # @param window [Integer, nil]
    # @param color_key [Array, Integer] [red, green, blue], or a Windows colour reference
    #   (0x00BBGGRR, unsigned 32-bit). Each Array entry is one byte: a String gives its first byte, any
    #   other value is read as a 32-bit Integer of which the low 8 bits count.
    # @param alpha [Integer, String] the opacity, 0 (invisible) to 255 (opaque), read as one byte like
    #   the entries of `color_key`.
    # @param flags [Integer] unsigned 32-bit: 1 use the colour key, 2 use the alpha, 3 both.
    # @return [Boolean]
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example Half transparent, with magenta see-through
    #   h = TestHost.create_window("Ghost", 0x80000000, 0x80000)  # a window of your own
    #   ORVEN::Window.set_layered_attributes(h, [255, 0, 255], 128, 3) # => true
    #   ORVEN::Window.get_layered_attributes(h)                        # => [[255, 0, 255], 128, 3]
    #   ORVEN::Window.set_layered_attributes(h, 0x0000FF, 0, 1)        # => true
    #   ORVEN::Window.get_layered_attributes(h)                        # => [[255, 0, 0], 128, 1]
    def self.set_layered_attributes(window, color_key, alpha, flags); end

    # Paints the window's client area in one colour and makes that colour its class's background.
    #
    # **The background belongs to the window's class**: every window of the same class paints it from
    # then on. A brush that this function made earlier for the class is deleted when replaced, never one
    # the class came with or another program made.
    #
    # @param window [Integer, nil]
    # @param color [Sketchup::Color, String, Array, Integer] a `Sketchup::Color`, or anything
    #   `Sketchup::Color.new` takes ("red", [r, g, b], ...); the alpha is ignored.
    # @param extra [Object] accepted and ignored.
    # @return [nil]
    # @raise [ArgumentError] "Wrong number of arguments! Expected 2..3 arguments.", or `Sketchup::Color`'s
    #   own error for a colour it does not know.
    # @raise [TypeError] "Given handle does not reference a valid window!"
    # @example
    #   h = TestHost.create_window("Painted", 0x90000000)  # a window of your own
    #   ORVEN::Window.set_background_color(h, "red") # => nil
    #   TestHost.brush_color(ORVEN::Window.get_class_long(h, -10)) # => [255, 0, 0]
    def self.set_background_color(window, color, extra = nil); end
  end
end
