# The child process of the hostile sweep: boots the host and loads the library once, then runs the
# commands the parent writes on its standard input, one line each:
#
#   <share> <first index> <indices to skip> <modes to leave out> <method>
#
# (lists comma-separated, "-" when empty). A method is "Module.name" or "Class#name". Where the interpreter can fork, each command runs in a
# fork of this process, so every method gets a process of its own without paying for a boot; elsewhere
# (Windows) it runs here, and a crash ends this process, which the parent then starts again. Every call
# is reported on standard output before it is made, so the parent can name the call that crashed or hung.
$stdout.sync = true
require "test_host"
TestHost.boot(version: 17)
require "orvenlib27_win64"
require_relative "plan"

mark = Sweep::Plan::MARK
run = lambda do |share, first, skip, dropped, name|
  Sweep::Plan.new(name, share).run(first, skip, dropped)
  puts "#{mark} finished"
end

puts "#{mark} ready"
while (line = $stdin.gets)
  share, first, skip, dropped, name = line.split
  list = ->(text) { text == "-" ? [] : text.split(",") }
  args = [Integer(share), Integer(first), list.call(skip).map { |i| Integer(i) }, list.call(dropped), name]
  if Process.respond_to?(:fork)
    pid = fork { run.call(*args) }
    puts "#{mark} pid #{pid}"
    _, status = Process.wait2(pid)
    puts "#{mark} ended #{status.signaled? ? "signal #{Signal.signame(status.termsig)}" : status.exitstatus}"
  else
    puts "#{mark} pid #{Process.pid}"
    run.call(*args)
    puts "#{mark} ended 0"
  end
end
