// Win32 calls that may wait for another thread, made without the interpreter's lock.
//
// A message sent to a window of another thread waits until that thread reads its messages. A Ruby thread
// that waited so while holding the interpreter's lock would stop every other Ruby thread, and for good when
// the window's thread needs the lock to go on, as the host's user-interface thread does. So such a call is
// made by a helper thread of its own while the Ruby thread that asked for it waits without the lock: the
// waiting thread still runs the messages that other threads send to it (taking the lock for them, as
// SendMessageW would run them), and it gives way to Thread#kill, Thread#raise and signals, leaving the helper
// to finish the call alone.
//
// The call therefore runs on another thread and may outlive the Ruby method that started it: it touches
// native data only, never Ruby, and owns everything it uses (capture by value).
#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform.hpp"

namespace orven {

namespace detail {

// A call shared by the helper thread that makes it and the Ruby thread that waits for it; whichever lets
// go of it last frees it.
class HelperCall {
 public:
  HelperCall();
  virtual ~HelperCall();
  HelperCall(const HelperCall&) = delete;
  HelperCall& operator=(const HelperCall&) = delete;

  // On the helper thread: makes the call, keeps what it threw, then says it has finished.
  void run() noexcept;
  bool finished() const noexcept { return finished_.load(std::memory_order_acquire); }
  // Set when the call has finished, and by the waiter's unblocking function (auto-reset).
  HANDLE signal() const noexcept { return signal_; }
  // On the waiting thread, after the call finished: rethrows what the call threw.
  void rethrow_failure() const;

 protected:
  virtual void perform() = 0;

 private:
  HANDLE signal_;
  std::atomic<bool> finished_{false};
  std::exception_ptr failure_;
};

template <typename F>
class HelperCallOf final : public HelperCall {
 public:
  using Result = std::invoke_result_t<F&>;
  explicit HelperCallOf(F&& function) : function_(std::move(function)) {}
  Result take_result() { return std::move(result_); }

 private:
  void perform() override { result_ = function_(); }

  F function_;
  Result result_{};
};

// Starts the call on a helper thread and waits for it as described above. Throws RubyJump when an interrupt
// raises in the waiting thread, std::runtime_error when no thread can be started.
void run_on_helper(const std::shared_ptr<HelperCall>& call);

// A call handed to a window's own thread through the window's procedure (see run_delivered_call).
struct Delivery {
  virtual void perform() = 0;
  bool performed = false;
  std::exception_ptr failure;

 protected:
  ~Delivery() = default;
};

// Sends the delivery to the window and waits until its procedure has run it; false when it was not run
// (the window is gone, or its procedure does not run deliveries). Rethrows what the delivery threw.
bool deliver(HWND window, Delivery& delivery);

}  // namespace detail

// Whether the window belongs to a thread other than the calling one (a message to it waits for that
// thread). False for the null window and for what is no window.
bool of_other_thread(HWND window);

// The longest a call waits for a window's answer where the answer matters only as done or not done.
constexpr UINT kAnswerTimeoutMs = 5000;

// Sends a message that waits no longer than that, and not at all for a window whose thread looks hung
// (SMTO_ABORTIFHUNG); a window of the calling thread gets it at once, as from SendMessageW. False when the
// window did not answer in time, looks hung or is gone; otherwise `result` is its answer.
bool send_bounded(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);

// Makes `call` on a helper thread while the calling Ruby thread waits without the interpreter's lock; its
// result. The result type must be default-constructible.
template <typename F>
auto call_released(F call) {
  auto helper = std::make_shared<detail::HelperCallOf<F>>(std::move(call));
  detail::run_on_helper(helper);
  return helper->take_result();
}

// Makes `call`, which may send to `window`: directly when the calling thread owns the window (or there is
// no such window), otherwise as call_released does.
template <typename F>
auto call_for_window(HWND window, F call) {
  if (!of_other_thread(window)) return call();
  return call_released(std::move(call));
}

// Makes `call` on the window's own thread, for code that must not run beside that thread (state that its
// window procedures share): directly when it is the calling thread, otherwise through the window's procedure,
// which must pass messages to run_delivered_call, while the calling Ruby thread waits as above. When the
// window is gone or does not run deliveries, the call is not made and the result is the default value.
template <typename F>
auto call_on_window_thread(HWND window, F call) {
  using Result = std::invoke_result_t<F&>;
  if (!of_other_thread(window)) return call();
  return call_released([window, call = std::move(call)]() mutable {
    struct Run final : detail::Delivery {
      F* call;
      Result result{};
      explicit Run(F* f) : call(f) {}
      void perform() override { result = (*call)(); }
    } run(&call);
    detail::deliver(window, run);
    return std::move(run.result);
  });
}

// For a window procedure that runs deliveries, first of all: true when `message` carried one, which has then
// run on this thread (the procedure returns 0 without passing the message on). A delivery is run only when a
// helper of this library is waiting for it, whatever another program sends.
bool run_delivered_call(UINT message, LPARAM lparam) noexcept;

}  // namespace orven
