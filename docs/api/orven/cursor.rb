# frozen_string_literal: true

module ORVEN
  # The mouse cursor: shown or hidden, where it is, and the rectangle it is kept in, on the screen or
  # relative to the host's viewport (the 3-D view).
  #
  # Several functions take a last *mode* argument, a 32-bit Integer: 1 (the default) for screen
  # pixels, 2 for coordinates relative to the viewport's client area; any other number counts as 1.
  # Relative to the viewport,
  #
  # - a point counts from the viewport's top-left corner: (0, 0) is that corner;
  # - **a rectangle counts edge by edge from the viewport's own edges**: left and top from its left and
  #   top, right and bottom from its right and bottom. So (0, 0, 0, 0) is the viewport itself and
  #   (10, 10, -10, -10) the viewport with a margin of ten pixels.
  #
  # When the host has no viewport window, nothing is relative to it: the mode-2 functions answer `nil`
  # or `false` and change nothing. The mode is read before the coordinates.
  #
  # The cursor, its position and its clip rectangle belong to the whole desktop, not to the host: a
  # plug-in that hides or confines the cursor gives it back when it is done. Windows' failures are
  # answered through the result, never raised.
  #
  # @example Keeping the cursor in the viewport, ten pixels from its edges
  #   ORVEN::Cursor.set_clip_rect(10, 10, -10, -10, 2) # => true
  #   ORVEN::Cursor.get_clip_rect(2)                   # => [10, 10, -10, -10]
  #   ORVEN::Cursor.clear_clip                         # => true
  module Cursor
    # Shows or hides the cursor.
    #
    # Windows keeps a display count per thread that each show and hide moves by one; this function
    # moves it as often as needed, so one call is enough whatever other code did before.
    #
    # @param state [Object] truthy to show, falsy to hide.
    # @return [Boolean] `true` when the state changed, `false` when it already was as asked.
    # @example
    #   ORVEN::Cursor.show(false)   # => true
    #   ORVEN::Cursor.show(false)   # => false
    #   ORVEN::Cursor.is_visible?   # => false
    #   ORVEN::Cursor.show(true)    # => true
    def self.show(state); end

    # Whether the cursor is showing.
    #
    # @return [Boolean] `false` also when the cursor is suppressed (touch or pen input) or Windows
    #   cannot tell.
    def self.is_visible?; end

    # Where the cursor is.
    #
    # @param mode [Integer] 1 for the screen, 2 relative to the viewport's top-left corner.
    # @return [Array(Integer, Integer), nil] [x, y]; `nil` when Windows cannot tell, or in mode 2 when
    #   the host has no viewport.
    # @raise [ArgumentError] "Wrong number of arguments! Expected 0..1 arguments."
    # @example
    #   ORVEN::Cursor.set_pos(0, 0, 2) # => true
    #   ORVEN::Cursor.get_pos(2)       # => [0, 0]
    #   viewport = ORVEN::Sketchup.get_viewport
    #   ORVEN::Cursor.get_pos == ORVEN::Window.client_to_screen(viewport, 0, 0) # => true
    def self.get_pos(mode = 1); end

    # Moves the cursor.
    #
    # Windows keeps the cursor on the screen and inside the clip rectangle: a point outside ends up on
    # the nearest edge inside.
    #
    # @param x [Integer] 32-bit.
    # @param y [Integer] 32-bit.
    # @param mode [Integer] 1 for the screen, 2 relative to the viewport's top-left corner; read first.
    # @return [Boolean] `false` also in mode 2 when the host has no viewport.
    # @raise [ArgumentError] "Wrong number of arguments! Expected 2..3 arguments."
    # @example
    #   ORVEN::Cursor.set_pos(100, 100)      # => true
    #   ORVEN::Cursor.get_pos                # => [100, 100]
    #   ORVEN::Cursor.set_pos(100, 100, 2)   # => true
    #   ORVEN::Cursor.is_viewport_target?    # => true
    def self.set_pos(x, y, mode = 1); end

    # The rectangle the cursor is kept in.
    #
    # Without a clip rectangle Windows answers the whole screen.
    #
    # @param mode [Integer] 1 for the screen, 2 edge by edge relative to the viewport's edges.
    # @return [Array(Integer, Integer, Integer, Integer), nil] [left, top, right, bottom]; `nil` when
    #   Windows cannot tell, or in mode 2 when the host has no viewport.
    # @raise [ArgumentError] "Wrong number of arguments! Expected 0..1 arguments."
    # @example
    #   ORVEN::Cursor.get_clip_rect == [0, 0, *ORVEN::Screen.virtual_resolution] # => true
    #   ORVEN::Cursor.clip_to_viewport                     # => true
    #   ORVEN::Cursor.get_clip_rect(2)                     # => [0, 0, 0, 0]
    #   ORVEN::Cursor.clear_clip                           # => true
    def self.get_clip_rect(mode = 1); end

    # Keeps the cursor inside a rectangle until {clear_clip}.
    #
    # The cursor is brought inside at once. The right and bottom edges lie outside: the cursor goes as
    # far as right - 1 and bottom - 1. Windows cuts the rectangle to the screen and refuses an inverted
    # one (right left of left, bottom above top), keeping the rectangle it had.
    #
    # @param left [Integer] 32-bit, like the other edges.
    # @param top [Integer]
    # @param right [Integer]
    # @param bottom [Integer]
    # @param mode [Integer] 1 for the screen, 2 edge by edge relative to the viewport's edges; read
    #   first.
    # @return [Boolean] `false` when Windows refuses the rectangle, and in mode 2 when the host has no
    #   viewport.
    # @raise [ArgumentError] "Wrong number of arguments! Expected 4..5 arguments."
    # @example
    #   ORVEN::Cursor.set_clip_rect(100, 150, 300, 200) # => true
    #   ORVEN::Cursor.set_pos(1000, 1000)               # => true
    #   ORVEN::Cursor.get_pos                           # => [299, 199]
    #   ORVEN::Cursor.set_clip_rect(300, 150, 100, 200) # => false
    #   ORVEN::Cursor.clear_clip                        # => true
    def self.set_clip_rect(left, top, right, bottom, mode = 1); end

    # Keeps the cursor inside the host's main window, frame included, until {clear_clip}.
    #
    # @return [Boolean] `false` when the host has no main window.
    # @example
    #   ORVEN::Cursor.clip_to_main_window  # => true
    #   ORVEN::Cursor.get_clip_rect == ORVEN::Window.get_rect(ORVEN::Sketchup.get_main_window) # => true
    #   ORVEN::Cursor.clear_clip           # => true
    def self.clip_to_main_window; end

    # Keeps the cursor inside the viewport's client area until {clear_clip}.
    #
    # @return [Boolean] `false` when the host has no viewport.
    def self.clip_to_viewport; end

    # Lets the cursor go anywhere on the screen again.
    #
    # @return [Boolean]
    def self.clear_clip; end

    # Whether the cursor is over the host's main window itself.
    #
    # Over its caption, its frame, or a part of its client area that no child window covers; **not**
    # over the viewport, a toolbar or another window inside it.
    #
    # @return [Boolean]
    # @example
    #   ORVEN::Cursor.set_pos(640, 5)          # over the main window's caption
    #   ORVEN::Cursor.is_main_window_target?   # => true
    #   ORVEN::Cursor.set_pos(10, 10, 2)       # over the viewport
    #   ORVEN::Cursor.is_main_window_target?   # => false
    def self.is_main_window_target?; end

    # Whether the cursor lies within the viewport's client area.
    #
    # All four edges count as inside, the right and bottom ones too. Only the position counts: the
    # answer is `true` also when another window (a dialog, a menu) covers the viewport there.
    #
    # @return [Boolean] `false` also when the host has no viewport.
    # @example
    #   ORVEN::Cursor.set_pos(0, 0, 2)       # => true
    #   ORVEN::Cursor.is_viewport_target?    # => true
    #   ORVEN::Cursor.set_pos(-1, 0, 2)      # => true
    #   ORVEN::Cursor.is_viewport_target?    # => false
    def self.is_viewport_target?; end
  end
end
