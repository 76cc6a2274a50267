// Window classes and the atom table of class names.
#pragma once

#include "state.hpp"

namespace winsim::detail {

// Registers the predefined classes (caller holds the lock, during start-up).
void register_system_classes(State& s);

// The class a CreateWindowExW with this name (string or MAKEINTATOM) and module would use: a local
// class of that module (of any module when it is NULL), then a CS_GLOBALCLASS class, then a
// predefined class. Caller holds the lock.
std::shared_ptr<WindowClass> find_class(State& s, LPCWSTR name, HINSTANCE instance);

// Does the class match a name or atom (as FindWindowExW compares it)?
bool class_matches(State& s, const WindowClass& cls, LPCWSTR name);

}  // namespace winsim::detail
