# frozen_string_literal: true

# Loads the ORVEN binary built for the running Ruby. Beside this file, one folder per binary says what it
# was built for: ruby27/ and ruby31/ hold the binaries for 64-bit Windows, the host's platform, and a
# binary for any other platform adds the platform's name (ruby31-x86_64-linux-gnu/). Each holds
# orvenlib27_win64.so, the name under which the binary's initialiser is found.
#
# Written for every Ruby a host may run (2.0 and later), so that an older one hears what is missing. It
# defines nothing of its own, and once ORVEN is loaded (ORVEN::VERSION is there) it does nothing.
unless defined?(ORVEN::VERSION)
  orven_binary_name = "orvenlib27_win64.so"
  orven_windows = /\Ax64-(mingw32|mswin64)/
  orven_running = RUBY_VERSION[/\A\d+\.\d+/]
  orven_folder = "ruby#{orven_running.delete('.')}"
  orven_folder += "-#{RUBY_PLATFORM}" unless RUBY_PLATFORM =~ orven_windows
  orven_binary = File.join(__dir__, orven_folder, orven_binary_name)

  if File.file?(orven_binary)
    require orven_binary
  else
    orven_held = Dir.entries(__dir__).sort.map do |entry|
      next unless entry =~ /\Aruby(\d)(\d+)(?:-(.+))?\z/ && File.file?(File.join(__dir__, entry, orven_binary_name))

      "Ruby #{$1}.#{$2} (#{$3 || '64-bit Windows'})"
    end.compact
    orven_platform = RUBY_PLATFORM =~ orven_windows ? "64-bit Windows, #{RUBY_PLATFORM}" : RUBY_PLATFORM
    raise LoadError, "ORVEN has no binary for Ruby #{RUBY_VERSION} (#{orven_platform}): the package in " \
                     "#{__dir__} holds #{orven_held.empty? ? 'no binary' : orven_held.join(', ')}; " \
                     "the binary for this Ruby would be #{orven_folder}/#{orven_binary_name}"
  end
end
