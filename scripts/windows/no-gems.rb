# Loaded into the Wine Ruby, which runs with --disable-gems: minitest's plugin loader asks RubyGems for
# plugin files, and there are none to find.
module Gem
  def self.find_files(*)
    []
  end
end
