# frozen_string_literal: true

module ORVEN
  # The Windows registry: values read, written and deleted, keys and values listed, by one path syntax.
  #
  # **A path is relative to the host's own settings key unless you say otherwise.** Without a last
  # argument, or with a truthy one, `"MyPlugin/Count"` means the value Count of the key MyPlugin below
  # the host's key, whose place depends on the host's version (see the note). With `false` (or `nil`)
  # as the last argument the path is absolute and starts with a root key name:
  # `"HKEY_CURRENT_USER/Software/Vendor/Count"`.
  #
  # Paths:
  #
  # - names are separated by a backslash or a slash, as you like; one separator at the end is ignored;
  #   a path that starts with a separator, holds two in a row or is empty is no path: the function
  #   answers `nil` and touches nothing;
  # - the root key names are HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS,
  #   HKEY_CURRENT_CONFIG, HKEY_PERFORMANCE_DATA, HKEY_PERFORMANCE_TEXT, HKEY_PERFORMANCE_NLSTEXT,
  #   HKEY_DYN_DATA and HKEY_CURRENT_USER_LOCAL_SETTINGS, in any case; the names below them compare as
  #   Windows compares them, without regard to case;
  # - for {read}, {write} and {delete} the last name is a *value* of the key before it; a path of the
  #   root alone with a separator (`"HKEY_CURRENT_USER/"`) names the root's default value;
  # - for {get_keys} and {get_values} the whole path is a *key*.
  #
  # **What Ruby values become, and what they come back as:**
  #
  # | written | stored as | {read} gives | {get_values} gives |
  # |---|---|---|---|
  # | Integer from -2**31 to 2**32 - 1 | REG_DWORD, its low 32 bits | the unsigned value: -1 reads 4294967295 | the signed value: -1 |
  # | any other Integer | REG_QWORD | the signed 64-bit value | the same |
  # | String (or an object with to_str) | REG_SZ, with its terminator | the String; "" reads nil | the same |
  # | nil | REG_NONE, without data | nil | no entry |
  # | Float, true, false, Symbol, ... | (raises TypeError) | | |
  #
  # Values other programs stored: REG_EXPAND_SZ comes back with its environment variables expanded;
  # REG_BINARY, REG_MULTI_SZ and REG_LINK come back as their bytes read as UTF-16 text (the NULs
  # between the strings of a REG_MULTI_SZ stay in the String); other types read `nil` and are not
  # listed by {get_values}.
  #
  # Registry failures are answered, never raised: `nil` for a path that is no path or a key that cannot
  # be opened, `false` for a value that cannot be written or deleted, an empty Array or Hash for a key
  # that does not exist. Every key the module opens is closed before it returns.
  #
  # @note Host versions: the host's settings key, below HKEY_CURRENT_USER, is
  #   `Software\SketchUp\SketchUp 20NN` for host versions NN = 13 and later (SketchUp 2017:
  #   `Software\SketchUp\SketchUp 2017`), `Software\Google\SketchUpN` for N = 6 to 8 and
  #   `Software\Google\Google SketchUp5` for 5.
  #
  # @example Integers: read answers a REG_DWORD unsigned, get_values signed
  #   ORVEN::Registry.write("OrvenExample\\Count", -1)  # => true
  #   ORVEN::Registry.read("OrvenExample\\Count")       # => 4294967295
  #   ORVEN::Registry.get_values("OrvenExample")        # => {"Count"=>-1}
  #   ORVEN::Registry.write("OrvenExample\\Big", 2**40) # => true
  #   ORVEN::Registry.read("OrvenExample\\Big")         # => 1099511627776
  #   ORVEN::Registry.delete("OrvenExample")            # => true
  # @example The host's key moves with its version
  #   # host version 8
  #   ORVEN::Registry.write("OrvenExample\\Name", "Quokka") # => true
  #   ORVEN::Registry.read("HKEY_CURRENT_USER/Software/Google/SketchUp8/OrvenExample/Name", false) # => "Quokka"
  #   ORVEN::Registry.delete("OrvenExample")                # => true
  module Registry
    # Reads a value.
    #
    # The last name of the path is the value; when the key has no value of that name but a subkey of
    # that name, the subkey's default value is read instead, as a String. See the module's table for
    # what each type reads as: **a REG_DWORD reads unsigned**, unlike in {get_values}.
    #
    # @param path [String] the key's path and the value's name.
    # @param relative [Object] truthy (the default) for a path below the host's settings key, `false` or
    #   `nil` for an absolute path.
    # @return [String, Integer, nil] the value; `nil` for a path that is no path, a key or value that
    #   does not exist, an empty text, REG_NONE and the types without a Ruby value.
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..2 arguments."
    # @raise [TypeError] for a path that is no String.
    # @example
    #   ORVEN::Registry.write("OrvenExample\\Name", "Quokka")      # => true
    #   ORVEN::Registry.read("OrvenExample/Name")                  # => "Quokka"
    #   ORVEN::Registry.read("HKEY_CURRENT_USER\\Software\\SketchUp\\SketchUp 2017\\OrvenExample\\Name", false) # => "Quokka"
    #   ORVEN::Registry.read("OrvenExample\\Missing")              # => nil
    #   ORVEN::Registry.read("\\OrvenExample\\Name")               # => nil
    #   ORVEN::Registry.delete("OrvenExample")                     # => true
    def self.read(path, relative = true); end

    # Another name for {read}.
    #
    # @param path [String] the key's path and the value's name.
    # @param relative [Object] truthy (the default) for a path below the host's settings key, `false` or
    #   `nil` for an absolute path.
    # @return [String, Integer, nil] as {read}.
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..2 arguments."
    # @raise [TypeError] for a path that is no String.
    def self.get(path, relative = true); end

    # Writes a value, creating its key and any missing parent keys.
    #
    # The Ruby value decides the registry type; see the module's table. **Only Integers, Strings and
    # `nil` can be written**: a Float, `true`, `false` or a Symbol raises `TypeError` (write their text,
    # or 0 and 1, instead). The value is converted before anything is created, so a value that cannot
    # be written leaves the registry as it was.
    #
    # @param path [String] the key's path and the value's name.
    # @param value [Integer, String, nil] an Integer from -2**31 to 2**32 - 1 is stored as REG_DWORD,
    #   any other Integer as REG_QWORD; a String (or an object with `to_str`) as REG_SZ; `nil` as
    #   REG_NONE without data.
    # @param relative [Object] truthy (the default) for a path below the host's settings key, `false` or
    #   `nil` for an absolute path.
    # @return [Boolean, nil] whether Windows stored the value; `nil` for a path that is no path or a key
    #   that cannot be created.
    # @raise [ArgumentError] "Wrong number of arguments! Expected 2..3 arguments."
    # @raise [TypeError] for a value that is no Integer, String or `nil` (the conversion's "no implicit
    #   conversion of Float into String"), or a path that is no String.
    # @raise [RangeError] for an Integer that does not fit in 64 bits.
    # @example
    #   ORVEN::Registry.write("OrvenExample\\Count", 5)    # => true
    #   ORVEN::Registry.read("OrvenExample\\Count")        # => 5
    #   ORVEN::Registry.write("OrvenExample\\Ratio", 1.5)  # => raises TypeError: no implicit conversion of Float into String
    #   ORVEN::Registry.write("OrvenExample\\Huge", 2**70) # => raises RangeError
    #   ORVEN::Registry.write("OrvenExample\\Empty", "")   # => true
    #   ORVEN::Registry.read("OrvenExample\\Empty")        # => nil
    #   ORVEN::Registry.delete("OrvenExample")             # => true
    def self.write(path, value, relative = true); end

    # Another name for {write}.
    #
    # @param path [String] the key's path and the value's name.
    # @param value [Integer, String, nil] as for {write}.
    # @param relative [Object] truthy (the default) for a path below the host's settings key, `false` or
    #   `nil` for an absolute path.
    # @return [Boolean, nil] as {write}.
    # @raise [ArgumentError] "Wrong number of arguments! Expected 2..3 arguments."
    # @raise [TypeError] for a value that is no Integer, String or `nil`, or a path that is no String.
    # @raise [RangeError] for an Integer that does not fit in 64 bits.
    def self.set(path, value, relative = true); end

    # Deletes a value, or else a key.
    #
    # The last name of the path is tried as a value of the key before it; when there is no such value,
    # the subkey of that name is deleted instead, with its values, but only when it has no subkeys of its
    # own. To delete a tree, delete its keys deepest first.
    #
    # @param path [String] the key's path and the name of a value or subkey.
    # @param relative [Object] truthy (the default) for a path below the host's settings key, `false` or
    #   `nil` for an absolute path.
    # @return [Boolean, nil] `true` when a value or key was deleted, `false` when neither was (nothing of
    #   that name, or a key with subkeys); `nil` for a path that is no path or a key that does not exist.
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..2 arguments."
    # @raise [TypeError] for a path that is no String.
    # @example
    #   ORVEN::Registry.write("OrvenExample\\Sub\\Count", 1) # => true
    #   ORVEN::Registry.delete("OrvenExample")               # => false
    #   ORVEN::Registry.delete("OrvenExample\\Sub\\Count")   # => true
    #   ORVEN::Registry.delete("OrvenExample\\Sub")          # => true
    #   ORVEN::Registry.delete("OrvenExample")               # => true
    #   ORVEN::Registry.delete("OrvenExample\\Sub\\Count")   # => nil
    def self.delete(path, relative = true); end

    # Another name for {delete}.
    #
    # @param path [String] the key's path and the name of a value or subkey.
    # @param relative [Object] truthy (the default) for a path below the host's settings key, `false` or
    #   `nil` for an absolute path.
    # @return [Boolean, nil] as {delete}.
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..2 arguments."
    # @raise [TypeError] for a path that is no String.
    def self.remove(path, relative = true); end

    # The names of a key's subkeys, in Windows' order.
    #
    # The whole path is the key. Names longer than 255 characters are left out.
    #
    # @param path [String] the key's path; "" (relative) for the host's settings key itself.
    # @param relative [Object] truthy (the default) for a path below the host's settings key, `false` or
    #   `nil` for an absolute path.
    # @return [Array<String>, nil] `[]` for a key that does not exist; `nil` for a path that is no path.
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..2 arguments."
    # @raise [TypeError] for a path that is no String.
    # @example
    #   ORVEN::Registry.write("OrvenExample\\Sub\\Count", 1) # => true
    #   ORVEN::Registry.get_keys("OrvenExample")             # => ["Sub"]
    #   ORVEN::Registry.get_keys("OrvenExample\\Missing")    # => []
    #   ORVEN::Registry.get_keys("HKEY_CURRENT_USER", false).include?("Software") # => true
    #   ORVEN::Registry.delete("OrvenExample\\Sub")          # => true
    #   ORVEN::Registry.delete("OrvenExample")               # => true
    def self.get_keys(path, relative = true); end

    # A key's values by name, in Windows' order.
    #
    # The whole path is the key. **A REG_DWORD reads signed here**, unlike in {read}. The key's default
    # value, when it has one, is listed under `nil`. REG_NONE values and the types without a Ruby value
    # are left out; see the module's table for the others.
    #
    # @param path [String] the key's path.
    # @param relative [Object] truthy (the default) for a path below the host's settings key, `false` or
    #   `nil` for an absolute path.
    # @return [Hash{String, nil => String, Integer}, nil] `{}` for a key that does not exist; `nil` for a
    #   path that is no path.
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..2 arguments."
    # @raise [TypeError] for a path that is no String.
    # @example
    #   ORVEN::Registry.write("OrvenExample\\Name", "Quokka") # => true
    #   ORVEN::Registry.write("OrvenExample\\Mask", 2**31)    # => true
    #   ORVEN::Registry.write("OrvenExample\\Nothing", nil)   # => true
    #   ORVEN::Registry.get_values("OrvenExample")            # => {"Name"=>"Quokka", "Mask"=>-2147483648}
    #   ORVEN::Registry.read("OrvenExample\\Mask")            # => 2147483648
    #   ORVEN::Registry.delete("OrvenExample")                # => true
    def self.get_values(path, relative = true); end
  end
end
