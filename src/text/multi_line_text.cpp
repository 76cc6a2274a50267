// ORVEN::MultiLineText. Each instance wraps a NoteLog; every change rewrites the whole note.
//
// Two lifecycle choices of this class:
// - An instance made with `allocate` whose `initialize` has not run holds no log: every method but
//   `initialize` and `initialize_copy` raises TypeError "Uninitialized ORVEN::MultiLineText object!".
// - When the collector frees an instance, its note stays in the model as an ordinary text entity:
//   erasing it would call into the interpreter while it collects garbage, which it does not allow.
//   Scripts that want the note gone call `remove` before they let go of the instance.
#include "text/multi_line_text.hpp"

#include <cstdint>
#include <cstdio>
#include <new>

#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"

namespace orven::text {

namespace {

constexpr std::uint32_t kDefaultLimit = 20;
constexpr std::uint32_t kMaxLimit = 1000;
// The rule above and below the intro: 50 hyphen-minus characters.
constexpr char kRule[] = "--------------------------------------------------";
static_assert(sizeof kRule == 51, "the rule is 50 characters");

// The record of one instance. `lines` is nil until `initialize` has run. Its Ruby objects are pinned by
// mark_log (rb_gc_mark), the mark function of the instance that owns the record.
struct NoteLog {
  VALUE lines = Qnil;   // Array of Strings, oldest first
  VALUE intro = Qnil;   // String shown above the lines
  VALUE entity = Qnil;  // the Sketchup::Text showing the log, or nil
  std::uint32_t limit = 0;
  std::uint32_t total = 0;  // lines started since creation or the last clear/remove
  double x = 0.0;           // position as fractions of the viewport size
  double y = 0.0;
  bool numbered = false;
};

void mark_log(void* data) {
  const NoteLog* log = static_cast<const NoteLog*>(data);
  if (log == nullptr) return;
  rb_gc_mark(log->lines);
  rb_gc_mark(log->intro);
  rb_gc_mark(log->entity);
}

void free_log(void* data) {
  delete static_cast<NoteLog*>(data);
}

std::size_t log_size(const void*) {
  return sizeof(NoteLog);
}

rb_data_type_t log_type{};

VALUE allocate_log(VALUE klass) {
  return guarded([&]() -> VALUE {
    VALUE object = protect([&]() { return rb_data_typed_object_wrap(klass, nullptr, &log_type); });
    DATA_PTR(object) = new NoteLog();
    return object;
  });
}

// The receiver's record, after the interpreter's check that it is one of ours.
NoteLog& record_of(VALUE self) {
  return *static_cast<NoteLog*>(protect([&]() { return rb_check_typeddata(self, &log_type); }));
}

NoteLog& initialized(NoteLog& log) {
  if (NIL_P(log.lines)) raise_type_error("Uninitialized ORVEN::MultiLineText object!");
  return log;
}

NoteLog& log_of(VALUE self) {
  return initialized(record_of(self));
}

// The record of a receiver about to change: a frozen one raises the interpreter's FrozenError, as every
// Ruby object does.
NoteLog& changing_record_of(VALUE self) {
  NoteLog& log = record_of(self);
  protect([&]() {
    rb_check_frozen(self);
    return Qnil;
  });
  return log;
}

NoteLog& changing_log_of(VALUE self) {
  return initialized(changing_record_of(self));
}

VALUE active_model() {
  return funcall(host_api.sketchup, host_api.ids.active_model);
}

struct ViewportSize {
  std::int32_t width;
  std::int32_t height;
};

// The active view's size in pixels; 800 x 600 where the view reports less than one pixel.
ViewportSize viewport_size(VALUE view) {
  static const ID vpheight = rb_intern("vpheight");
  std::int32_t width = to_i32(funcall(view, host_api.ids.vpwidth));
  std::int32_t height = to_i32(funcall(view, vpheight));
  return {width < 1 ? 800 : width, height < 1 ? 600 : height};
}

ViewportSize viewport_size() {
  return viewport_size(funcall(active_model(), host_api.ids.active_view));
}

// Text for the log, as a new UTF-8 String: the interpreter's implicit string conversion, then its
// transcoding into UTF-8, which raises for characters it cannot convert; UTF-8 with invalid bytes raises
// ArgumentError. The note is one UTF-8 text, so every piece of it is converted before the log changes.
VALUE utf8_copy(VALUE text) {
  bool broken = false;
  VALUE copy = protect([&]() {
    VALUE string = rb_convert_type(text, T_STRING, "String", "to_str");
    VALUE utf8 = rb_str_encode(string, rb_enc_from_encoding(rb_utf8_encoding()), 0, Qnil);
    broken = rb_enc_str_coderange(utf8) == ENC_CODERANGE_BROKEN;
    return utf8;
  });
  if (broken) raise_argument_error("invalid byte sequence in UTF-8");
  return copy;
}

bool note_valid(VALUE entity) {
  return !NIL_P(entity) && RTEST(funcall(entity, host_api.ids.valid_p));
}

// The note's text: the intro between two rules when there is one, then each kept line (numbered by its
// absolute number when asked), each ended by a line feed.
VALUE note_text(const NoteLog& log, long kept) {
  return protect([&]() {
    VALUE text = rb_utf8_str_new("", 0);
    if (RSTRING_LEN(log.intro) > 0) {
      rb_str_cat_cstr(text, kRule);
      rb_str_cat_cstr(text, "\n\n");
      rb_str_append(text, log.intro);
      rb_str_cat_cstr(text, "\n\n");
      rb_str_cat_cstr(text, kRule);
      rb_str_cat_cstr(text, "\n\n");
    }
    for (long i = 0; i < kept; ++i) {
      if (log.numbered) {
        char number[32];
        long n = static_cast<long>(log.total) - kept + i + 1;
        int length = std::snprintf(number, sizeof number, "[%03li]   ", n);
        rb_str_cat(text, number, length);
      }
      rb_str_append(text, rb_ary_entry(log.lines, i));
      rb_str_cat_cstr(text, "\n");
    }
    return text;
  });
}

// Creates the note when there is none (or it was lost), trims the log to its limit and rewrites the
// note's text.
void update_note(NoteLog& log) {
  const HostMethodIds& ids = host_api.ids;
  if (!note_valid(log.entity)) {
    VALUE empty = protect([]() { return rb_utf8_str_new("", 0); });
    log.entity = funcall(active_model(), ids.add_note, empty, from_double(log.x), from_double(log.y));
  }
  while (RARRAY_LEN(log.lines) > static_cast<long>(log.limit))
    protect([&]() { return rb_ary_shift(log.lines); });
  funcall(log.entity, ids.set_text, note_text(log, RARRAY_LEN(log.lines)));
}

// The methods. Each takes the receiver first.

VALUE initialize(VALUE self, VALUE x, VALUE y) {
  NoteLog& log = changing_record_of(self);
  ViewportSize size = viewport_size();
  log.lines = protect([]() { return rb_ary_new(); });
  log.intro = protect([]() { return rb_utf8_str_new("", 0); });
  log.entity = Qnil;
  log.limit = kDefaultLimit;
  log.total = 0;
  log.x = to_f(x) / size.width;
  log.numbered = true;
  log.y = to_f(y) / size.height;
  return Qnil;
}

// The copy has its own lines (copies of the original's Strings, so that `print` on one log never
// changes the other) and no note until its first change.
VALUE initialize_copy(VALUE self, VALUE other) {
  if (self == other) return self;
  protect([&]() { return rb_obj_init_copy(self, other); });
  NoteLog& log = record_of(self);
  const NoteLog& source = record_of(other);
  VALUE lines = Qnil;
  if (!NIL_P(source.lines)) {
    lines = protect([&]() {
      long count = RARRAY_LEN(source.lines);
      VALUE copies = rb_ary_new_capa(count);
      for (long i = 0; i < count; ++i)
        rb_ary_push(copies, rb_str_dup(rb_ary_entry(source.lines, i)));
      return copies;
    });
  }
  log.intro = NIL_P(source.intro) ? Qnil : protect([&]() { return rb_str_dup(source.intro); });
  log.lines = lines;
  log.entity = Qnil;
  log.limit = source.limit;
  log.total = source.total;
  log.x = source.x;
  log.y = source.y;
  log.numbered = source.numbered;
  return self;
}

VALUE get_limit(VALUE self) {
  return from_u32(log_of(self).limit);
}

VALUE set_limit(VALUE self, VALUE limit) {
  NoteLog& log = changing_log_of(self);
  std::uint32_t n = to_u32(limit);
  log.limit = n == 0 ? 1 : (n > kMaxLimit ? kMaxLimit : n);
  update_note(log);
  return Qnil;
}

VALUE get_intro(VALUE self) {
  const NoteLog& log = log_of(self);
  return protect([&]() { return rb_str_dup(log.intro); });
}

VALUE set_intro(VALUE self, VALUE text) {
  NoteLog& log = changing_log_of(self);
  log.intro = utf8_copy(text);
  update_note(log);
  return Qnil;
}

VALUE line_numbers_visible_p(VALUE self) {
  return from_bool(log_of(self).numbered);
}

VALUE show_line_numbers(VALUE self, VALUE flag) {
  NoteLog& log = changing_log_of(self);
  log.numbered = RTEST(flag);
  update_note(log);
  return Qnil;
}

// Appends to the last line in place; on an empty log it starts line 1.
VALUE print(VALUE self, VALUE text) {
  NoteLog& log = changing_log_of(self);
  VALUE addition = utf8_copy(text);
  long count = RARRAY_LEN(log.lines);
  if (count > 0) {
    protect([&]() { return rb_str_append(rb_ary_entry(log.lines, count - 1), addition); });
  } else {
    protect([&]() { return rb_ary_push(log.lines, addition); });
    ++log.total;
  }
  update_note(log);
  return Qnil;
}

VALUE puts(VALUE self, VALUE text) {
  NoteLog& log = changing_log_of(self);
  VALUE line = utf8_copy(text);
  protect([&]() { return rb_ary_push(log.lines, line); });
  ++log.total;
  update_note(log);
  return Qnil;
}

VALUE clear(VALUE self) {
  NoteLog& log = changing_log_of(self);
  protect([&]() { return rb_ary_clear(log.lines); });
  log.total = 0;
  update_note(log);
  return Qnil;
}

// Erases the note and empties the log; the next change shows a new note.
VALUE remove(VALUE self) {
  const HostMethodIds& ids = host_api.ids;
  NoteLog& log = changing_log_of(self);
  if (note_valid(log.entity)) {
    funcall(log.entity, ids.set_material, Qnil);
    funcall(log.entity, ids.erase_bang);
    log.entity = Qnil;
  }
  protect([&]() { return rb_ary_clear(log.lines); });
  log.total = 0;
  return Qnil;
}

VALUE get_entity(VALUE self) {
  NoteLog& log = log_of(self);
  if (!NIL_P(log.entity) && !RTEST(funcall(log.entity, host_api.ids.valid_p))) log.entity = Qnil;
  return log.entity;
}

VALUE set_entity(VALUE self, VALUE text) {
  NoteLog& log = changing_log_of(self);
  if (!RTEST(rb_obj_is_kind_of(text, host_api.text))) raise_type_error("Expected a Sketchup::Text object!");
  log.entity = text;
  update_note(log);
  return Qnil;
}

VALUE count(VALUE self) {
  return from_u32(log_of(self).total);
}

VALUE get_position(VALUE self) {
  const NoteLog& log = log_of(self);
  ViewportSize size = viewport_size();
  // Float#to_i truncates, and raises FloatDomainError rather than guess for a position that is not finite.
  VALUE x = funcall(from_double(size.width * log.x), host_api.ids.to_i);
  VALUE y = funcall(from_double(size.height * log.y), host_api.ids.to_i);
  return protect([&]() { return rb_assoc_new(x, y); });
}

// Stores the position; an existing note without leader is moved there by placing it in a group moved
// onto the pick ray through the pixel, and exploding the group again.
VALUE set_position(VALUE self, VALUE x, VALUE y) {
  const HostMethodIds& ids = host_api.ids;
  NoteLog& log = changing_log_of(self);
  double fx = to_f(x);
  double fy = to_f(y);
  VALUE model = active_model();
  VALUE view = funcall(model, ids.active_view);
  VALUE entities = funcall(model, ids.entities);
  VALUE active = funcall(model, ids.active_entities);
  ViewportSize size = viewport_size(view);
  log.x = fx / size.width;
  log.y = fy / size.height;
  if (!note_valid(log.entity) || RTEST(funcall(log.entity, ids.has_leader_p))) return Qnil;

  if (entities != active) {
    while (RTEST(funcall(model, ids.close_active))) {
    }
  }
  VALUE holder = funcall(entities, ids.add_group, log.entity);
  VALUE ray = funcall(view, ids.pickray, x, y);
  VALUE target = funcall(funcall(ray, ids.aref, INT2FIX(0)), ids.plus, funcall(ray, ids.aref, INT2FIX(1)));
  funcall(holder, ids.move_bang, target);
  // The host answers false when it had nothing to explode; the note then stays as it was.
  VALUE parts = funcall(holder, ids.explode);
  parts = protect([&]() { return rb_check_array_type(parts); });
  for (long i = 0; !NIL_P(parts) && i < RARRAY_LEN(parts); ++i) {
    VALUE part = rb_ary_entry(parts, i);
    if (RTEST(rb_obj_is_kind_of(part, host_api.text))) {
      log.entity = part;
      break;
    }
  }
  RB_GC_GUARD(parts);
  RB_GC_GUARD(active);
  return Qnil;
}

}  // namespace

void init_multi_line_text(VALUE root) {
  log_type.wrap_struct_name = "ORVEN::MultiLineText";
  log_type.function.dmark = mark_log;
  log_type.function.dfree = free_log;
  log_type.function.dsize = log_size;
  log_type.flags = RUBY_TYPED_FREE_IMMEDIATELY;

  VALUE klass = protect([&]() { return rb_define_class_under(root, "MultiLineText", rb_cObject); });
  protect([&]() {
    rb_define_alloc_func(klass, allocate_log);
    return Qnil;
  });
  define_method<initialize>(klass, "initialize");
  define_method<initialize_copy>(klass, "initialize_copy");
  define_method<get_limit>(klass, "get_limit");
  define_method<set_limit>(klass, "set_limit");
  define_method<get_intro>(klass, "get_intro");
  define_method<set_intro>(klass, "set_intro");
  define_method<line_numbers_visible_p>(klass, "line_numbers_visible?");
  define_method<show_line_numbers>(klass, "show_line_numbers");
  define_method<print>(klass, "print");
  define_method<puts>(klass, "puts");
  define_method<clear>(klass, "clear");
  define_method<remove>(klass, "remove");
  define_method<get_entity>(klass, "get_entity");
  define_method<set_entity>(klass, "set_entity");
  define_method<count>(klass, "count");
  define_method<get_position>(klass, "get_position");
  define_method<set_position>(klass, "set_position");
}

}  // namespace orven::text
