#include "core/released_calls.hpp"

#include <mutex>
#include <new>
#include <set>
#include <stdexcept>

#include "core/bridge.hpp"
// After ruby.h, which Ruby 2.7's thread.h does not include itself.
#include <ruby/thread.h>

namespace orven {

namespace detail {

namespace {

// The helper thread's entry: nothing leaves it but the return.
DWORD WINAPI helper_main(LPVOID parameter) {
  std::unique_ptr<std::shared_ptr<HelperCall>> call(static_cast<std::shared_ptr<HelperCall>*>(parameter));
  (*call)->run();
  return 0;
}

void start_helper(const std::shared_ptr<HelperCall>& call) {
  auto shared = std::make_unique<std::shared_ptr<HelperCall>>(call);
  HANDLE thread = CreateThread(nullptr, 0, helper_main, shared.get(), 0, nullptr);
  if (thread == nullptr) throw std::runtime_error("no thread could be started for a call to another thread");
  shared.release();
  CloseHandle(thread);
}

// Runs without the interpreter's lock: returns when the call has finished, when a message sent by another
// thread waits for this one, or when the interpreter wakes the thread for an interrupt.
void* wait_for_helper(void* data) {
  HANDLE signal = static_cast<HelperCall*>(data)->signal();
  MsgWaitForMultipleObjectsEx(1, &signal, INFINITE, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE);
  return nullptr;
}

void wake_waiter(void* data) {
  SetEvent(static_cast<HelperCall*>(data)->signal());
}

// The messages other threads sent to this one: their senders may be what the helper waits for.
void run_sent_messages() {
  MSG message;
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

// Deliveries that a helper waits for: a window procedure runs only those (see run_delivered_call). Never
// destroyed: a helper may still finish while the process ends.
struct AwaitedDeliveries {
  std::mutex lock;
  std::set<Delivery*> deliveries;
};
AwaitedDeliveries& awaited = *new AwaitedDeliveries;

UINT delivered_call_message() {
  static const UINT message = RegisterWindowMessageW(ORVEN_WIDE("ORVEN call on the window's thread"));
  return message;
}

bool take_awaited(Delivery* delivery) noexcept {
  try {
    std::lock_guard<std::mutex> lock(awaited.lock);
    return awaited.deliveries.erase(delivery) != 0;
  } catch (...) {
    return false;
  }
}

}  // namespace

HelperCall::HelperCall() : signal_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
  if (signal_ == nullptr) throw std::bad_alloc();
}

HelperCall::~HelperCall() {
  CloseHandle(signal_);
}

void HelperCall::run() noexcept {
  try {
    perform();
  } catch (...) {
    failure_ = std::current_exception();
  }
  finished_.store(true, std::memory_order_release);
  SetEvent(signal_);
}

void HelperCall::rethrow_failure() const {
  if (failure_) std::rethrow_exception(failure_);
}

void run_on_helper(const std::shared_ptr<HelperCall>& call) {
  start_helper(call);
  HelperCall* waited = call.get();
  for (;;) {
    protect([&]() {
      rb_thread_call_without_gvl2(wait_for_helper, waited, wake_waiter, waited);
      return Qnil;
    });
    if (call->finished()) break;
    run_sent_messages();
    // Thread#kill, Thread#raise or a signal: the exception leaves, the helper finishes alone.
    protect([]() {
      rb_thread_check_ints();
      return Qnil;
    });
  }
  call->rethrow_failure();
}

bool deliver(HWND window, Delivery& delivery) {
  UINT message = delivered_call_message();
  if (message == 0) return false;
  {
    std::lock_guard<std::mutex> lock(awaited.lock);
    awaited.deliveries.insert(&delivery);
  }
  SendMessageW(window, message, 0, reinterpret_cast<LPARAM>(&delivery));
  take_awaited(&delivery);  // still there when the procedure did not run it
  if (delivery.failure) std::rethrow_exception(delivery.failure);
  return delivery.performed;
}

}  // namespace detail

bool of_other_thread(HWND window) {
  DWORD owner = window != nullptr ? GetWindowThreadProcessId(window, nullptr) : 0;
  return owner != 0 && owner != GetCurrentThreadId();
}

bool send_bounded(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  // A window of the calling thread has its procedure called at once, as Windows does whatever the flags.
  // Sent with SMTO_ABORTIFHUNG, Wine refuses it when this very thread has not read its queue for five
  // seconds (a long script between two turns of the host's loop).
  DWORD owner = window != nullptr ? GetWindowThreadProcessId(window, nullptr) : 0;
  if (owner == 0) return false;
  if (owner == GetCurrentThreadId()) {
    result = SendMessageW(window, message, wparam, lparam);
    return true;
  }
  DWORD_PTR answer = 0;
  if (SendMessageTimeoutW(window, message, wparam, lparam, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &answer) == 0)
    return false;
  result = static_cast<LRESULT>(answer);
  return true;
}

bool run_delivered_call(UINT message, LPARAM lparam) noexcept {
  if (message == 0 || message != detail::delivered_call_message()) return false;
  auto* delivery = reinterpret_cast<detail::Delivery*>(lparam);
  if (!detail::take_awaited(delivery)) return true;
  try {
    delivery->perform();
    delivery->performed = true;
  } catch (...) {
    delivery->failure = std::current_exception();
  }
  return true;
}

}  // namespace orven
