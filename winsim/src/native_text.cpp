/*
 * Converts between UTF-16 text and UTF-8 strings in two passes of the Windows conversion calls:
 * the first measures the output length, the second fills a buffer of exactly that size.
 */
#include "native_text.hpp"

namespace winsim::detail {

std::string to_native(const wstring& text) {
  // Empty input returns at once; a zero count is not a valid length for the conversion calls.
  if (text.empty()) return std::string();
  int count = static_cast<int>(text.size());
  int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), count, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), count, out.data(), size, nullptr, nullptr);
  return out;
}

wstring from_native(const std::string& text) {
  if (text.empty()) return wstring();
  int count = static_cast<int>(text.size());
  int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), count, nullptr, 0);
  wstring out(static_cast<std::size_t>(size), u'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), count, out.data(), size);
  return out;
}

}  // namespace winsim::detail
