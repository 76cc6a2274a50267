/*
 * Helpers the Group functions share: telling groups and component instances apart, reaching their
 * entities and definitions, copying display properties between them, and asking the caller's block
 * about one. A component instance is always answered through its definition. A group answers its
 * entities itself, and its definition comes from its entities' parent or, on older hosts, from a
 * search of the model's group definitions.
 */
#include "group/instances.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"

namespace orven::group {

bool is_instance(VALUE entity) {
  return RTEST(rb_obj_is_kind_of(entity, host_api.group)) ||
         RTEST(rb_obj_is_kind_of(entity, host_api.component_instance));
}

VALUE instance_entities(VALUE instance) {
  const HostMethodIds& ids = host_api.ids;
  // A component instance's entities live on its definition, so the call is redirected there, while
  // a group answers entities itself.
  if (RTEST(rb_obj_is_kind_of(instance, host_api.component_instance)))
    instance = funcall(instance, ids.definition);
  return funcall(instance, ids.entities);
}

namespace {

// Hosts before version 14 have no Entities#parent: the group is looked for among the instances of the
// model's group definitions.
VALUE find_group_definition(VALUE group) {
  const HostMethodIds& ids = host_api.ids;
  VALUE definitions = funcall(funcall(group, ids.model), ids.definitions);
  std::uint32_t count = count_of(definitions, ids.length);
  for (std::uint32_t i = 0; i < count; ++i) {
    VALUE definition = funcall(definitions, ids.at, from_u32(i));
    if (!RTEST(funcall(definition, ids.group_p))) continue;
    VALUE instances = funcall(definition, ids.instances);
    std::uint32_t n = count_of(instances, ids.length);
    for (std::uint32_t k = 0; k < n; ++k) {
      // Compared as VALUE identity, so only the very same Ruby object matches; the first matching
      // definition is returned and the rest are left unread.
      if (funcall(instances, ids.at, from_u32(k)) == group) return definition;
    }
  }
  RB_GC_GUARD(definitions);
  return Qnil;
}

}  // namespace

VALUE definition_of(VALUE instance) {
  const HostMethodIds& ids = host_api.ids;
  if (RTEST(rb_obj_is_kind_of(instance, host_api.component_instance)))
    return funcall(instance, ids.definition);
  if (host_api.major_version >= 14) return funcall(funcall(instance, ids.entities), ids.parent);
  return find_group_definition(instance);
}

void carry_display_properties(VALUE from, VALUE to) {
  const HostMethodIds& ids = host_api.ids;
  const ID getters[] = {ids.material,           ids.layer,     ids.casts_shadows_p,
                        ids.receives_shadows_p, ids.visible_p, ids.name};
  const ID setters[] = {ids.set_material,         ids.set_layer,   ids.set_casts_shadows,
                        ids.set_receives_shadows, ids.set_visible, ids.set_name};
  // count is taken from getters, so setters must name the same properties in the same positions:
  // values[i], read with getters[i], is written with setters[i].
  constexpr std::size_t count = sizeof getters / sizeof getters[0];
  VALUE values[count];
  for (std::size_t i = 0; i < count; ++i)
    values[i] = funcall(from, getters[i]);
  for (std::size_t i = 0; i < count; ++i)
    funcall(to, setters[i], values[i]);
}

bool block_accepts(VALUE value) {
  // Any truthy answer accepts, not only true: nil and false refuse, while 0 accepts.
  return RTEST(protect([&]() { return rb_yield(value); }));
}

}  // namespace orven::group
