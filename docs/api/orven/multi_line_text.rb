# frozen_string_literal: true

module ORVEN
  # A log of lines shown in a screen text note of the active model.
  #
  # The log keeps the last lines written to it (20 unless told otherwise, up to 1,000), numbered by
  # default, below an optional introduction between two rules of 50 hyphens. Every change rewrites
  # the whole note, so the note always shows exactly what the log holds:
  #
  #     --------------------------------------------------
  #
  #     Intro
  #
  #     --------------------------------------------------
  #
  #     [002]   second line
  #     [003]   third line
  #
  # Each line ends with a line feed. A line's number counts the lines since the log was made or last
  # cleared, so it goes on growing when old lines fall off the top.
  #
  # The note is made on the first change, not by {#initialize}; if the user or a script erases it, the
  # next change makes a new one. The log's position is kept as a fraction of the view's size, so the
  # note stays in the same place relative to the window when the view is resized.
  #
  # Text may come in any encoding that converts to UTF-8; text that cannot be converted raises before
  # anything changes.
  #
  # A log that is let go of leaves its note in the model as an ordinary text: call {#remove} first to
  # erase it. A frozen log raises `FrozenError` on every change. An instance made with `allocate`
  # raises `TypeError` "Uninitialized ORVEN::MultiLineText object!" from every method until
  # {#initialize} has run.
  #
  # @example A numbered log
  #   log = ORVEN::MultiLineText.new(100, 50)
  #   log.set_intro("Export")
  #   log.puts("3 faces")
  #   log.puts("2 edges")
  #   log.get_entity.text # => "--------------------------------------------------\n\nExport\n\n--------------------------------------------------\n\n[001]   3 faces\n[002]   2 edges\n"
  class MultiLineText
    # Makes an empty log whose note will appear at a point of the view.
    #
    # The position is given in pixels from the view's top-left corner and kept as a fraction of the
    # view's current size (a view that reports less than one pixel counts as 800 by 600). The log
    # starts with a limit of 20 lines, line numbers shown and no introduction; no note is made yet.
    #
    # @param x [#to_f] pixels from the left edge of the view, read through `to_f`
    # @param y [#to_f] pixels from the top edge, read through `to_f`
    # @raise [NoMethodError] for a coordinate without `to_f`
    # @example
    #   log = ORVEN::MultiLineText.new(100, 50)
    #   log.get_entity   # => nil
    #   log.get_position # => [100, 50]
    def initialize(x, y); end

    # @return [Integer] how many lines the log keeps, 1 to 1,000
    # @example
    #   ORVEN::MultiLineText.new(0, 0).get_limit # => 20
    def get_limit; end

    # Sets how many lines the log keeps.
    #
    # The limit is kept within 1 to 1,000: 0 gives 1, more than 1,000 gives 1,000. When the log holds
    # more lines than the new limit, the oldest go; the note is rewritten (and made if there is none).
    #
    # @param limit [Integer] read as an unsigned 32-bit Integer (a negative Integer wraps to a large one,
    #   so it gives 1,000)
    # @return [nil]
    # @raise [TypeError] for a limit that is not a number
    # @example The oldest lines go
    #   log = ORVEN::MultiLineText.new(0, 0)
    #   %w[a b c].each { |line| log.puts(line) }
    #   log.set_limit(2)
    #   log.get_entity.text # => "[002]   b\n[003]   c\n"
    #   log.set_limit(0)
    #   log.get_limit       # => 1
    def set_limit(limit); end

    # @return [String] the introduction shown above the lines, "" when there is none
    def get_intro; end

    # Sets the introduction shown between two rules above the lines.
    #
    # An empty String removes it (and the rules). The note is rewritten.
    #
    # @param text [String] a String or anything with `to_str`, in any encoding that converts to UTF-8
    # @return [nil]
    # @raise [TypeError] for a value that is not a String
    # @raise [ArgumentError, EncodingError] for text that cannot become UTF-8; the log is unchanged
    # @example
    #   log = ORVEN::MultiLineText.new(0, 0)
    #   log.set_intro("Log")
    #   log.get_intro # => "Log"
    #   log.get_entity.text.lines.first(3) # => ["--------------------------------------------------\n", "\n", "Log\n"]
    def set_intro(text); end

    # @return [Boolean] whether the lines are shown with their numbers
    def line_numbers_visible?; end

    # Shows or hides the line numbers ("[001]   " before each line).
    #
    # The numbers are kept either way: showing them again shows the same numbers. The note is
    # rewritten.
    #
    # @param flag [Object] read by truth
    # @return [nil]
    # @example
    #   log = ORVEN::MultiLineText.new(0, 0)
    #   log.puts("a")
    #   log.show_line_numbers(false)
    #   log.get_entity.text # => "a\n"
    def show_line_numbers(flag); end

    # Appends text to the last line.
    #
    # On an empty log it starts the first line. Nothing is split at line feeds inside the text.
    #
    # @param text [String] a String or anything with `to_str`, in any encoding that converts to UTF-8
    # @return [nil]
    # @raise [TypeError] for a value that is not a String (an Integer too: convert it yourself)
    # @raise [ArgumentError, EncodingError] for text that cannot become UTF-8; the log is unchanged
    # @example
    #   log = ORVEN::MultiLineText.new(0, 0)
    #   log.print("Saving")
    #   log.print("...")
    #   log.puts("done")
    #   log.get_entity.text # => "[001]   Saving...\n[002]   done\n"
    #   log.print(1)        # => raises TypeError
    def print(text); end

    # Adds a line.
    #
    # When the log then holds more lines than its limit, the oldest goes.
    #
    # @param text [String] a String or anything with `to_str`, in any encoding that converts to UTF-8
    # @return [nil]
    # @raise [TypeError] for a value that is not a String
    # @raise [ArgumentError, EncodingError] for text that cannot become UTF-8; the log is unchanged
    # @example
    #   log = ORVEN::MultiLineText.new(0, 0)
    #   log.puts("Ünïcode".encode("ISO-8859-1"))
    #   log.get_entity.text # => "[001]   Ünïcode\n"
    def puts(text); end

    # Empties the log and starts its numbering again at 1.
    #
    # The introduction stays, and so does the note (showing only the introduction).
    #
    # @return [nil]
    # @example
    #   log = ORVEN::MultiLineText.new(0, 0)
    #   log.puts("a")
    #   log.clear
    #   log.puts("b")
    #   log.get_entity.text # => "[001]   b\n"
    def clear; end

    # Erases the note from the model and empties the log.
    #
    # The next change makes a new note. Call this before letting go of a log whose note should not
    # stay in the model.
    #
    # @return [nil]
    # @example
    #   log = ORVEN::MultiLineText.new(0, 0)
    #   log.puts("a")
    #   note = log.get_entity
    #   log.remove
    #   note.valid?    # => false
    #   log.get_entity # => nil
    #   log.count      # => 0
    def remove; end

    # The text note that shows the log.
    #
    # @return [Sketchup::Text, nil] the note, or nil before the first change and after the note was
    #   erased (by {#remove}, the user or a script)
    # @example
    #   log = ORVEN::MultiLineText.new(0, 0)
    #   log.puts("a")
    #   log.get_entity      # => Sketchup::Text
    #   log.get_entity.erase!
    #   log.get_entity      # => nil
    def get_entity; end

    # Shows the log in a text of your own.
    #
    # The text is rewritten at once with the log's contents and kept from then on.
    #
    # @param text [Sketchup::Text]
    # @return [nil]
    # @raise [TypeError] "Expected a Sketchup::Text object!" for anything else
    # @example
    #   log = ORVEN::MultiLineText.new(0, 0)
    #   label = Sketchup.active_model.add_note("", 0.1, 0.1)
    #   log.set_entity(label)
    #   log.puts("a")
    #   label.text          # => "[001]   a\n"
    #   log.set_entity("a") # => raises TypeError: Expected a Sketchup::Text object!
    def set_entity(text); end

    # The number of the last line: how many lines were started since the log was made or last
    # cleared.
    #
    # It is not the number of lines shown: lines that fell off the top still count.
    #
    # @return [Integer]
    # @example
    #   log = ORVEN::MultiLineText.new(0, 0)
    #   log.set_limit(2)
    #   %w[a b c].each { |line| log.puts(line) }
    #   log.count # => 3
    def count; end

    # Where the note is, in pixels of the view as it is now.
    #
    # The stored fractions of the view's size are multiplied by its current size and truncated.
    #
    # @return [Array(Integer, Integer)] [x, y] from the view's top-left corner
    # @raise [FloatDomainError] when the stored position is not finite
    # @example
    #   ORVEN::MultiLineText.new(100, 50).get_position # => [100, 50]
    def get_position; end

    # Moves the note to a point of the view.
    #
    # The position is stored as a fraction of the view's size. A note that exists and has no leader
    # is moved there at once (the host moves a note by grouping it, moving the group onto the pick ray
    # through the pixel and exploding the group again; an open group or component being edited is
    # closed first). A note with a leader keeps its place; the new position applies to the next note
    # the log makes.
    #
    # @param x [#to_f] pixels from the left edge of the view, read through `to_f`
    # @param y [#to_f] pixels from the top edge, read through `to_f`
    # @return [nil]
    # @example
    #   log = ORVEN::MultiLineText.new(100, 50)
    #   log.puts("a")
    #   log.set_position(200, 300)
    #   log.get_position # => [200, 300]
    def set_position(x, y); end

    private

    # Makes `dup` and `clone` give a log of its own.
    #
    # The copy has copies of the original's lines, introduction, limit, numbering and position, and no
    # note until its first change, when it makes one of its own; the two logs never change each other.
    #
    # @param source [MultiLineText] the log copied
    # @return [MultiLineText] the copy
    # @example
    #   log = ORVEN::MultiLineText.new(0, 0)
    #   log.puts("a")
    #   copy = log.dup
    #   copy.get_entity # => nil
    #   copy.print("b")
    #   copy.get_entity.text # => "[001]   ab\n"
    #   log.get_entity.text  # => "[001]   a\n"
    def initialize_copy(source); end
  end
end
