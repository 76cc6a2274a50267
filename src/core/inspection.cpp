// Module functions of ORVEN that look at values: their literal text and a check of their class.
#include <string>

#include "core/bridge.hpp"
#include "core/literal_writer.hpp"
#include "core/root_module.hpp"

namespace orven {

namespace {

VALUE inspect_element(VALUE, VALUE element) {
  std::string text = serialise_value(element);
  return protect([&]() { return rb_utf8_str_new(text.data(), static_cast<long>(text.size())); });
}

// The interpreter's name of a class or module (of the real class, never a singleton class).
void append_class_name(std::string& out, VALUE klass) {
  VALUE name = protect([&]() { return rb_class_name(klass); });
  out.append(RSTRING_PTR(name), static_cast<std::size_t>(RSTRING_LEN(name)));
}

// validate_type(value, type, ...) or validate_type(value, [type, ...]): nil when value is a kind of one
// of the types (tested in order), else TypeError "Invalid parameter! Expected A, B, or C but got D.".
VALUE validate_type(int argc, const VALUE* argv, VALUE) {
  if (argc < 2) raise_argument_error("Wrong number of arguments! Expected at least 2 arguments.");
  VALUE value = argv[0];
  VALUE list = RB_TYPE_P(argv[1], T_ARRAY) ? argv[1] : Qnil;  // with a list, later arguments are ignored
  if (!NIL_P(list) && RARRAY_LEN(list) == 0) raise_type_error("Expected at least one type to check against.");
  auto count = [&]() -> long { return NIL_P(list) ? argc - 1 : RARRAY_LEN(list); };
  auto type_at = [&](long i) { return NIL_P(list) ? argv[1 + i] : rb_ary_entry(list, i); };

  for (long i = 0; i < count(); ++i) {
    VALUE type = type_at(i);
    if (RTEST(protect([&]() { return rb_obj_is_kind_of(value, type); }))) return Qnil;
  }

  std::string message = "Invalid parameter! Expected ";
  long n = count();
  for (long i = 0; i < n; ++i) {
    if (i > 0) message += n == 2 ? " or " : i == n - 1 ? ", or " : ", ";
    append_class_name(message, type_at(i));
  }
  message += " but got ";
  append_class_name(message, rb_obj_class(value));
  message += '.';
  raise_type_error(std::move(message));
}

}  // namespace

void init_inspection(VALUE root) {
  define_module_function<inspect_element>(root, "inspect_element");
  define_module_function<validate_type>(root, "validate_type");
}

}  // namespace orven
