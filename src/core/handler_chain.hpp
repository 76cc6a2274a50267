// Keeps the thread's chain of exception-registration records true to the stack the library runs on.
//
// The bridge carries errors to a method's boundary as C++ exceptions, which the C++ runtime raises through
// the system's exception dispatcher. 64-bit Windows searches for a handler through the unwind tables of
// the frames on the stack alone. Wine's dispatcher also calls the handlers of the records on the thread's
// chain (where it keeps its own guarded frames) as soon as their address lies below the stack pointer of
// the frame it is searching. Ruby's fibers run on stacks of their own but leave the chain as it was, so on
// a fiber its head is a record on the stack of the code that resumed the fiber: where that stack lies
// below the fiber's, Wine calls that record's handler before it looks at a single frame of the library
// (the thread's outermost one reports the exception as unhandled), and the C++ runtime ends the process.
//
// So every boundary that finds the head of the chain below its own frame puts a record of its own in
// front: it lies above every frame that an error of the method can come from, so the dispatcher stops
// there, and its handler declines whatever does reach it, after which the chain goes on as before.
// `protect` takes the record off while Ruby runs, so that Ruby code, and any fiber it switches to, sees the
// chain as it was, and puts it back in front of whatever head Ruby left. Everything here is trivially
// destructible and is undone by an explicit call, also on the paths that leave by a Ruby exception.
#pragma once

#include <cstdint>

#include "platform.hpp"

namespace orven::detail {

// A record the boundary `front` puts at the head of the chain; `linked` says whether it did.
struct ChainFront {
  platform::HandlerRecord record;
  bool linked;
};

// The end of the chain.
inline platform::HandlerRecord* chain_end() {
  return reinterpret_cast<platform::HandlerRecord*>(~std::uintptr_t{0});
}

inline std::uintptr_t address_of(const volatile void* p) {
  return reinterpret_cast<std::uintptr_t>(p);
}

// Puts `front.record` at the head of the chain when the head lies below it.
inline void link_front(ChainFront& front) {
  front.linked = false;
  if constexpr (platform::kHandlerChain) {
    platform::HandlerRecord* head = platform::handler_chain();
    if (head == nullptr || head == chain_end() || address_of(head) > address_of(&front.record)) return;
    front.record.Next = head;
    platform::set_declining_handler(front.record);
    platform::set_handler_chain(&front.record);
    front.linked = true;
  }
}

// Takes `front.record` off the head of the chain again.
inline void unlink_front(ChainFront& front) {
  if constexpr (platform::kHandlerChain) {
    if (front.linked && platform::handler_chain() == &front.record)
      platform::set_handler_chain(front.record.Next);
    front.linked = false;
  }
}

// The record of a boundary that `open_gap` took off the chain while Ruby runs, or null.
using ChainGap = platform::HandlerRecord*;

// When the head of the chain is a boundary's record on this stack, takes it off and returns it.
inline ChainGap open_gap() {
  if constexpr (platform::kHandlerChain) {
    platform::HandlerRecord* head = platform::handler_chain();
    const volatile char here = 0;
    // Only a record between this frame and the top of this stack can be a live boundary's.
    if (address_of(head) <= address_of(&here) || address_of(head) >= address_of(platform::stack_base())) {
      return nullptr;
    }
    if (!platform::has_declining_handler(*head)) return nullptr;
    platform::set_handler_chain(head->Next);
    return head;
  } else {
    return nullptr;
  }
}

// Puts the record of `gap` back in front of whatever head Ruby left.
inline void close_gap(ChainGap gap) {
  if constexpr (platform::kHandlerChain) {
    if (gap == nullptr) return;
    gap->Next = platform::handler_chain();
    platform::set_handler_chain(gap);
  }
}

}  // namespace orven::detail
