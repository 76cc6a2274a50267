# frozen_string_literal: true

module ORVEN
  # Loading and freeing a dynamic library (a DLL) by its path.
  #
  # Windows counts the loads of a library: loading one that is loaded already gives the same handle
  # again, and it stays loaded until it has been freed as often as it was loaded.
  module DLL
    # Loads a library and answers its module handle.
    #
    # Windows looks for a name without a directory in its usual places (the host's folder, the system
    # folders, the `PATH`); give a full path to load a library of your plug-in.
    #
    # @param path [String] the library's path or name.
    # @return [Integer, nil] the module handle; `nil` when Windows cannot load it.
    # @raise [TypeError] for a path that is no String.
    # @example This library's own file, loaded once more
    #   path = $LOADED_FEATURES.grep(/orvenlib27_win64/).first
    #   handle = ORVEN::DLL.load_library(path)      # => Integer
    #   ORVEN::DLL.free_library(handle)             # => true
    #   ORVEN::DLL.load_library("C:/no/such.dll")   # => nil
    def self.load_library(path); end

    # Frees a library that {load_library} loaded, once.
    #
    # @param handle [Integer, nil] the module handle; `nil` is the null handle.
    # @return [Boolean] `false` for `nil` and for a handle that is not loaded (any more).
    # @raise [TypeError] for a handle that is no Integer.
    # @example
    #   path = $LOADED_FEATURES.grep(/orvenlib27_win64/).first
    #   handle = ORVEN::DLL.load_library(path)
    #   ORVEN::DLL.load_library(path) == handle # => true
    #   ORVEN::DLL.free_library(handle)         # => true
    #   ORVEN::DLL.free_library(handle)         # => true
    #   ORVEN::DLL.free_library(nil)            # => false
    def self.free_library(handle); end
  end
end
