# frozen_string_literal: true

# Lays out the extension as the host installs it: the files of extension/ (the root file orven.rb and the
# loader in orven/), the release's version in orven/VERSION, and each binary in the folder that says what
# it was built for (see extension/orven/loader.rb). The destination is made anew.
#
#   ruby package/layout.rb <destination> <folder>=<binary>...
#   ruby package/layout.rb dist/orven ruby27=build-win27/ruby/orvenlib27_win64.so ruby31=...
require "fileutils"

BINARY_NAME = "orvenlib27_win64.so"
FOLDER = /\Aruby\d\d+(-[\w.-]+)?\z/.freeze

destination, *binaries = ARGV
abort "usage: ruby #{$PROGRAM_NAME} <destination> <folder>=<binary>..." if destination.nil? || binaries.empty?

source = File.join(__dir__, "extension")
FileUtils.rm_rf(destination)
FileUtils.mkdir_p(destination)
FileUtils.cp_r(File.join(source, "."), destination)
FileUtils.cp(File.join(__dir__, "..", "VERSION"), File.join(destination, "orven", "VERSION"))
binaries.each do |entry|
  folder, binary = entry.split("=", 2)
  abort "#{entry}: expected <folder>=<binary>, the folder like ruby31" unless folder =~ FOLDER && binary
  abort "#{binary}: no such binary" unless File.file?(binary)
  FileUtils.mkdir_p(File.join(destination, "orven", folder))
  FileUtils.cp(binary, File.join(destination, "orven", folder, BINARY_NAME))
end
