// The receiving half of user messages. The sender's process chooses every byte of the buffer, its length
// field included: each read must succeed in full, the text is bounded before anything is allocated, and
// the text of Arrays and Hashes is parsed as a literal, never evaluated. Whatever fails drops the message
// without a word; the host's own procedure still gets it.
#include <new>
#include <string>

#include "core/bridge.hpp"
#include "core/callback_guard.hpp"
#include "core/literal_value.hpp"
#include "host/callback_names.hpp"
#include "host/observers.hpp"
#include "host/user_message_format.hpp"
#include "system/process_handle.hpp"

namespace orven::host {

namespace {

// What the buffer held, read in full before any Ruby value is made.
struct Received {
  UserDataType type = UserDataType::kNil;
  std::int32_t integer = 0;
  double real = 0.0;
  std::string text;
};

bool read_exact(HANDLE process, std::uintptr_t address, void* out, std::size_t size) {
  SIZE_T got = 0;
  return ReadProcessMemory(process, reinterpret_cast<LPCVOID>(address), out, size, &got) == TRUE &&
         got == size;
}

bool read_buffer(HANDLE process, std::uintptr_t address, Received& received) {
  std::uint32_t header[2] = {};
  if (!read_exact(process, address, header, sizeof header) || header[0] != kUserMessageMagic) return false;
  if (header[1] > static_cast<std::uint32_t>(UserDataType::kHash)) return false;
  received.type = static_cast<UserDataType>(header[1]);
  switch (received.type) {
    case UserDataType::kNil:
    case UserDataType::kTrue:
    case UserDataType::kFalse:
      return true;
    case UserDataType::kInteger:
      return read_exact(process, address + 8, &received.integer, sizeof received.integer);
    case UserDataType::kFloat:
      return read_exact(process, address + 8, &received.real, sizeof received.real);
    default:
      break;
  }
  std::uint32_t length = 0;
  if (!read_exact(process, address + 8, &length, sizeof length) || length > kMaxUserMessageText) return false;
  try {
    received.text.assign(length, '\0');
  } catch (const std::bad_alloc&) {
    return false;
  }
  return length == 0 || read_exact(process, address + kUserMessageTextOffset, &received.text[0], length);
}

// The Ruby value of what was read. Throws (RubyError for a text that is not a literal, RubyJump for an
// interpreter error such as a Symbol name that is not valid UTF-8); the caller drops the message then.
VALUE value_of(const Received& r) {
  const char* text = r.text.data();
  long size = static_cast<long>(r.text.size());
  switch (r.type) {
    case UserDataType::kNil:
      return Qnil;
    case UserDataType::kTrue:
      return Qtrue;
    case UserDataType::kFalse:
      return Qfalse;
    case UserDataType::kInteger:
      return from_i32(r.integer);
    case UserDataType::kFloat:
      return from_double(r.real);
    case UserDataType::kBigInteger:
      return protect([&]() { return rb_str_to_inum(rb_utf8_str_new(text, size), 10, 0); });
    case UserDataType::kString:
      return protect([&]() { return rb_utf8_str_new(text, size); });
    case UserDataType::kSymbol:
      // The name ends at its first zero byte, if any.
      return protect([&]() { return rb_to_symbol(rb_utf8_str_new_cstr(text)); });
    case UserDataType::kArray:
    case UserDataType::kHash:
      return read_literal(text, r.text.size());
  }
  return Qnil;
}

}  // namespace

void receive_user_message(UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  HWND sender = reinterpret_cast<HWND>(wparam);
  if (IsWindow(sender) != TRUE) return;
  Received received;
  {
    DWORD process_id = 0;
    GetWindowThreadProcessId(sender, &process_id);
    system::ProcessHandle process(process_id);
    if (!process.get() || !read_buffer(process.get(), static_cast<std::uintptr_t>(lparam), received)) return;
  }
  VALUE arguments[3] = {Qnil, Qnil, Qnil};
  bool made = rescue_callback(
      [&]() {
        arguments[0] = from_handle(sender);
        arguments[1] = INT2FIX(message - kFirstUserMessage);
        arguments[2] = value_of(received);
      },
      [](VALUE) {});
  if (made) notify_observers(callbacks.swo_on_user_message, 3, arguments, false);
}

}  // namespace orven::host
