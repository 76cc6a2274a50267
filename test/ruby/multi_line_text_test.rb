require_relative "test_helper"
OrvenTest.boot

class MultiLineTextTest < Minitest::Test
  RULE = "-" * 50

  def setup
    HostStandIn.reset_model
    @log = ORVEN::MultiLineText.new(100, 50)
  end

  def note
    @log.get_entity.text
  end

  def test_note_texts
    %w[a b c].each { |line| @log.puts(line) }
    assert_equal "[001]   a\n[002]   b\n[003]   c\n", note
    @log.clear
    @log.set_intro("Log")
    @log.show_line_numbers(false)
    @log.puts("x")
    assert_equal "#{RULE}\n\nLog\n\n#{RULE}\n\nx\n", note
    @log.clear
    assert_equal "#{RULE}\n\nLog\n\n#{RULE}\n\n", note, "clear keeps the intro"
    assert_equal ["Log", false], [@log.get_intro, @log.line_numbers_visible?]
  end

  def test_limit_trims_and_numbering_continues
    [[0, 1], [5000, 1000], [-1, 1000], [2, 2]].each do |limit, kept|
      @log.set_limit(limit)
      assert_equal kept, @log.get_limit
    end
    %w[a b c].each { |line| @log.puts(line) }
    assert_equal "[002]   b\n[003]   c\n", note
    assert_equal 3, @log.count
  end

  def test_print_joins_lines
    @log.print("a")
    @log.print("b")
    @log.puts("c")
    assert_equal "[001]   ab\n[002]   c\n", note
    assert_raises(TypeError) { @log.print(1) }
    assert_equal 2, @log.count
  end

  def test_clear_and_remove
    @log.puts("a")
    first = @log.get_entity
    @log.clear
    @log.puts("b")
    assert_equal "[001]   b\n", note
    @log.remove
    refute first.valid?
    assert_nil @log.get_entity
    assert_equal 0, @log.count
    @log.puts("c")
    assert @log.get_entity.valid?, "a new note on the next change"
    @log.get_entity.erase!
    assert_nil @log.get_entity
  end

  def test_dup_has_its_own_note_and_lines
    @log.puts("a")
    copy = @log.dup
    assert_nil copy.get_entity
    copy.print("b")
    assert_equal "[001]   ab\n", copy.get_entity.text
    refute_same @log.get_entity, copy.get_entity
    assert_equal "[001]   a\n", note, "the original is unchanged"
    @log.puts("z")
    assert_equal "[001]   ab\n", copy.get_entity.text
  end

  def test_entity_checks
    error = assert_raises(TypeError) { @log.set_entity("text") }
    assert_equal "Expected a Sketchup::Text object!", error.message
    text = Sketchup.active_model.add_note("", 0.5, 0.5)
    @log.set_entity(text)
    @log.puts("a")
    assert_equal "[001]   a\n", text.text
  end

  def test_uninitialized_instance_raises_type_error
    bare = ORVEN::MultiLineText.allocate
    %i[count get_limit clear get_entity get_position].each do |name|
      error = assert_raises(TypeError) { bare.public_send(name) }
      assert_equal "Uninitialized ORVEN::MultiLineText object!", error.message
    end
    assert_raises(TypeError) { ORVEN::MultiLineText.instance_method(:count).bind(Object.new).call }
  end

  def test_positions
    assert_equal [100, 50], @log.get_position
    @log.puts("a")
    assert_equal [100.0 / 800, 50.0 / 600], @log.get_entity.screen_place
    @log.set_position(200, 300)
    assert_equal [200, 300], @log.get_position
    place = @log.get_entity.screen_place
    assert_in_delta 0.25, place[0], 1e-9
    assert_in_delta 0.5, place[1], 1e-9
    assert_equal "[001]   a\n", note
    assert_equal 1, Sketchup.active_model.entities.grep(Sketchup::Text).length
  end

  def test_set_position_closes_an_open_editing_context
    model = Sketchup.active_model
    @log.puts("a")
    group = model.entities.add_group
    group.entities.add_cpoint([0, 0, 0])
    model.active_path = [group]
    @log.set_position(400, 150)
    assert_nil model.active_path
    assert_in_delta 0.25, @log.get_entity.screen_place[1], 1e-9
  end

  # The note is one UTF-8 text: lines and intro in other encodings are converted as they come in.
  def test_text_in_other_encodings_is_converted_to_utf8
    sjis = "日本".encode("Shift_JIS")
    @log.set_intro("Ünïcode".encode("ISO-8859-1"))
    @log.puts("ab".encode("UTF-16LE"))
    @log.puts(sjis)
    @log.print("é".encode("UTF-16BE"))
    @log.puts("plain".b)
    expected = "#{RULE}\n\nÜnïcode\n\n#{RULE}\n\n[001]   ab\n[002]   日本é\n[003]   plain\n"
    assert_equal [Encoding::UTF_8, expected], [note.encoding, note]
    assert_equal Encoding::UTF_8, @log.get_intro.encoding
    assert_equal "日本".encode("Shift_JIS"), sjis, "the caller's String is unchanged"
  end

  # A text that cannot become UTF-8 raises before anything changes; the log goes on working.
  def test_text_that_cannot_become_utf8_changes_nothing
    @log.set_intro("Log")
    @log.puts("a")
    before = [note, @log.count, @log.get_intro]
    ["\xFF".dup.force_encoding("UTF-8"), "\xC3\xA9".b, "\x81".dup.force_encoding("Shift_JIS"),
     "\xD8\x00".dup.force_encoding("UTF-16BE")].each do |text|
      %i[puts print set_intro].each do |name|
        assert_raises(EncodingError, ArgumentError, "#{name}(#{text.inspect})") { @log.public_send(name, text) }
        assert_equal before, [note, @log.count, @log.get_intro]
      end
    end
    @log.puts("b")
    assert_equal "[001]   a\n[002]   b\n", note.lines.last(2).join
  end

  def test_frozen_log_raises_frozen_error_on_every_change
    @log.puts("a")
    @log.freeze
    message = assert_raises(FrozenError) { @log.instance_variable_set(:@probe, 1) }.message
    text = Sketchup.active_model.add_note("", 0.5, 0.5)
    [[:initialize, 1, 2], [:set_limit, 3], [:set_intro, "i"], [:show_line_numbers, false], [:print, "b"],
     [:puts, "c"], [:clear], [:remove], [:set_entity, text], [:set_entity, "no text"],
     [:set_position, 200, 300]].each do |name, *args|
      error = assert_raises(FrozenError, name.to_s) { @log.send(name, *args) }
      assert_equal message, error.message
    end
    assert_equal ["[001]   a\n", 1, 20, [100, 50]], [note, @log.count, @log.get_limit, @log.get_position]
    assert @log.clone.frozen?
    copy = @log.dup
    copy.puts("b")
    assert_equal "[001]   a\n[002]   b\n", copy.get_entity.text
  end

  # A host that answers false from explode (nothing exploded) leaves the note as it was.
  def test_set_position_when_explode_answers_false
    @log.puts("a")
    entities = Sketchup.active_model.entities
    def entities.add_group(*)
      group = super
      def group.explode
        super
        false
      end
      group
    end
    @log.set_position(200, 300)
    assert_equal [200, 300], @log.get_position
    @log.puts("b")
    assert_equal "[001]   a\n[002]   b\n", note
  ensure
    entities.singleton_class.send(:remove_method, :add_group)
  end

  def test_survives_gc_stress
    GC.stress = true
    log = ORVEN::MultiLineText.new(10, 10)
    log.set_intro(+"Intro")
    3.times { |i| log.puts("line #{i}") }
    log.print(" more")
    copy = log.dup
    copy.puts("copy")
    GC.stress = false
    assert_equal "[003]   line 2 more\n", log.get_entity.text.lines.last
    assert_equal "[004]   copy\n", copy.get_entity.text.lines.last
  ensure
    GC.stress = false
  end
end
