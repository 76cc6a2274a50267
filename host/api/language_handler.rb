# frozen_string_literal: true

# Translates an extension's English texts into the host's language. The
# translations come from HostStandIn.translations, which stands in for the
# strings file of the host's language folder.
class LanguageHandler
  def initialize(strings_file_name)
    @strings_file_name = HostStandIn::Check.string(strings_file_name, "strings file name").dup
    @strings = HostStandIn.translations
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
