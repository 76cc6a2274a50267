// VirtualKeyNames: the library's vocabulary of key names, with no interpreter involved. Three tables
// hold it: the reverse table (virtual-key code to primary name), the name table (primary name to code)
// and the alias table (further names to code, searched after the name table). Names are lower case and
// compared unit by unit (ordinal, case-sensitive); callers fold case first where they want to.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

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

// The name and alias tables as one hash index over the names' UTF-8 bytes, for looking a name up as it
// arrives from Ruby, without converting it: one probe sequence, no allocation.
class KeyNameIndex {
 public:
  // Indexes every name of `tables` (a primary name wins over an alias of the same spelling); empties
  // the index first.
  void build(const VirtualKeyNames& tables);

  // The code of the name given as UTF-8 `bytes`, its letters A to Z taken as lower case (every other byte
  // as it is); 0 when no table holds it.
  int code_of(const char* bytes, std::size_t length) const;

  bool empty() const { return slots_.empty(); }

 private:
  struct Slot {
    std::string name;  // empty for a free slot
    int code = 0;
  };
  std::vector<Slot> slots_;  // open addressing, linear probing; a power of two, at most half full
  std::size_t longest_ = 0;
};

// Lower-cases the letters A to Z of zero-terminated text in place; every other unit stays.
void lower_ascii_letters(WCHAR* text);

}  // namespace orven::input
