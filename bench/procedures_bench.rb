# The viewport procedure side by side with what it cannot do without. Not a test: it prints times and
# ratios.
#
#   ruby -I build/ruby bench/procedures_bench.rb
#
# 1. One mouse move over the viewport delivered to one Ruby observer, against the floor: the same Ruby
#    method called from C with the same arguments; and the same move handed to the viewport's procedure
#    (CallWindowProcW) without the platform's message dispatch (SendMessageW), against the same floor.
# 2. A mouse move that no observer wants (the viewport is listened to for clicks only), against the host's
#    own procedure alone (nobody listens: the viewport is not subclassed).
require_relative "bench_helper"
require "test_host"
TestHost.boot(version: 17)
require "orvenlib27_win64"

module ProceduresBench
  WM_MOUSEMOVE = 0x0200
  LPARAM = (40 << 16) | 30
  EVENTS = 100 # per timed call: the loops run in C, so a call times EVENTS events

  # It keeps the move from the host, so that the delivery alone is timed.
  class MoveObserver
    def swp_on_mouse_move(_x, _y)
      1
    end
  end

  class ClickObserver
    def swp_on_lbutton_down(_x, _y)
      nil
    end
  end

  module_function

  OBSERVERS = [MoveObserver.new, ClickObserver.new].freeze

  # Only `observer` (or nobody) listens.
  def listen_with(observer)
    (OBSERVERS - [observer]).each { |o| ORVEN::Sketchup.remove_observer(o) }
    return unless observer && ORVEN::Sketchup.add_observer(observer)

    moves # the first move after the viewport is subclassed is an enter
  end

  def moves
    TestHost.send_repeatedly(TestHost.windows[:viewport], WM_MOUSEMOVE, 0, LPARAM, EVENTS)
  end

  def moves_handed_to_the_procedure
    TestHost.call_procedure_repeatedly(TestHost.windows[:viewport], WM_MOUSEMOVE, 0, LPARAM, EVENTS)
  end

  # `event` (a mouse move to one observer, as `name`) against the same Ruby method called from C.
  def against_the_floor(name, event)
    observer = OBSERVERS.first
    Bench.compare(
      { name => event,
        "same method called from C (floor)" =>
          -> { TestHost.call_repeatedly(observer, :swp_on_mouse_move, EVENTS, 30, 40) } },
      setup: { name => -> { listen_with(observer) } }
    )
  end

  def run
    click_observer = OBSERVERS.last
    delivered = against_the_floor("mouse move to one observer", -> { moves })
    handed = against_the_floor("the move handed to the procedure", -> { moves_handed_to_the_procedure })
    unwanted = Bench.compare(
      { "mouse move no observer wants" => -> { moves }, "host's procedure alone" => -> { moves } },
      setup: { "mouse move no observer wants" => -> { listen_with(click_observer) },
               "host's procedure alone" => -> { listen_with(nil) } }
    )
    listen_with(nil)
    [["one viewport mouse move, #{EVENTS} per call", delivered],
     ["one viewport mouse move without SendMessageW, #{EVENTS} per call", handed],
     ["a mouse move nobody wants, #{EVENTS} per call", unwanted]].each { |title, r| Bench.report(title, r) }
    [Bench.summary_row("viewport mouse move to one observer vs the method called from C", delivered,
                       "same method called from C (floor)", goal: 2.0),
     Bench.summary_row("the same move handed to the viewport's procedure (no SendMessageW) vs the method " \
                       "called from C", handed, "same method called from C (floor)"),
     Bench.summary_row("viewport mouse move nobody wants vs the host's procedure alone", unwanted,
                       "host's procedure alone")]
  end
end

ProceduresBench.run if $PROGRAM_NAME == __FILE__
