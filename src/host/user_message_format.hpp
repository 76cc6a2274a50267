// The buffer that carries a user message between host instances. The message (0x5000 + id) holds only
// its address: the receiver reads the buffer out of the sender's process while the sender waits in
// SendMessageW. Little-endian throughout:
//
//   offset 0   u32  magic 1463
//   offset 4   u32  type code (UserDataType)
//   offset 8   i32  kInteger: the value
//   offset 8   f64  kFloat: the value
//   offset 8   u32  text types: the text's length n in bytes
//   offset 12  n    text types: the UTF-8 text, then a zero byte that the receiver never reads
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform.hpp"

namespace orven::host {

constexpr std::uint32_t kUserMessageMagic = 1463;
constexpr UINT kFirstUserMessage = 0x5000;
constexpr std::uint32_t kMaxUserMessageId = 4095;
constexpr std::size_t kUserMessageHeader = 8;
constexpr std::size_t kUserMessageTextOffset = 12;

// The longest text a user message carries. The receiver allocates what the sender's length field says
// before reading, and another process chooses that field: a bound keeps a hostile length from making it
// try a huge allocation. 64 MiB is far beyond any literal a script sends between instances and small
// enough to allocate anywhere; the sender refuses longer texts instead of having them dropped.
constexpr std::uint32_t kMaxUserMessageText = 64u << 20;

enum class UserDataType : std::uint32_t {
  kNil = 0,
  kTrue = 1,
  kFalse = 2,
  kInteger = 3,     // an Integer from -2**31 to 2**31 - 1
  kFloat = 4,       // a double
  kBigInteger = 5,  // any other Integer, as decimal text
  kString = 6,      // the String's bytes
  kSymbol = 7,      // the name
  kArray = 8,       // literal text
  kHash = 9,        // literal text
};

// Whether a message number is a user message, and its id.
inline bool is_user_message(UINT message) {
  return message >= kFirstUserMessage && message <= kFirstUserMessage + kMaxUserMessageId;
}

// The receiver's half, in the main window's procedure: reads the message's buffer out of the process of
// the window `wparam` names and tells the observers (swo_on_user_message). Whatever the buffer holds, it
// never throws and never calls Ruby with a value not read in full; a buffer it cannot read or accept is
// dropped silently.
void receive_user_message(UINT message, WPARAM wparam, LPARAM lparam) noexcept;

}  // namespace orven::host
