// The home of the Ruby objects that native records refer to across calls (a timer's block, a message
// box's block). They live in a Ruby Array reached only from a root of the collector whose mark function
// pins each member: the collector neither frees nor moves a member while it is kept, so the raw VALUE a
// native record holds stays the object's address until the record lets it go. An Array that is only a
// root keeps its members alive but lets a compaction move them, and the native copy would then dangle.
//
// Interpreter threads only (the collector's mark runs with the interpreter lock held, as every call here
// must).
#pragma once

#include "core/ruby.hpp"

namespace orven {

class KeptObjects {
 public:
  constexpr KeptObjects() = default;
  KeptObjects(const KeptObjects&) = delete;
  KeptObjects& operator=(const KeptObjects&) = delete;

  // Creates the Array and the root that pins it; later calls do nothing. Raises as the bridge does.
  void create();
  // Keeps `object` (once more, when it is kept already). Raises as the bridge does.
  void keep(VALUE object);
  // Lets go of one keeping of `object`; nothing when it is not kept (or the home was never created).
  void release(VALUE object);
  // Lets go of every member.
  void clear() noexcept;

 private:
  static void mark(void* data);

  // Pinned by the root's mark function, like the members; only the root refers to it.
  VALUE members_ = Qnil;
};

}  // namespace orven
