// threaded_messagebox and the life of its request: made by the method, owned by the box's thread while
// the box is up, queued for the interpreter's thread when it closes, and released by the Ruby thread that
// ran the block. The message-box lock guards the queue of closed boxes and the detached flag; nothing that
// can call Ruby code runs under it. The lock lives from attach to the process's end: a box still up at
// detach must be able to learn, under it, that it has nobody to hand its answer to. The block list is
// touched by interpreter threads only, which the interpreter's own lock keeps apart.
#include "host/message_boxes.hpp"

#include <memory>
#include <vector>

#include "core/bridge.hpp"
#include "core/callback_guard.hpp"
#include "core/kept_objects.hpp"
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
  // Pinned by the block list until the block has run or detach has let it go; once the block's Ruby thread
  // exists, that thread's own variable finds the block again.
  VALUE block = Qnil;
};

struct MessageBoxState {
  CRITICAL_SECTION lock{};
  bool lock_created = false;
  KeptObjects blocks;  // the blocks of the boxes up or not yet answered, from attach on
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

// After detach the list is empty and there is nothing to forget.
void forget_block(VALUE block) noexcept {
  rescue_callback([&]() { boxes.blocks.release(block); }, [](VALUE) {});
}

ID block_variable() {
  static const ID id = rb_intern("__orven_message_box_block");
  return id;
}

// The body of the Ruby thread of a closed box.
VALUE run_block(void* parameter) {
  std::unique_ptr<MessageBoxRequest> request(static_cast<MessageBoxRequest*>(parameter));
  VALUE result = INT2FIX(request->result);
  // The thread's variable follows the block when the collector moves it. The request's copy is good only
  // while the list pins it, which is all that is left when the variable could not be set.
  VALUE block = rb_thread_local_aref(rb_thread_current(), block_variable());
  if (NIL_P(block)) {
    BoxLock lock;
    if (boxes.detached) return Qnil;
    block = request->block;
  }
  rescue_callback([&]() { funcall(block, rb_intern("call"), result); });
  forget_block(block);
  RB_GC_GUARD(block);
  return Qnil;
}

void start(MessageBoxRequest* request) noexcept {
  const ID variable = block_variable();
  VALUE thread = Qnil;
  rescue_callback([&]() { thread = protect([&]() { return rb_thread_create(run_block, request); }); });
  if (NIL_P(thread)) {
    forget_block(request->block);
    delete request;
    return;
  }
  // The thread owns the request now. It cannot run before this thread lets it; from then on its variable
  // keeps the block alive.
  rescue_callback([&]() { protect([&]() { return rb_thread_local_aset(thread, variable, request->block); }); });
  RB_GC_GUARD(thread);
}

}  // namespace

void create_message_box_state() {
  if (!boxes.lock_created) {
    InitializeCriticalSection(&boxes.lock);
    boxes.lock_created = true;
  }
  boxes.wake_up = RegisterWindowMessageW(ORVEN_WIDE("ORVEN message box closed"));
  boxes.blocks.create();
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
  }
  boxes.blocks.clear();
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
  }
  boxes.blocks.keep(block);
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
