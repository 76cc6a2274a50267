require_relative "test_helper"
OrvenTest.boot(version: 17)

# threaded_messagebox: the box runs on a thread of its own while the host goes on, and the button the
# user presses reaches the block in a Ruby thread.
class SketchupMessageBoxTest < Minitest::Test
  include OrvenTest
  S = ORVEN::Sketchup
  IDOK = 1
  IDCANCEL = 2
  IDNO = 7

  # The box's thread and the block's Ruby thread are real threads: wait in real time, with the host's
  # loop running, until the block answers (or fail after the bound).
  def wait_for(limit = 10)
    deadline = Time.now + limit
    until (value = yield)
      flunk "not within #{limit} s" if Time.now > deadline
      TestHost.pump(10)
      sleep 0.005
    end
    value
  end

  # Finds the box with `title` as a user sees it, checks its text and presses a button.
  def answer(title, text, button)
    box = wait_for { TestHost.find_message_box(title) }
    assert_equal text, wait_for { TestHost.message_box_text(box) }
    assert TestHost.press_button(box, button), "the box has button #{button}"
  end

  def test_the_block_gets_the_button_in_a_ruby_thread
    got = Queue.new
    main_thread = Thread.current
    handle = S.threaded_messagebox("Orven box", "Save the model?") { |id| got << [id, Thread.current != main_thread] }
    assert_kind_of Integer, handle
    assert_empty got, "the method returns at once"
    answer("Orven box", "Save the model?", IDOK)
    assert_equal [IDOK, true], wait_for { got.empty? ? nil : got.pop }
  end

  # A plug-in's GC.compact while a box is up moves every object that can move, the block included.
  def test_a_heap_compaction_while_the_box_is_up
    got = Queue.new
    S.threaded_messagebox("Orven compacted", "Compacted?") { |id| got << id }
    box = wait_for { TestHost.find_message_box("Orven compacted") }
    compact_heap
    assert TestHost.press_button(box, IDOK)
    assert_equal IDOK, wait_for { got.empty? ? nil : got.pop }
  end

  def test_style_and_owner
    got = Queue.new
    S.threaded_messagebox("Orven question", "Go on?", 4, nil) { |id| got << id } # MB_YESNO
    box = wait_for { TestHost.find_message_box("Orven question") }
    refute TestHost.press_button(box, IDOK), "a Yes/No box has no OK button"
    assert TestHost.press_button(box, IDNO)
    assert_equal IDNO, wait_for { got.empty? ? nil : got.pop }
    S.threaded_messagebox("Orven owned", "Owned", 1, TestHost.windows[:main]) { |id| got << id }
    answer("Orven owned", "Owned", IDCANCEL)
    assert_equal IDCANCEL, wait_for { got.empty? ? nil : got.pop }
  end

  def test_a_block_that_raises_is_reported
    out = capture_io do
      done = Queue.new
      S.threaded_messagebox("Orven failing", "x") do |_|
        done << Thread.current
        raise "block failed"
      end
      answer("Orven failing", "x", IDOK)
      block_thread = wait_for { done.empty? ? nil : done.pop }
      assert block_thread.join(10), "the block's thread ends: its exception does not escape"
    end.first
    assert_includes out, "block failed"
  end

  def test_argument_errors
    e = assert_raises(ArgumentError) { S.threaded_messagebox("a", "b") }
    assert_equal "Expected a block, a messagebox procedure, in addition to all the parameters!", e.message
    e = assert_raises(ArgumentError) { S.threaded_messagebox("a", "b", 0, nil, 1) { nil } }
    assert_equal "Wrong number of arguments! Expected 2..4 arguments.", e.message
    assert_raises(ArgumentError) { S.threaded_messagebox("a") { nil } }
    assert_raises(TypeError) { S.threaded_messagebox(1, "b") { nil } }
    e = assert_raises(TypeError) { S.threaded_messagebox("a", "b", 0, 2**40) { nil } }
    assert_equal "Given handle does not reference a valid window!", e.message
  end
end
