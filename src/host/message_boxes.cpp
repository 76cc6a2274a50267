// threaded_messagebox and the life of its request: made by the method, owned by the box's thread while
// the box is up, queued for the interpreter's thread when it closes, and released by the Ruby thread that
// ran the block. The message-box lock guards the block list, the queue of closed boxes and the detached
// flag; nothing that can call Ruby code runs under it. The lock lives from attach to the process's end: a
// box still up at detach must be able to learn, under it, that it has nobody to hand its answer to.
#include "host/message_boxes.hpp"

#include <memory>
#include <vector>

#include "core/bridge.hpp"
#include "core/callback_guard.hpp"
#include "host/host_windows.hpp"
#include "host/sketchup_module.hpp"

namespace orven::host {

namespace {

constexpr UINT kDefaultStyle = 0x2030;  // MB_TASKMODAL | MB_ICONEXCLAMATION

struct MessageBoxRequest {
  HWND owner = nullptr;
  WideBuffer text;
  WideBuffer title;
  UINT style = 0;
  int result = 0;
  VALUE block = Qnil;  // kept alive by the block list, then by the Ruby thread that runs it
};

struct MessageBoxState {
  CRITICAL_SECTION lock{};
  bool lock_created = false;
  VALUE blocks = Qnil;  // a registered global root from attach on
  std::vector<MessageBoxRequest*> closed;
  bool detached = true;
  UINT wake_up = 0;
};

MessageBoxState boxes;

// Holds the message-box lock for a scope.
class BoxLock {
 public:
  BoxLock() { EnterCriticalSection(&boxes.lock); }
  ~BoxLock() { LeaveCriticalSection(&boxes.lock); }
  BoxLock(const BoxLock&) = delete;
  BoxLock& operator=(const BoxLock&) = delete;
};

// The box's thread: no Ruby here.
DWORD WINAPI message_box_thread(LPVOID parameter) {
  auto* request = static_cast<MessageBoxRequest*>(parameter);
  request->result = MessageBoxW(request->owner, request->text.get(), request->title.get(), request->style);
  bool queued = false;
  {
    BoxLock lock;
    if (!boxes.detached) {
      try {
        boxes.closed.push_back(request);
        queued = true;
      } catch (...) {
      }
    }
  }
  if (queued) {
    PostMessageW(host_windows.main, boxes.wake_up, 0, 0);
  } else {
    delete request;
  }
  return 0;
}

void forget_block(VALUE block) noexcept {
  BoxLock lock;
  if (!boxes.detached) rescue_callback([&]() { remove_from_array(boxes.blocks, block); }, [](VALUE) {});
}

// The body of the Ruby thread of a closed box.
VALUE run_block(void* parameter) {
  std::unique_ptr<MessageBoxRequest> request(static_cast<MessageBoxRequest*>(parameter));
  VALUE result = INT2FIX(request->result);
  VALUE block = request->block;
  rescue_callback([&]() { funcall(block, rb_intern("call"), result); });
  forget_block(block);
  RB_GC_GUARD(block);
  return Qnil;
}

void start(MessageBoxRequest* request) noexcept {
  static ID block_id = rb_intern("__orven_message_box_block");
  bool started = rescue_callback([&]() {
    protect([&]() {
      VALUE thread = rb_thread_create(run_block, request);
      // The new thread cannot run before this thread lets it; from now on it keeps the block alive.
      rb_thread_local_aset(thread, block_id, request->block);
      return thread;
    });
  });
  if (!started) {
    forget_block(request->block);
    delete request;
  }
}

}  // namespace

void create_message_box_state() {
  if (!boxes.lock_created) {
    InitializeCriticalSection(&boxes.lock);
    boxes.lock_created = true;
    rb_gc_register_address(&boxes.blocks);
  }
  boxes.wake_up = RegisterWindowMessageW(ORVEN_WIDE("ORVEN message box closed"));
  boxes.blocks = protect([]() { return rb_ary_new(); });
  BoxLock lock;
  boxes.detached = host_windows.main == nullptr;
}

void clear_message_box_state() noexcept {
  if (!boxes.lock_created) return;
  std::vector<MessageBoxRequest*> closed;
  {
    BoxLock lock;
    boxes.detached = true;
    closed.swap(boxes.closed);
    rb_ary_clear(boxes.blocks);
  }
  for (MessageBoxRequest* request : closed)
    delete request;
}

bool is_message_box_wake_up(UINT message) {
  return boxes.wake_up != 0 && message == boxes.wake_up;
}

void start_closed_message_boxes() noexcept {
  std::vector<MessageBoxRequest*> closed;
  {
    BoxLock lock;
    closed.swap(boxes.closed);
  }
  for (MessageBoxRequest* request : closed)
    start(request);
}

namespace methods {

VALUE threaded_messagebox(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 2, 4);
  auto request = std::make_unique<MessageBoxRequest>();
  request->style = argc >= 3 ? to_u32(argv[2]) : kDefaultStyle;
  request->owner = argc == 4 ? to_window(argv[3]) : nullptr;
  if (!rb_block_given_p())
    raise_argument_error("Expected a block, a messagebox procedure, in addition to all the parameters!");
  request->title = to_wide_string(argv[0]);
  request->text = to_wide_string(argv[1]);
  request->block = protect([]() { return rb_block_proc(); });
  VALUE block = request->block;
  if (!boxes.lock_created) return Qnil;
  {
    BoxLock lock;
    // Without the main window (never attached, or detached) no answer could reach the block.
    if (boxes.detached) return Qnil;
    protect([&]() { return rb_ary_push(boxes.blocks, block); });
  }
  HANDLE thread = CreateThread(nullptr, 0, message_box_thread, request.get(), CREATE_SUSPENDED, nullptr);
  if (thread == nullptr) {
    forget_block(block);
    return Qnil;
  }
  request.release();  // the box's thread owns it now
  ResumeThread(thread);
  RB_GC_GUARD(block);
  return from_handle(thread);
}

}  // namespace methods

}  // namespace orven::host
