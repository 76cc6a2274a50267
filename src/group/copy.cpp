// ORVEN::Group.copy: a new placement of a group's definition with the group's display properties,
// pruned by the block of nested groups and component instances it refuses.
#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "group/group_module.hpp"
#include "group/instances.hpp"

namespace orven::group::methods {

namespace {

// Without a block nothing is pruned. With one, the instance is made unique first (so that other
// instances of its definition, the source among them, keep their contents), every nested group or
// component instance the block refuses is erased, and so is every accepted one that recursive pruning
// leaves empty. True when the instance's entities end up empty.
bool prune(VALUE instance, bool recursive) {
  if (!rb_block_given_p()) return false;
  const HostMethodIds& ids = host_api.ids;
  funcall(instance, ids.make_unique);
  VALUE entities = instance_entities(instance);
  VALUE marked = protect([]() { return rb_ary_new(); });
  std::uint32_t count = count_of(entities, ids.length);
  for (std::uint32_t i = 0; i < count; ++i) {
    VALUE entity = funcall(entities, ids.at, from_u32(i));
    if (!is_instance(entity)) continue;
    if (!block_accepts(entity) || (recursive && prune(entity, true)))
      protect([&]() { return rb_ary_push(marked, entity); });
  }
  for (long i = 0; i < RARRAY_LEN(marked); ++i) {
    VALUE entity = rb_ary_entry(marked, i);
    if (RTEST(funcall(entity, ids.valid_p))) funcall(entity, ids.erase_bang);
  }
  RB_GC_GUARD(marked);
  return to_i64(funcall(entities, ids.count)) == 0;
}

}  // namespace

// copy(group, entities, transformation = group's own, recursive = true) { |nested| keep? }
VALUE copy(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 2, 4);
  const HostMethodIds& ids = host_api.ids;
  VALUE group = argv[0];
  VALUE transformation = argc > 2 && !NIL_P(argv[2]) ? argv[2] : funcall(group, ids.transformation);
  bool recursive = argc < 4 || RTEST(argv[3]);
  VALUE instance = funcall(argv[1], ids.add_instance, definition_of(group), transformation);
  carry_display_properties(group, instance);
  if (!prune(instance, recursive)) return instance;
  if (RTEST(funcall(instance, ids.valid_p))) funcall(instance, ids.erase_bang);
  return Qnil;
}

}  // namespace orven::group::methods
