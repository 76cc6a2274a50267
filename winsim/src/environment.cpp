// ExpandEnvironmentStringsW over the process environment (win32-semantics 10). Variable names compare
// case-insensitively, as on Windows; a name that is not defined stays as written, with its % signs.
#include <algorithm>

#include "native_text.hpp"
#include "text_util.hpp"

extern char** environ;

namespace winsim::detail {
namespace {

bool lookup(const wstring& name, wstring& value) {
  for (char** entry = environ; entry && *entry; ++entry) {
    wstring text = from_native(*entry);
    std::size_t equals = text.find(u'=');
    if (equals != wstring::npos && equal_ignore_case(text.substr(0, equals), name)) {
      value = text.substr(equals + 1);
      return true;
    }
  }
  return false;
}

wstring expand(const wstring& text) {
  wstring out;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t close = text[i] == u'%' ? text.find(u'%', i + 1) : wstring::npos;
    wstring value;
    if (close != wstring::npos && close > i + 1 && lookup(text.substr(i + 1, close - i - 1), value)) {
      out += value;
      i = close + 1;
    } else if (close != wstring::npos && close > i + 1) {
      // Not defined: the text up to the closing % stays, which may open the next name.
      out += text.substr(i, close - i);
      i = close;
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" DWORD WINAPI ExpandEnvironmentStringsW(LPCWSTR lpSrc, LPWSTR lpDst, DWORD nSize) {
  if (!lpSrc) {
    set_error(ERROR_INVALID_PARAMETER);
    return 0;
  }
  wstring expanded = expand(lpSrc);
  DWORD needed = static_cast<DWORD>(expanded.size() + 1);
  if (lpDst && nSize >= needed) {
    std::copy(expanded.begin(), expanded.end(), lpDst);
    lpDst[expanded.size()] = 0;
  }
  return needed;
}
