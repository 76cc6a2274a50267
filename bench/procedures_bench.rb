# Side-by-side timing of the viewport procedure. Not a test: it prints microseconds per event and ratios.
#
#   ruby -I build/ruby bench/procedures_bench.rb [events per measurement, default 200000]
#
# 1. One mouse move over the viewport delivered to one Ruby observer, against the floor: the same Ruby
#    method called from C with the same arguments.
# 2. A mouse move that no observer wants (the viewport is listened to for clicks only), against the host's
#    own procedure alone (nobody listens: the viewport is not subclassed).
require "test_host"
TestHost.boot(version: 17)
require "orvenlib27_win64"

COUNT = (ARGV[0] || 200_000).to_i
WM_MOUSEMOVE = 0x0200
VIEWPORT = TestHost.windows[:viewport]
LPARAM = (40 << 16) | 30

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

def microseconds_per_event
  best = Float::INFINITY
  3.times do
    t = Process.clock_gettime(Process::CLOCK_MONOTONIC)
    yield
    best = [best, Process.clock_gettime(Process::CLOCK_MONOTONIC) - t].min
  end
  best * 1e6 / COUNT
end

def moves
  TestHost.send_repeatedly(VIEWPORT, WM_MOUSEMOVE, 0, LPARAM, COUNT)
end

host_alone = microseconds_per_event { moves }

observer = MoveObserver.new
ORVEN::Sketchup.add_observer(observer)
moves # the first move after attach is an enter
delivered = microseconds_per_event { moves }
floor = microseconds_per_event { TestHost.call_repeatedly(observer, :swp_on_mouse_move, COUNT, 30, 40) }
ORVEN::Sketchup.remove_observer(observer)

ORVEN::Sketchup.add_observer(ClickObserver.new)
unwanted = microseconds_per_event { moves }

puts format("%-52s %8.3f us", "mouse move to one observer", delivered)
puts format("%-52s %8.3f us", "same method called from C (floor)", floor)
puts format("%-52s %8.2f", "  ratio", delivered / floor)
puts format("%-52s %8.3f us", "mouse move no observer wants", unwanted)
puts format("%-52s %8.3f us", "host's procedure alone", host_alone)
puts format("%-52s %8.2f", "  ratio", unwanted / host_alone)
