#include "core/kept_objects.hpp"

#include "core/bridge.hpp"

namespace orven {

namespace {

const rb_data_type_t& root_type(RUBY_DATA_FUNC mark) {
  // Filled field by field: the structure's layout differs between interpreter versions.
  static const rb_data_type_t type = [mark] {
    rb_data_type_t t{};
    t.wrap_struct_name = "ORVEN kept objects";
    t.function.dmark = mark;
    return t;
  }();
  return type;
}

}  // namespace

void KeptObjects::create() {
  if (!NIL_P(members_)) return;
  const rb_data_type_t* type = &root_type(&KeptObjects::mark);
  protect([&]() {
    // The root (a hidden object, itself pinned for good) exists before the Array, so that a collection
    // that the Array's allocation starts already finds nothing to lose.
    rb_gc_register_mark_object(rb_data_typed_object_wrap(0, this, type));
    members_ = rb_ary_new();
    return Qnil;
  });
}

void KeptObjects::keep(VALUE object) {
  VALUE members = members_;
  protect([&]() { return rb_ary_push(members, object); });
}

void KeptObjects::release(VALUE object) {
  if (!NIL_P(members_)) remove_from_array(members_, object);
}

void KeptObjects::clear() noexcept {
  if (!NIL_P(members_)) rb_ary_clear(members_);
}

void KeptObjects::mark(void* data) {
  VALUE members = static_cast<const KeptObjects*>(data)->members_;
  if (NIL_P(members)) return;
  // rb_gc_mark pins, where the Array's own marking would let its members move.
  rb_gc_mark(members);
  for (long i = 0; i < RARRAY_LEN(members); ++i)
    rb_gc_mark(RARRAY_AREF(members, i));
}

}  // namespace orven
