# frozen_string_literal: true

# The library's root module: small numeric helpers, the literal text writer, a class check and two
# look-ups of model objects by their `entityID`. Everything else lives in the modules and the class
# below it.
#
# Load the library once, after the host's own Ruby API is there (as it is for every plug-in):
#
#     require "orvenlib27_win64"
#
# The same file also answers to `orvenlib20_win32`, `orvenlib20_win64`, `orvenlib22_win64` and
# `orvenlib25_win64`. Every method of the tree is a module function: call it on its module
# (`ORVEN.round(2.5)`), or include the module and call it without a receiver. The rules that all of
# them share (how arguments are read, handles, errors, host versions, threads) are on
# {file:docs/api/conventions.md the conventions page}.
#
# @example Module functions are also private instance methods
#   class Tool
#     include ORVEN
#     def snap(length)
#       round(length, 2)
#     end
#   end
#   Tool.new.snap(1.23456) # => 1.23
module ORVEN
  # Writes a value as one line of Ruby literal text.
  #
  # The value may be `nil`, `true`, `false`, an Integer, a Float, a String, a Symbol, or an Array or
  # Hash of these, nested. The text reads as the value would be typed, with three differences from
  # `inspect`: a Symbol is written unquoted (`:"a b"` becomes `:a b`), a Hash pair is written
  # `key => value` on every Ruby version, and infinities and NaN are written as the divisions that give
  # them (`1.0/0.0`, `-1.0/0.0`, `0.0/0.0`). Strings are written as their own `inspect` writes them,
  # Integers and other Floats as their `to_s`; subclasses of String, Array and Hash are written like
  # their base class (a Hash's pairs in the order of its `keys`).
  #
  # This is the text in which {ORVEN::Sketchup.send_user_message} sends an Array or a Hash to another
  # instance of the host.
  #
  # @param element [nil, Boolean, Integer, Float, String, Symbol, Array, Hash] the value to write
  # @return [String] the text, in UTF-8
  # @raise [TypeError] "An element, ..., of type '...' is not supported! Supported types are Nil,
  #   Boolean, Fixnum, Float, Bignum, String, Symbol, Array, and Hash." for any other value, at any
  #   depth (the message names the element and its class)
  # @raise [TypeError] "An element of type 'Array' contains itself, which is not supported!" (or
  #   'Hash') for an Array or Hash that contains itself
  # @raise [TypeError] "An element of type 'Array' is nested more than 128 levels deep, which is not
  #   supported!"
  # @example Where the text differs from inspect
  #   ORVEN.inspect_element([1, 2.5, "a", :b, nil, { 1 => [true] }]) # => "[1, 2.5, \"a\", :b, nil, {1 => [true]}]"
  #   ORVEN.inspect_element(:"two words") # => ":two words"
  #   ORVEN.inspect_element(1.0 / 0)      # => "1.0/0.0"
  #   ORVEN.inspect_element({})           # => "{}"
  # @example Values it cannot write
  #   ORVEN.inspect_element([1, 1..2]) # => raises TypeError: An element, 1..2, of type 'Range' is not supported! ...
  #   loop = [1]
  #   loop << loop
  #   ORVEN.inspect_element(loop) # => raises TypeError: An element of type 'Array' contains itself, which is not supported!
  def self.inspect_element(element); end

  # Checks that a value is a kind of one of the given classes or modules.
  #
  # The types come either as the second and later arguments, or as one Array in the second argument:
  # then any argument after the Array is ignored. The types are tried in order with `kind_of?`, up to
  # the first that matches, so a later argument that is not a class is not looked at.
  #
  # @param value [Object] the value to check
  # @param type [Class, Module, Array<Class, Module>] the first type, or an Array of all the types
  # @param more_types [Class, Module] further types, when `type` is not an Array
  # @return [nil] when the value is a kind of one of the types
  # @raise [TypeError] "Invalid parameter! Expected String, Array, or Hash but got Integer." when it is
  #   none of them: the types' names joined with commas and a last "or", then the value's class
  # @raise [TypeError] "Expected at least one type to check against." for an empty Array
  # @raise [TypeError] the interpreter's "class or module required" when a type it reaches is neither
  # @raise [ArgumentError] "Wrong number of arguments! Expected at least 2 arguments."
  # @example
  #   ORVEN.validate_type(5, Integer)                # => nil
  #   ORVEN.validate_type("x", [Symbol, String])     # => nil
  #   ORVEN.validate_type(5, String, Float)          # => raises TypeError: Invalid parameter! Expected String or Float but got Integer.
  #   ORVEN.validate_type(5, [String, Array, Hash])  # => raises TypeError: Invalid parameter! Expected String, Array, or Hash but got Integer.
  #   ORVEN.validate_type(5, [String], Integer)      # => raises TypeError: Invalid parameter! Expected String but got Integer.
  def self.validate_type(value, type, *more_types); end

  # Limits a real number to a range.
  #
  # Each argument is read through its `to_f`, so Integers, numeric Strings and `nil` (0.0) are taken.
  # The value is first raised to `min`, then lowered to `max`: with `min` above `max` the result is
  # `max`. The comparisons are plain IEEE ones, so a NaN value gives `min`.
  #
  # @param value [#to_f] the number to limit
  # @param min [#to_f] the lower bound
  # @param max [#to_f] the upper bound
  # @return [Float]
  # @raise [NoMethodError] for an argument without `to_f`
  # @example
  #   ORVEN.clamp_real(5, 0, 10)     # => 5.0
  #   ORVEN.clamp_real(11, 0, 10)    # => 10.0
  #   ORVEN.clamp_real("7.5", nil, 10) # => 7.5
  #   ORVEN.clamp_real(5, 10, 0)     # => 0.0
  def self.clamp_real(value, min, max); end

  # The smaller of two real numbers, as a Float.
  #
  # Both are read through `to_f`. With a NaN the second argument wins: `min_real(Float::NAN, 1)` is
  # 1.0 and `min_real(1, Float::NAN)` is NaN.
  #
  # @param a [#to_f]
  # @param b [#to_f]
  # @return [Float] `a` if it is less than `b`, else `b`
  # @raise [NoMethodError] for an argument without `to_f`
  # @example
  #   ORVEN.min_real("2", 3) # => 2.0
  def self.min_real(a, b); end

  # The larger of two real numbers, as a Float.
  #
  # Both are read through `to_f`. With a NaN the second argument wins.
  #
  # @param a [#to_f]
  # @param b [#to_f]
  # @return [Float] `a` if it is greater than `b`, else `b`
  # @raise [NoMethodError] for an argument without `to_f`
  # @example
  #   ORVEN.max_real(1, 2.5) # => 2.5
  def self.max_real(a, b); end

  # The sign of a real number: -1 or 1.
  #
  # The value is read through `to_f`. Only a negative number gives -1; zero, negative zero and NaN
  # give 1.
  #
  # @param value [#to_f]
  # @return [Integer] -1 or 1
  # @raise [NoMethodError] for an argument without `to_f`
  # @example
  #   ORVEN.sign_real(-0.5) # => -1
  #   ORVEN.sign_real(0.0)  # => 1
  def self.sign_real(value); end

  # Limits an integer to a range.
  #
  # Each argument is read as a 64-bit signed Integer: Floats are truncated toward zero, anything that
  # is not a number raises. The value is first raised to `min`, then lowered to `max`: with `min` above
  # `max` the result is `max`.
  #
  # @param value [Integer, Float]
  # @param min [Integer, Float]
  # @param max [Integer, Float]
  # @return [Integer]
  # @raise [TypeError] for an argument that is not a number (a String or `nil` too)
  # @raise [RangeError] for an Integer beyond 64 bits
  # @example
  #   ORVEN.clamp_int(5, 0, 3)   # => 3
  #   ORVEN.clamp_int(7.9, 0, 10) # => 7
  #   ORVEN.clamp_int(5, 10, 0)  # => 0
  #   ORVEN.clamp_int("5", 0, 10) # => raises TypeError
  def self.clamp_int(value, min, max); end

  # The smaller of two integers.
  #
  # Both are read as 64-bit signed Integers (Floats truncated toward zero).
  #
  # @param a [Integer, Float]
  # @param b [Integer, Float]
  # @return [Integer]
  # @raise [TypeError] for an argument that is not a number
  # @raise [RangeError] for an Integer beyond 64 bits
  # @example
  #   ORVEN.min_int(-1_099_511_627_776, 0) # => -1099511627776
  def self.min_int(a, b); end

  # The larger of two integers.
  #
  # Both are read as 64-bit signed Integers (Floats truncated toward zero).
  #
  # @param a [Integer, Float]
  # @param b [Integer, Float]
  # @return [Integer]
  # @raise [TypeError] for an argument that is not a number
  # @raise [RangeError] for an Integer beyond 64 bits
  # @example
  #   ORVEN.max_int(-7.9, -8) # => -7
  def self.max_int(a, b); end

  # The sign of an integer: -1 or 1.
  #
  # The value is read as a 64-bit signed Integer; zero gives 1.
  #
  # @param value [Integer, Float]
  # @return [Integer] -1 or 1
  # @raise [TypeError] for a value that is not a number
  # @raise [RangeError] for an Integer beyond 64 bits
  # @example
  #   ORVEN.sign_int(0)  # => 1
  #   ORVEN.sign_int(-7) # => -1
  def self.sign_int(value); end

  # Rounds a real number to a number of decimals, halves away from zero.
  #
  # The rounding sees the double nearest to `value` × 10**`precision`, not the decimal you typed: 1.005
  # is a little less than 1.005 in binary, so it rounds down. The result is always a Float, and it is
  # scaled back by a multiplication with the double nearest to 10**-`precision`, so it may differ from
  # Ruby's `Float#round` in the last digit. Infinities and NaN come back unchanged.
  #
  # @param value [#to_f] read through `to_f` (after `precision`)
  # @param precision [Integer] decimals, read as a 32-bit Integer and limited to 0..10
  # @return [Float]
  # @raise [ArgumentError] "Wrong number of arguments! Expected 1..2 arguments."
  # @raise [NoMethodError] for a value without `to_f`
  # @example Halves and binary fractions
  #   ORVEN.round(2.5)         # => 3.0
  #   ORVEN.round(-2.5)        # => -3.0
  #   ORVEN.round(1.23456, 2)  # => 1.23
  #   ORVEN.round(1.005, 2)    # => 1.0
  #   ORVEN.round(1.5, -3)     # => 2.0
  #   ORVEN.round(3)           # => 3.0
  def self.round(value, precision = 0); end

  # Whether a value is `true` or `false`.
  #
  # No conversion is made: `nil` and 0 are not Booleans.
  #
  # @param value [Object]
  # @return [Boolean]
  # @example
  #   ORVEN.is_bool?(false) # => true
  #   ORVEN.is_bool?(nil)   # => false
  def self.is_bool?(value); end

  # Another name for {is_bool?}: whether a value is `true` or `false`.
  #
  # @param value [Object]
  # @return [Boolean]
  def self.is_boolean?(value); end

  # Finds any object of the active model by its `entityID`.
  #
  # Looks, in this order and up to the first match: at the model's top-level entities; then at each
  # definition of the model, followed by its instances and by the entities inside it (so an entity
  # nested in a group or component is found through its definition); then at the materials, the
  # layers, the styles and the pages.
  #
  # @param id [Integer] the `entityID`, read as a 32-bit Integer
  # @return [Sketchup::Entity, nil] the first object with that `entityID`, or nil when none has it
  # @raise [TypeError] for an id that is not a number
  # @raise [RangeError] for an id beyond 32 bits
  # @example An entity inside a group
  #   group = Sketchup.active_model.entities.add_group
  #   face = group.entities.add_face([0, 0, 0], [1, 0, 0], [1, 1, 0])
  #   ORVEN.get_entity_by_id(face.entityID).equal?(face) # => true
  #   ORVEN.get_entity_by_id(999_999)                     # => nil
  # @example A material
  #   brick = Sketchup.active_model.materials.add("Brick")
  #   ORVEN.get_entity_by_id(brick.entityID).name # => "Brick"
  def self.get_entity_by_id(id); end

  # Finds a top-level entity of the active model by its `entityID`.
  #
  # Only the model's own entities are searched: not the contents of groups and components, and not
  # materials, layers, styles or pages.
  #
  # @param id [Integer] the `entityID`, read as a 32-bit Integer
  # @return [Sketchup::Entity, nil] the entity, or nil
  # @raise [TypeError] for an id that is not a number
  # @raise [RangeError] for an id beyond 32 bits
  # @example
  #   group = Sketchup.active_model.entities.add_group
  #   face = group.entities.add_face([0, 0, 0], [1, 0, 0], [1, 1, 0])
  #   ORVEN.get_top_entity_by_id(group.entityID) # => Sketchup::Group
  #   ORVEN.get_top_entity_by_id(face.entityID)  # => nil
  def self.get_top_entity_by_id(id); end
end
