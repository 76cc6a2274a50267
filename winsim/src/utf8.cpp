// WideCharToMultiByte / MultiByteToWideChar for CP_UTF8 (win32-semantics 12.2). Other code pages
// are refused with ERROR_INVALID_PARAMETER: the library converts only UTF-8.
#include <cstring>
#include <string>

#include "text_util.hpp"

namespace winsim::detail {
namespace {

// Stands in for an unpaired surrogate or an ill-formed UTF-8 subpart when the caller did not ask
// for strict conversion.
constexpr char32_t kReplacement = 0xFFFD;

// Emits 1 to 4 bytes by the value's range. For example, 0xE9 is below 0x800, so it becomes 0xC3
// 0xA9. encode passes nothing above 0x10FFFF, so four bytes always suffice.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Values at or above 0x10000 split into a surrogate pair. For example, 0x1F600 - 0x10000 = 0xF600,
// which gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
void append_utf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
  }
}

// False when an unpaired surrogate is met and `strict`; otherwise it becomes U+FFFD.
bool encode(const char16_t* src, std::size_t count, bool strict, std::string& out) {
  for (std::size_t i = 0; i < count; ++i) {
    char32_t c = src[i];
    // A high surrogate combines only with a low one that is still inside count, and ++i consumes
    // that low surrogate. A high surrogate at the end of the span, or a lone low one, falls to the
    // next branch.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < count && src[i + 1] >= 0xDC00 && src[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (src[++i] - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      if (strict) return false;
      c = kReplacement;
    }
    append_utf8(out, c);
  }
  return true;
}

// Ill-formed input becomes one U+FFFD per maximal subpart (the Unicode recommendation that
// Windows follows); false when it is met and `strict`.
bool decode(const unsigned char* src, std::size_t count, bool strict, std::u16string& out) {
  std::size_t i = 0;
  while (i < count) {
    unsigned char lead = src[i++];
    if (lead < 0x80) {
      out += lead;
      continue;
    }
    // trail stays 0 for the leads 0x80 to 0xC1 and 0xF5 to 0xFF, so complete is false and such a
    // byte becomes one ill-formed subpart on its own.
    int trail = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;  // range of the first continuation byte
    char32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      trail = 1;
      c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      trail = 2;
      c = lead & 0x0F;
      if (lead == 0xE0) low = 0xA0;   // no overlong forms
      if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      trail = 3;
      c = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    }
    bool complete = trail > 0;
    // Only the first continuation byte has the narrowed range; the loop increment resets low and
    // high to 0x80..0xBF for the rest. A rejected byte is not consumed, so it starts the next
    // sequence, which yields one U+FFFD per maximal subpart.
    for (int k = 0; k < trail; ++k, low = 0x80, high = 0xBF) {
      if (i >= count || src[i] < low || src[i] > high) {
        complete = false;
        break;
      }
      c = (c << 6) | (src[i++] & 0x3F);
    }
    if (!complete) {
      if (strict) return false;
      c = kReplacement;
    }
    append_utf16(out, c);
  }
  return true;
}

int fail(DWORD error) {
  SetLastError(error);
  return 0;
}

// Copies the converted text out, or reports the size when `capacity` is 0.
template <typename Unit>
int deliver(const std::basic_string<Unit>& converted, Unit* dst, int capacity) {
  // A capacity of 0 is the size query: dst is not touched and the full converted length is
  // returned.
  if (capacity == 0) return static_cast<int>(converted.size());
  if (converted.size() > static_cast<std::size_t>(capacity)) {
    // When the result does not fit, the first capacity units are still written before the call
    // returns 0 with ERROR_INSUFFICIENT_BUFFER.
    std::memcpy(dst, converted.data(), static_cast<std::size_t>(capacity) * sizeof(Unit));
    return fail(ERROR_INSUFFICIENT_BUFFER);
  }
  std::memcpy(dst, converted.data(), converted.size() * sizeof(Unit));
  return static_cast<int>(converted.size());
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

int WINAPI WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWCH lpWideCharStr, int cchWideChar,
                               LPSTR lpMultiByteStr, int cbMultiByte, LPCCH lpDefaultChar,
                               LPBOOL lpUsedDefaultChar) {
  // Only CP_UTF8 is accepted, with both default-character pointers null. A zero-length input is
  // refused rather than converted to nothing.
  if (!lpWideCharStr || cchWideChar == 0 || cbMultiByte < 0 || (cbMultiByte && !lpMultiByteStr) ||
      CodePage != CP_UTF8 || lpDefaultChar || lpUsedDefaultChar) {
    return fail(ERROR_INVALID_PARAMETER);
  }
  if (dwFlags & ~static_cast<DWORD>(WC_ERR_INVALID_CHARS)) return fail(ERROR_INVALID_FLAGS);
  // A negative length means NUL-terminated. The + 1 includes the terminator, so it is converted
  // and counted too; for example, L"ab" yields 3.
  std::size_t count = cchWideChar < 0 ? length(lpWideCharStr) + 1 : static_cast<std::size_t>(cchWideChar);
  std::string converted;
  // The flag becomes the strict switch: with WC_ERR_INVALID_CHARS, an unpaired surrogate fails the
  // whole call with ERROR_NO_UNICODE_TRANSLATION, and nothing is written.
  if (!encode(lpWideCharStr, count, dwFlags & WC_ERR_INVALID_CHARS, converted)) {
    return fail(ERROR_NO_UNICODE_TRANSLATION);
  }
  return deliver(converted, lpMultiByteStr, cbMultiByte);
}

int WINAPI MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCCH lpMultiByteStr, int cbMultiByte,
                               LPWSTR lpWideCharStr, int cchWideChar) {
  if (!lpMultiByteStr || cbMultiByte == 0 || cchWideChar < 0 || (cchWideChar && !lpWideCharStr) ||
      CodePage != CP_UTF8) {
    return fail(ERROR_INVALID_PARAMETER);
  }
  if (dwFlags & ~static_cast<DWORD>(MB_ERR_INVALID_CHARS)) return fail(ERROR_INVALID_FLAGS);
  // strlen + 1 counts the terminating NUL byte, which decode passes through as a unit below 0x80.
  std::size_t count =
      cbMultiByte < 0 ? std::strlen(lpMultiByteStr) + 1 : static_cast<std::size_t>(cbMultiByte);
  std::u16string converted;
  if (!decode(reinterpret_cast<const unsigned char*>(lpMultiByteStr), count, dwFlags & MB_ERR_INVALID_CHARS,
              converted)) {
    return fail(ERROR_NO_UNICODE_TRANSLATION);
  }
  return deliver(converted, lpWideCharStr, cchWideChar);
}
}
