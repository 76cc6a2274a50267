# frozen_string_literal: true

# Translates an extension's English texts into the host's language. The
# translations come from HostStandIn.translations, which stands in for the
# strings file of the host's language folder.
class LanguageHandler
  def initialize(strings_file_name)
    @strings_file_name = HostStandIn::Check.string(strings_file_name, "strings file name").dup
    @strings = HostStandIn.translations
    # The hosts up to version 13 run Ruby 1.8, whose Hash finds a key by its value with `index`.
    @strings.define_singleton_method(:index) { |value| key(value) } if HostStandIn.major_version <= 13
  end

  # The translation of key, or key itself when there is none.
  def [](key)
    @strings.fetch(key, key)
  end
  alias GetString []

  def strings
    @strings.dup
  end
end
