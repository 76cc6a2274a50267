// ORVEN::Sketchup.send_user_message: the value's buffer, built here and alive while the receiver may read
// it: for the one send that hands its address to the receiver, or, when the receiver did not answer in
// time, for the rest of the process.
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "core/bridge.hpp"
#include "core/literal_writer.hpp"
#include "core/released_calls.hpp"
#include "host/host_windows.hpp"
#include "host/sketchup_module.hpp"
#include "host/user_message_format.hpp"

namespace orven::host {

namespace {

void put_u32(std::string& buffer, std::size_t offset, std::uint32_t value) {
  memcpy(&buffer[offset], &value, sizeof value);
}

std::string header(UserDataType type, std::size_t payload) {
  std::string buffer(kUserMessageHeader + payload, '\0');
  put_u32(buffer, 0, kUserMessageMagic);
  put_u32(buffer, 4, static_cast<std::uint32_t>(type));
  return buffer;
}

std::string text_buffer(UserDataType type, const char* text, std::size_t size) {
  if (size > kMaxUserMessageText) {
    raise_range_error("User data is too large! At most " + std::to_string(kMaxUserMessageText) +
                      " bytes of text can be sent.");
  }
  std::string buffer = header(type, 4 + size + 1);
  put_u32(buffer, 8, static_cast<std::uint32_t>(size));
  if (size != 0) memcpy(&buffer[kUserMessageTextOffset], text, size);
  return buffer;
}

std::string string_buffer(UserDataType type, VALUE string) {
  std::string buffer = text_buffer(type, RSTRING_PTR(string), static_cast<std::size_t>(RSTRING_LEN(string)));
  RB_GC_GUARD(string);
  return buffer;
}

// An Integer goes whole whatever its size: as a 32-bit value when it fits one, as decimal text otherwise.
// (Which Integers the interpreter holds as immediate values depends on the platform, so that is no
// guide: on 64-bit Linux 2**40 is one, and would lose its high bits.)
std::string integer_buffer(VALUE integer) {
  std::int64_t value = 0;
  if (integer_fits_i64(integer, value) && value >= INT32_MIN && value <= INT32_MAX) {
    std::string buffer = header(UserDataType::kInteger, 4);
    put_u32(buffer, 8, static_cast<std::uint32_t>(value));
    return buffer;
  }
  VALUE text =
      protect([&]() { return FIXNUM_P(integer) ? rb_fix2str(integer, 10) : rb_big2str(integer, 10); });
  return string_buffer(UserDataType::kBigInteger, text);
}

[[noreturn]] void unsupported(VALUE data) {
  VALUE texts =
      protect([&]() { return rb_assoc_new(rb_obj_as_string(data), rb_obj_as_string(rb_obj_class(data))); });
  VALUE text = RARRAY_AREF(texts, 0);
  VALUE class_name = RARRAY_AREF(texts, 1);
  std::string message =
      "User data, '" + std::string(RSTRING_PTR(text), RSTRING_LEN(text)) + "', of type '" +
      std::string(RSTRING_PTR(class_name), RSTRING_LEN(class_name)) +
      "' is not supported! Supported types are Nil, Boolean, Fixnum, Float, Bignum, String, "
      "Symbol, Array, and Hash.";
  RB_GC_GUARD(texts);
  raise_type_error(std::move(message));
}

std::string user_data_buffer(VALUE data) {
  if (NIL_P(data)) return header(UserDataType::kNil, 0);
  if (data == Qtrue) return header(UserDataType::kTrue, 0);
  if (data == Qfalse) return header(UserDataType::kFalse, 0);
  if (RB_INTEGER_TYPE_P(data)) return integer_buffer(data);
  if (RB_FLOAT_TYPE_P(data)) {
    std::string buffer = header(UserDataType::kFloat, 8);
    double value = RFLOAT_VALUE(data);
    memcpy(&buffer[8], &value, sizeof value);
    return buffer;
  }
  switch (rb_type(data)) {
    case T_STRING:
      return string_buffer(UserDataType::kString, data);
    case T_SYMBOL:
      return string_buffer(UserDataType::kSymbol, protect([&]() { return rb_sym2str(data); }));
    case T_ARRAY:
    case T_HASH: {
      std::string text = serialise_value(data);
      return text_buffer(RB_TYPE_P(data, T_ARRAY) ? UserDataType::kArray : UserDataType::kHash, text.data(),
                         text.size());
    }
    default:
      unsupported(data);
  }
}

// A receiver that did not answer in time may still read the buffer when it gets to the message: the buffer
// stays, marked so that such a late reading drops the message the sender reported as not delivered.
void keep_for_late_reader(std::string&& buffer) {
  // Never destroyed: a helper thread may still get here while the process ends.
  static auto* lock = new std::mutex;
  static auto* kept = new std::vector<std::string>;
  put_u32(buffer, 0, 0);
  std::lock_guard<std::mutex> guard(*lock);
  kept->push_back(std::move(buffer));
}

// True when the receiver's procedure has run. A receiver of another thread that looks hung gets nothing;
// one that does not answer within the bound is not waited for longer. A window of the calling thread is
// never hung to it, however long the script ran before this call.
bool deliver(HWND target, UINT message, HWND sender, std::string& buffer) {
  if (of_other_thread(target) && IsHungAppWindow(target)) return false;
  LRESULT ignored = 0;
  if (send_bounded(target, message, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(buffer.data()),
                   ignored)) {
    return true;
  }
  if (GetLastError() == ERROR_TIMEOUT) keep_for_late_reader(std::move(buffer));
  return false;
}

}  // namespace

namespace methods {

VALUE send_user_message(VALUE, VALUE window, VALUE id, VALUE data) {
  HWND target = to_window(window);
  std::uint32_t number = to_u32(id);
  if (number > kMaxUserMessageId) raise_range_error("ID must be a fixed value between 0 and 4095.");
  std::string buffer = user_data_buffer(data);
  // A null window gets nothing, and that is no failure.
  if (target == nullptr) return Qtrue;
  HWND sender = host_windows.main;
  return from_bool(call_for_window(target, [target, number, sender, buffer = std::move(buffer)]() mutable {
    return deliver(target, kFirstUserMessage + number, sender, buffer);
  }));
}

}  // namespace methods

}  // namespace orven::host
