// The one place that knows which Win32 the library is built against: the real Windows headers in the
// Windows build, the simulation's declarations everywhere else. No other file of the library tests the
// platform.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// These need windows.h first; the lean windows.h leaves the multimedia functions (mmsystem.h) out.
#include <commctrl.h>
#include <iphlpapi.h>
#include <mmsystem.h>
#include <psapi.h>
#include <shlwapi.h>
// UTF-16 literal of the platform's WCHAR type.
#define ORVEN_WIDE(text) L##text
// A C function the shared object exports (an extension initialiser).
#define ORVEN_EXPORT extern "C" __declspec(dllexport)
// The library's entry: the .def file exports it under the initialisers' names, not under its own.
#define ORVEN_ENTRY extern "C"
namespace orven::platform {
// The calling thread's chain of exception-registration records, the first field of its thread information
// block, and the top of the stack it runs on. 64-bit Windows finds handlers through unwind tables and does
// not read the chain; Wine keeps handler frames of its own on it (core/handler_chain.hpp).
constexpr bool kHandlerChain = true;
using HandlerRecord = EXCEPTION_REGISTRATION_RECORD;
// NtCurrentTeb() as the block's own Self field (the header's version trips GCC's array-bounds check).
inline NT_TIB* thread_block() {
  NT_TIB* block;
  __asm__("movq %%gs:0x30, %0" : "=r"(block));
  return block;
}
inline HandlerRecord* handler_chain() {
  return static_cast<HandlerRecord* volatile&>(thread_block()->ExceptionList);
}
inline void set_handler_chain(HandlerRecord* head) {
  static_cast<HandlerRecord* volatile&>(thread_block()->ExceptionList) = head;
}
inline const void* stack_base() { return thread_block()->StackBase; }
// The handler of the records the library puts on the chain: it declines every exception.
inline EXCEPTION_DISPOSITION NTAPI decline_exception(EXCEPTION_RECORD*, void*, CONTEXT*, void*) {
  return ExceptionContinueSearch;
}
inline void set_declining_handler(HandlerRecord& record) { record.Handler = &decline_exception; }
inline bool has_declining_handler(const HandlerRecord& record) { return record.Handler == &decline_exception; }
}  // namespace orven::platform
#else
#include <winsim/iphlpapi.h>
#include <winsim/windows.h>
#define ORVEN_WIDE(text) u##text
#define ORVEN_EXPORT extern "C" __attribute__((visibility("default")))
// Visible to the link step, whose version script exports it under the initialisers' names only.
#define ORVEN_ENTRY extern "C" __attribute__((visibility("default")))
namespace orven::platform {
// Exceptions here are found by unwind tables alone: there is no chain of handler records.
constexpr bool kHandlerChain = false;
struct HandlerRecord {
  HandlerRecord* Next;
  void* Handler;
};
inline HandlerRecord* handler_chain() { return nullptr; }
inline void set_handler_chain(HandlerRecord*) {}
inline const void* stack_base() { return nullptr; }
inline void set_declining_handler(HandlerRecord& record) { record.Handler = nullptr; }
inline bool has_declining_handler(const HandlerRecord&) { return false; }
}  // namespace orven::platform
#endif

#include <string>

// Layouts the library hands to Windows, asserted in both builds (x64).
static_assert(sizeof(POINT) == 8 && sizeof(RECT) == 16, "POINT and RECT");
static_assert(sizeof(MSG) == 48, "MSG");
static_assert(sizeof(INPUT) == 40, "INPUT");

namespace orven {
using WString = std::basic_string<WCHAR>;
}  // namespace orven
