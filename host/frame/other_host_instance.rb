# Another running instance of the host, as a user gets by starting the host twice. On the simulation it
# is a logical process whose executable is the host's, with a main window of the host's class; on Windows
# it is a second interpreter process, started from a copy of the interpreter named as the host's
# executable, that boots the host and waits for orders on its standard input.
#
#   other = TestHost::OtherInstance.start(visible: true)
#   other.main                                   # its main window
#   other.send_user_message(target, id, bytes)   # a raw user message from its own memory, answered
#   other.close
require "test_host"
require "rbconfig"
require "open3"
require "tmpdir"
require "fileutils"

module TestHost
  class OtherInstance
    attr_reader :main, :pid

    def self.start(visible: true)
      TestHost.simulated? ? Simulated.new(visible) : Spawned.new(visible)
    end

    # On the simulation: a logical process; the messages go from a buffer of this process, which the
    # logical process shares.
    class Simulated < OtherInstance
      def initialize(visible)
        @pid = TestHost.add_process
        @main = TestHost.create_instance_window(@pid, visible)
      end

      def send_user_message(target, id, bytes)
        TestHost.send_raw_user_message(@main, target, id, bytes)
      end

      def close
        TestHost.end_process(@pid)
      end
    end

    # On Windows: a process of its own. Its orders are lines on its standard input; it answers each one on
    # its standard output and runs its message loop meanwhile. This process runs its own loop while it
    # waits for an answer, so that a message sent to one of its windows is delivered.
    class Spawned < OtherInstance
      CHILD = <<~'RUBY'.freeze
        require "test_host"
        TestHost.boot(version: 17)
        main = TestHost.windows[:main]
        TestHost.show_window(main, 0) if ARGV[0] == "hidden"
        $stdout.sync = true
        puts "main #{main} #{Process.pid}"
        loop do
          if IO.select([$stdin], nil, nil, 0)
            line = $stdin.gets or break
            order, target, id, hex = line.split
            break if order == "quit"
            bytes = [hex == "-" ? "" : hex].pack("H*")
            puts "sent #{TestHost.send_raw_user_message(main, Integer(target), Integer(id), bytes)}"
          else
            TestHost.pump(10)
          end
        end
      RUBY

      def initialize(visible)
        @directory = Dir.mktmpdir("other_host")
        executable = File.join(@directory, "SketchUp.exe")
        FileUtils.cp(RbConfig.ruby, executable)
        includes = $LOAD_PATH.reject { |dir| dir.start_with?(RbConfig::CONFIG["rubylibprefix"]) }
        command = [executable, *includes.flat_map { |dir| ["-I", dir] }]
        command << "--disable-gems" unless defined?(Gem::Specification)
        # The copy finds the interpreter's library, and through it the standard library, on the PATH.
        environment = { "PATH" => "#{RbConfig::CONFIG['bindir']};#{ENV['PATH']}" }
        @input, @output, @thread = Open3.popen2(environment, *command, "-e", CHILD, visible ? "shown" : "hidden")
        @pid = @thread.pid
        reply = answer("main")
        @main = Integer(reply.split[1])
      end

      def send_user_message(target, id, bytes)
        hex = bytes.unpack1("H*")
        @input.puts "send #{target} #{id} #{hex.empty? ? '-' : hex}"
        Integer(answer("sent").split[1])
      end

      def close
        @input.puts "quit"
        @input.close
        until @thread.join(0.01)
          TestHost.pump(10)
        end
        @output.close
        FileUtils.rm_rf(@directory)
      end

      private

      # The child's next line, which must begin with `word`; this process's loop runs until it comes.
      def answer(word, limit = 60_000)
        waited = 0
        until IO.select([@output], nil, nil, 0)
          raise "the other host instance did not answer" if waited >= limit || !@thread.alive?
          TestHost.pump(10)
          waited += 10
        end
        line = @output.gets
        raise "the other host instance answered #{line.inspect}" unless line&.start_with?(word)
        line
      end
    end
  end
end
