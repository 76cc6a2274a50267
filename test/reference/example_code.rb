# The checks of the reference's examples. A line of an example that ends in a `# =>` comment is
# rewritten so that the value of its code is compared with the text after the arrow; every other line
# runs as written. The rewritten line stays one line, so line numbers (and backtraces) still point into
# the stub.
require "ripper"

module Reference
  # What a checked line raised, in place of its value.
  Raised = Struct.new(:error)

  # One `# =>` that did not hold.
  Mismatch = Struct.new(:line, :code, :expected, :actual)

  module ExampleCode
    CHECK = "__reference_check__"

    # `code` with each checked line rewritten into a call of CHECK(line offset, code text, expected, value).
    def self.rewrite(code)
      lines = code.lines
      arrows(code).each do |row, column, expected|
        text = lines[row][0...column].rstrip
        raise ArgumentError, "line #{row + 1} has a `# =>` without code before it" if text.strip.empty?

        indent = text[/\A\s*/]
        lines[row] = "#{indent}__value__ = begin; (#{text.strip}); rescue Exception => __error__; " \
                     "::Reference::Raised.new(__error__); end; " \
                     "#{CHECK}(#{row}, #{text.strip.inspect}, #{expected.inspect}, __value__)\n"
      end
      lines.join
    end

    # [row, column, expected text] of every comment that begins with "=>".
    def self.arrows(code)
      Ripper.lex(code).filter_map do |(row, column), kind, token|
        next unless kind == :on_comment && (match = token.match(/\A#\s*=>\s*(.*?)\s*\z/))

        [row - 1, column, match[1]]
      end
    end

    # Whether `value` is what the text after `# =>` says:
    # - "raises Class" or "raises Class: message": the code raised exactly that class (and that message);
    # - the name of a class or module: the value is a kind of it (for results that vary, such as handles);
    # - otherwise the value's `inspect`.
    # In an inspected value or a message, "..." stands for any text.
    def self.matches?(value, expected)
      if (raising = expected.match(/\Araises ([A-Z][\w:]*)(?:: (.*))?\z/))
        return false unless value.is_a?(Raised)

        klass = constant(raising[1])
        return value.error.instance_of?(klass) && (raising[2].nil? || like?(value.error.message, raising[2]))
      end
      return false if value.is_a?(Raised)

      shown = value.inspect
      return true if like?(shown, expected)

      klass = expected.match?(/\A[A-Z][\w:]*\z/) && constant(expected)
      klass.is_a?(Module) && value.is_a?(klass)
    end

    def self.like?(text, pattern)
      return text == pattern unless pattern.include?("...")

      parts = pattern.split("...", -1).map { |part| Regexp.escape(part) }
      text.match?(/\A#{parts.join('.*')}\z/m)
    end

    def self.constant(name)
      Object.const_get(name)
    rescue NameError
      nil
    end

    # How a value is shown in a failure report.
    def self.shown(value)
      return "raised #{value.error.class}: #{value.error.message}" if value.is_a?(Raised)

      value.inspect
    end
  end
end
