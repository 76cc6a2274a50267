// Finding a model object by its entityID. Nested entities are found through their definitions (every
// group and component has one in the model's definition list), so no recursion is needed.
#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "core/root_module.hpp"

namespace orven {

namespace {

// A host collection read by index: its count method and its element method.
struct Indexed {
  ID count;
  ID element;
};

// The member of `collection` whose entityID is `id`, or nil.
VALUE find_in(VALUE collection, Indexed access, std::int32_t id) {
  std::uint32_t count = to_u32(funcall(collection, access.count));
  for (std::uint32_t i = 0; i < count; ++i) {
    VALUE entity = funcall(collection, access.element, from_u32(i));
    if (to_i32(funcall(entity, host_api.ids.entityID)) == id) return entity;
  }
  return Qnil;
}

VALUE active_model() { return funcall(host_api.sketchup, host_api.ids.active_model); }

VALUE get_entity_by_id(VALUE, VALUE id_value) {
  const HostMethodIds& ids = host_api.ids;
  const Indexed by_at{ids.length, ids.at};
  const Indexed by_aref{ids.size, ids.aref};
  std::int32_t id = to_i32(id_value);
  VALUE model = active_model();

  VALUE found = find_in(funcall(model, ids.entities), by_at, id);
  if (!NIL_P(found)) return found;

  VALUE definitions = funcall(model, ids.definitions);
  std::uint32_t count = to_u32(funcall(definitions, ids.length));
  for (std::uint32_t i = 0; i < count; ++i) {
    VALUE definition = funcall(definitions, ids.at, from_u32(i));
    if (to_i32(funcall(definition, ids.entityID)) == id) return definition;
    found = find_in(funcall(definition, ids.instances), by_at, id);
    if (!NIL_P(found)) return found;
    found = find_in(funcall(definition, ids.entities), by_at, id);
    if (!NIL_P(found)) return found;
  }

  found = find_in(funcall(model, ids.materials), by_at, id);
  if (!NIL_P(found)) return found;
  found = find_in(funcall(model, ids.layers), by_at, id);
  if (!NIL_P(found)) return found;
  found = find_in(funcall(model, ids.styles), by_aref, id);
  if (!NIL_P(found)) return found;
  return find_in(funcall(model, ids.pages), by_aref, id);
}

VALUE get_top_entity_by_id(VALUE, VALUE id_value) {
  std::int32_t id = to_i32(id_value);
  return find_in(funcall(active_model(), host_api.ids.entities), {host_api.ids.length, host_api.ids.at}, id);
}

}  // namespace

void init_entity_lookup(VALUE root) {
  define_module_function<get_entity_by_id>(root, "get_entity_by_id");
  define_module_function<get_top_entity_by_id>(root, "get_top_entity_by_id");
}

}  // namespace orven
