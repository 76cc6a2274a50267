// VirtualKeyNames: the library's vocabulary of key names, with no interpreter involved. Three tables
// hold it: the reverse table (virtual-key code to primary name), the name table (primary name to code)
// and the alias table (further names to code, searched after the name table). Names are lower case and
// compared unit by unit (ordinal, case-sensitive); callers fold case first where they want to.
#pragma once

#include <map>

#include "platform.hpp"

namespace orven::input {

using KeyNamesByCode = std::map<int, WString>;
using KeyCodesByName = std::map<WString, int>;

// The three tables, wherever they live (the process-wide ones, or a test's own).
struct VirtualKeyNames {
  KeyNamesByCode& names;    // 166 codes
  KeyCodesByName& codes;    // 169 primary names
  KeyCodesByName& aliases;  // 130 aliases

  // Builds the tables from the vocabulary when they are empty; once built they never change, so a
  // second call does nothing.
  void fill() const;

  // The primary name of a code, or nullptr when the code has none.
  const WString* name_of(int code) const;

  // The code of a name (a primary name first, then an alias), or 0 when neither table holds it.
  int code_of(const WCHAR* name) const;
};

// Lower-cases the letters A to Z of zero-terminated text in place; every other unit stays.
void lower_ascii_letters(WCHAR* text);

}  // namespace orven::input
