// SetWindowsHookExW, UnhookWindowsHookEx and CallNextHookEx (win32-semantics 7.1), and the runs of the
// keyboard chains where Windows makes them: the low-level chain from SendInput before the event changes
// anything (input.cpp), each low-level hook in its installing thread; the thread chain when the thread
// reads a key message (retrieve.cpp).
//
// A chain runs its newest hook first; each hook passes the event on with CallNextHookEx, which calls the
// next hook of the chain being run on the calling thread (the handle it is given is ignored, as on
// modern Windows) and answers 0 past the last one. A hook removed while a chain runs is skipped.
#include <algorithm>

#include "state.hpp"

namespace winsim::detail {
namespace {

using Chain = std::vector<std::shared_ptr<Hook>>;

// The chain the calling thread is running and the position of the hook being called.
struct ChainRun {
  const Chain* chain;
  std::size_t next;
};
thread_local ChainRun* t_run = nullptr;

Chain chain_for(int id, DWORD thread_id) {
  State& s = state();
  Lock lock(s.mutex);
  Chain chain;
  for (const auto& hook : s.hooks) {
    if (hook->id == id && !hook->removed && (!hook->target_thread || hook->target_thread == thread_id)) {
      chain.push_back(hook);
    }
  }
  return chain;
}

bool is_removed(const Hook& hook) {
  State& s = state();
  Lock lock(s.mutex);
  return hook.removed;
}

// Calls one hook with `run` as the calling thread's chain, on the thread where the hook runs.
LRESULT call_hook(ChainRun& run, const Hook& hook, int code, WPARAM wparam, LPARAM lparam) {
  auto call = [&]() {
    ChainRun* outer = t_run;
    t_run = &run;
    LRESULT result = hook.proc(code, wparam, lparam);
    t_run = outer;
    return result;
  };
  return hook.id == WH_KEYBOARD_LL ? call_on_thread(hook.thread_id, call) : call();
}

// Calls the first hook of `run` from its position on that is still installed; 0 past the end.
LRESULT call_next(ChainRun& run, int code, WPARAM wparam, LPARAM lparam) {
  while (run.next < run.chain->size()) {
    const Hook& hook = *(*run.chain)[run.next++];
    if (!is_removed(hook)) return call_hook(run, hook, code, wparam, lparam);
  }
  return 0;
}

LRESULT run_chain(int id, int code, WPARAM wparam, LPARAM lparam) {
  Chain chain = chain_for(id, current_thread_id());
  ChainRun run{&chain, 0};
  return call_next(run, code, wparam, lparam);
}

bool is_supported(int id) {
  return id == WH_KEYBOARD || id == WH_KEYBOARD_LL;
}

}  // namespace

bool low_level_keyboard_hooks_swallow(WPARAM message, const KBDLLHOOKSTRUCT& info) {
  KBDLLHOOKSTRUCT copy = info;  // a hook may write to what it is given
  return run_chain(WH_KEYBOARD_LL, HC_ACTION, message, reinterpret_cast<LPARAM>(&copy)) != 0;
}

bool keyboard_hooks_discard(int code, WPARAM vk, LPARAM flags) {
  return run_chain(WH_KEYBOARD, code, vk, flags) != 0;
}

}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

HHOOK WINAPI SetWindowsHookExW(int idHook, HOOKPROC lpfn, HINSTANCE hmod, DWORD dwThreadId) {
  if (!is_supported(idHook)) {
    SetLastError(ERROR_INVALID_HOOK_FILTER);
    return nullptr;
  }
  if (!lpfn) {
    SetLastError(ERROR_INVALID_FILTER_PROC);
    return nullptr;
  }
  State& s = state();
  Lock lock(s.mutex);
  bool low_level = idHook == WH_KEYBOARD_LL;
  // Low-level hooks are global only; a global hook of another kind is code that Windows must load into
  // every process, so it needs its module.
  if ((low_level && dwThreadId) ||
      (dwThreadId && !find_queue(s, dwThreadId) && dwThreadId != current_thread_id())) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (!low_level && !dwThreadId && !hmod) {
    SetLastError(ERROR_HOOK_NEEDS_HMOD);
    return nullptr;
  }
  current_queue(s);  // the installing thread's queue, where its low-level hooks are called
  auto hook = std::make_shared<Hook>();
  hook->handle = reinterpret_cast<HHOOK>(new_handle(s));
  hook->id = idHook;
  hook->proc = lpfn;
  hook->thread_id = current_thread_id();
  hook->target_thread = dwThreadId;
  s.hooks.insert(s.hooks.begin(), hook);
  return hook->handle;
}

BOOL WINAPI UnhookWindowsHookEx(HHOOK hhk) {
  State& s = state();
  Lock lock(s.mutex);
  auto it = std::find_if(s.hooks.begin(), s.hooks.end(), [&](const auto& h) { return h->handle == hhk; });
  if (it == s.hooks.end()) {
    SetLastError(ERROR_INVALID_HOOK_HANDLE);
    return FALSE;
  }
  (*it)->removed = true;
  s.hooks.erase(it);
  return TRUE;
}

LRESULT WINAPI CallNextHookEx(HHOOK, int nCode, WPARAM wParam, LPARAM lParam) {
  return t_run ? call_next(*t_run, nCode, wParam, lParam) : 0;
}
}
