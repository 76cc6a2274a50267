# Reads the API reference's stub files (docs/api/**/*.rb) and pages (docs/api/*.md) without loading them:
# the stubs declare the library's methods with empty bodies, so loading them would replace the native
# methods. Ripper gives the declarations; the comments give the examples.
require "ripper"

module Reference
  DOCS = File.expand_path("../../docs/api", __dir__)
  ROOT = File.expand_path("../..", __dir__)

  # One documented method. `owner` is "ORVEN::Geometry"; `separator` is "." for a module function and "#"
  # for an instance method; `required`/`optional` count the parameters, `rest` says whether there is a
  # splat.
  Entry = Struct.new(:owner, :separator, :name, :required, :optional, :rest, :file, :line) do
    def full_name
      "#{owner}#{separator}#{name}"
    end

    def where
      "#{file.delete_prefix("#{ROOT}/")}:#{line}"
    end
  end

  # One example: its code, where its first line of code is, its title and the host version it boots.
  Example = Struct.new(:file, :line, :title, :code, :host_version) do
    def where
      "#{file.delete_prefix("#{ROOT}/")}:#{line}"
    end
  end

  DEFAULT_HOST_VERSION = 17
  # An example whose first line is this comment runs on that host version.
  HOST_VERSION_LINE = /\A#\s*host version (\d+)\s*\z/

  def self.stub_files
    Dir[File.join(DOCS, "**", "*.rb")].sort
  end

  def self.pages
    Dir[File.join(DOCS, "*.md")].reject { |page| File.basename(page) == "README.md" }.sort
  end

  # The methods that a stub file declares.
  def self.entries(file)
    tree = Ripper.sexp(File.read(file), file)
    raise "#{file}: not valid Ruby" unless tree

    found = []
    walk(tree, [], file, found)
    found
  end

  def self.walk(node, scope, file, found)
    return unless node.is_a?(Array)

    case node.first
    when :module, :class
      walk(node[2..], scope + [constant_name(node[1])], file, found)
    when :defs, :def
      found << entry(node, scope, file)
    else
      node.each { |child| walk(child, scope, file, found) }
    end
  end

  def self.constant_name(node)
    case node.first
    when :const_ref, :top_const_ref then node[1][1]
    when :const_path_ref then "#{constant_name(node[1])}::#{node[2][1]}"
    when :var_ref then node[1][1]
    else raise "unexpected constant #{node.inspect}"
    end
  end

  def self.entry(node, scope, file)
    singleton = node.first == :defs
    name_token = singleton ? node[3] : node[1]
    params = singleton ? node[4] : node[2]
    params = params[1] if params.first == :paren
    _, required, optional, rest, post = params
    Entry.new(scope.join("::"), singleton ? "." : "#", name_token[1], (required || []).size + (post || []).size,
              (optional || []).size, rest.is_a?(Array), file, name_token[2][0])
  end
  private_class_method :walk, :constant_name, :entry

  # The `@example` tags of a stub file, or the ```ruby blocks of a page, in order.
  def self.examples(file)
    lines = File.readlines(file, chomp: true)
    file.end_with?(".md") ? page_examples(file, lines) : stub_examples(file, lines)
  end

  # A tag's text goes on while the comment lines are indented deeper than the tag; blank comment lines
  # belong to it when deeper lines follow (YARD's rule).
  def self.stub_examples(file, lines)
    found = []
    lines.each_with_index do |line, index|
      next unless (tag = line.match(/\A\s*#( *)@example\b\s*(.*)\z/))

      depth = tag[1].size
      body = []
      lines[(index + 1)..].each do |following|
        comment = following.match(/\A\s*#(.*)\z/)
        break unless comment

        text = comment[1]
        break if !text.strip.empty? && text[/\A */].size <= depth

        body << text
      end
      body.pop while body.last&.strip&.empty?
      found << example(file, index + 2, tag[2], dedent(body))
    end
    found
  end

  def self.page_examples(file, lines)
    found = []
    start = nil
    lines.each_with_index do |line, index|
      if start.nil? && line.strip == "```ruby"
        start = index + 1
      elsif start && line.strip == "```"
        found << example(file, start + 1, "", lines[start...index].join("\n"))
        start = nil
      end
    end
    found
  end

  def self.dedent(lines)
    margin = lines.reject { |line| line.strip.empty? }.map { |line| line[/\A */].size }.min || 0
    lines.map { |line| line[margin..] || "" }.join("\n")
  end

  def self.example(file, line, title, code)
    first = code.lines.first.to_s.strip
    version = first.match(HOST_VERSION_LINE)&.[](1)&.to_i || DEFAULT_HOST_VERSION
    Example.new(file, line, title, code, version)
  end
  private_class_method :stub_examples, :page_examples, :dedent, :example
end
