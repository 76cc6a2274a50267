require_relative "test_helper"
OrvenTest.boot(version: 17)
require "timeout"

# Plug-ins call the library from Ruby threads. A call that needs the host's user-interface thread (which
# owns the host's windows) waits for that thread's message loop without holding the interpreter's lock, so
# the host goes on running Ruby and its loop, and the call returns once the loop has run.
class SketchupThreadsTest < Minitest::Test
  S = ORVEN::Sketchup
  W = ORVEN::Window
  K = ORVEN::Keyboard
  WM_USER = 0x0400
  VK_F24 = 0x87
  KEYEVENTF_KEYUP = 2
  WS_CHILD = 0x40000000

  def main
    TestHost.windows[:main]
  end

  def now
    Process.clock_gettime(Process::CLOCK_MONOTONIC)
  end

  # Runs the host's loop and Ruby on this thread until the thread has finished; its value.
  def finish(thread, limit = 10)
    deadline = now + limit
    until thread.join(0.005)
      flunk "the thread did not finish within #{limit} s" if now > deadline
      TestHost.pump(10)
    end
    thread.value
  end

  # Until the thread waits (without the interpreter's lock, so Ruby counts it as sleeping).
  def wait_until_waiting(thread)
    deadline = now + 5
    Thread.pass until thread.status == "sleep" || now > deadline
    assert_equal "sleep", thread.status
  end

  def test_a_thread_reads_captions_and_searches_while_the_host_runs
    caption = S.get_caption
    child = TestHost.create_window("Threads child", WS_CHILD, 0, main)
    thread = Thread.new do
      [W.get_caption(main), S.get_caption, W.find_window_by_caption(caption), S.find_window_by_caption(caption),
       W.find_child_window_by_caption(main, "Threads child"), S.find_child_window_by_caption(main, "Threads child")]
    end
    assert_equal [caption, caption, main, main, child, child], finish(thread)
  ensure
    TestHost.destroy_window(child)
  end

  def test_a_thread_shows_and_hides_bars
    top = TestHost.windows[:containers][0]
    left, top_edge, right, bottom = W.get_rect(top)
    TestHost.add_scene_tab("Scene 1")
    hide = Thread.new { [S.show_scenes_bar(false), S.show_toolbar_container(1, false), S.show_status_bar(false)] }
    assert_equal [true, true, true], finish(hide)
    assert_equal [false, false, false], [S.is_scenes_bar_visible?, W.is_visible?(top), S.is_status_bar_visible?]
    show = Thread.new { [S.show_scenes_bar(true), S.show_toolbar_container(1, true), S.show_status_bar(true)] }
    assert_equal [true, true, true], finish(show)
    assert_equal [true, true, true], [S.is_scenes_bar_visible?, W.is_visible?(top), S.is_status_bar_visible?]
  ensure
    TestHost.remove_scene_tab(0)
    x, y = W.screen_to_client(main, left, top_edge)
    W.set_rect(top, x, y, x + right - left, y + bottom - top_edge, false)
  end

  # The key input waits for the library's low-level keyboard hook, which runs on the host's thread.
  def test_the_main_thread_runs_on_while_a_thread_waits_for_the_host
    thread = Thread.new do
      [W.get_caption(main), K.send_keyboard_input(VK_F24, 0, 0, 0), K.send_keyboard_input(VK_F24, 0, KEYEVENTF_KEYUP, 0)]
    end
    started = now
    assert_nil thread.join(0.3), "the host's loop has not run yet"
    assert_operator now - started, :<, 2, "join returns on time"
    assert_equal 55, (1..10).sum, "the main thread runs Ruby meanwhile"
    GC.compact if GC.respond_to?(:compact)
    assert_equal [S.get_caption, 1, 1], finish(thread)
  end

  def test_a_waiting_thread_can_be_killed_and_raised_in
    killed = Thread.new { S.is_scenes_bar_filled? }
    wait_until_waiting(killed)
    killed.kill
    assert killed.join(2), "a killed thread ends while the host's loop stands still"
    raised = Thread.new { W.get_caption(main) }
    raised.report_on_exception = false
    wait_until_waiting(raised)
    raised.raise(ArgumentError, "stop waiting")
    error = assert_raises(ArgumentError) { raised.join(2) }
    assert_equal "stop waiting", error.message
    TestHost.pump(10) # the calls left behind are answered and dropped
    assert_equal S.get_caption, finish(Thread.new { W.get_caption(main) })
  end

  def test_a_window_that_does_not_answer
    window = TestHost.unresponsive_window("Not answering")
    thread = Thread.new { W.send_message(window, WM_USER, 0, 0) }
    assert_nil thread.join(0.3), "send_message waits for the answer"
    assert_raises(Timeout::Error) { Timeout.timeout(0.3) { W.send_message(window, WM_USER, 0, 0) } }
    TestHost.pump(5100) # 5 s of the host's clock: the window's thread has not read its messages since
    started = now
    refute W.close(window)
    refute W.refresh(window)
    refute S.send_user_message(window, 1, "hello")
    assert_operator now - started, :<, 3, "a hung window is not waited for"
    assert W.is_valid?(window)
  ensure
    TestHost.release_unresponsive_window(window)
    assert_equal 0, thread.value, "answered once the window's thread read its messages again"
  end
end
