/*
 * Tests the virtual-key name tables and the byte index built from them. The fixture fills three
 * tables (names by code, codes by name, codes by alias) through one VirtualKeyNames and then
 * checks their sizes, their ordering, lookups both ways and their case rules. A KeyNameIndex built
 * from the filled tables must answer UTF-8 lookups exactly as the wide lookup does for the
 * lower-cased name. lower_ascii_letters is also checked alone, to lower only A to Z.
 */
#include "input/key_names.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utf16.hpp"

namespace orven::input {
namespace {

// Copies each byte to one UTF-16 unit, so it gives the right text only for ASCII names.
WString wide(const char* ascii) {
  return WString(ascii, ascii + std::char_traits<char>::length(ascii));
}

class KeyNames : public testing::Test {
 protected:
  KeyNamesByCode names_;
  KeyCodesByName codes_;
  KeyCodesByName aliases_;
  // Declared after the three tables, because members are initialized in declaration order and the
  // tables must exist before they are handed over.
  VirtualKeyNames tables_{names_, codes_, aliases_};

  // Every test starts from filled tables, so the second fill in the first test checks that
  // refilling adds nothing.
  void SetUp() override { tables_.fill(); }
  int code_of(const char* name) const { return tables_.code_of(wide(name).c_str()); }
  int code_of_wide(const WString& name) const { return tables_.code_of(name.c_str()); }
};

TEST_F(KeyNames, TablesHoldTheWholeVocabularyOnce) {
  // There are more names (169) than named codes (166) because some codes have several names:
  // "kana" and "hanja" map to codes whose name_of answer is "hangul" and "hanji".
  EXPECT_EQ(names_.size(), 166u);
  EXPECT_EQ(codes_.size(), 169u);
  EXPECT_EQ(aliases_.size(), 130u);
  tables_.fill();
  EXPECT_EQ(codes_.size(), 169u) << "filling again changes nothing";
  // Every stored name is lower case, which is why code_of("Ctrl") gives 0 below: the table lookup
  // itself does no case folding.
  for (const auto& [name, code] : codes_) {
    for (WCHAR unit : name)
      EXPECT_FALSE(unit >= 'A' && unit <= 'Z') << code;
  }
}

TEST_F(KeyNames, NameTablesAreInOrdinalOrder) {
  const char* first[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "accept"};
  // codes_ iterates in key order, so the ten digit names come before "a" and "a" comes before
  // "accept".
  auto it = codes_.begin();
  for (const char* name : first)
    EXPECT_EQ((it++)->first, wide(name));
  // Units compare unsigned: the arrows (U+2190...) sort after every ASCII alias.
  EXPECT_EQ(aliases_.rbegin()->first, WString(1, static_cast<WCHAR>(0x2193)));
  // A space, unit 0x20, is the lowest unit of any alias.
  EXPECT_EQ(aliases_.begin()->first, wide(" "));
}

TEST_F(KeyNames, LookupsByCodeAndByName) {
  struct Case {
    const char* name;
    int code;
  };
  const Case by_name[] = {
      {"ctrl", 17}, {"control", 17},   {"f5", 116},        {"numpad+", 107}, {"keypad+", 107}, {" ", 32},
      {"kana", 21}, {"hanja", 25},     {"backslash", 220}, {"\\", 220},      {"\"", 222},      {"`", 192},
      {"@", 50},    {"oemclear", 254}, {"Ctrl", 0},        {"nosuchkey", 0}, {"", 0},
  };
  // A name that is unknown, empty or wrongly cased gives 0, the same value that name_of treats as
  // having no name.
  for (const Case& c : by_name)
    EXPECT_EQ(code_of(c.name), c.code) << c.name;
  EXPECT_EQ(tables_.code_of(WString(1, static_cast<WCHAR>(0x2190)).c_str()), 37);

  const Case by_code[] = {{"hangul", 21}, {"hanji", 25}, {"a", 0x41}, {"oem8", 223}, {"backspace", 8}};
  for (const Case& c : by_code) {
    const WString* name = tables_.name_of(c.code);
    ASSERT_NE(name, nullptr) << c.code;
    EXPECT_EQ(*name, wide(c.name));
  }
  // Codes in range with no name, and codes outside 0 to 255, both give a null pointer instead of
  // an empty name.
  for (int code : {0, 7, 94, 255, 256, -1})
    EXPECT_EQ(tables_.name_of(code), nullptr) << code;
}

TEST(KeyNameCase, OnlyAsciiCapitalsAreLowered) {
  WString text = wide("ShIFT+F5[Z@");
  text.push_back(0x00C0);  // À stays
  text.push_back(0x0391);  // Α stays
  lower_ascii_letters(text.data());
  WString expected = wide("shift+f5[z@");
  expected.push_back(0x00C0);
  expected.push_back(0x0391);
  EXPECT_EQ(text, expected);
}

// The byte index answers what the tables answer for the lower-cased name, for every name of both
// tables and for names it must not hold.
TEST_F(KeyNames, ByteIndexAgreesWithTheTablesWithAsciiCaseFolded) {
  KeyNameIndex index;
  EXPECT_EQ(index.code_of("a", 1), 0) << "an index not built holds nothing";
  index.build(tables_);
  // For each name, both its UTF-8 bytes and the same bytes with a to z raised to capitals must
  // give the code that the unchanged wide name gives.
  for (const KeyCodesByName* table : {&codes_, &aliases_}) {
    for (const auto& [name, code] : *table) {
      std::string bytes = utf16_to_utf8(name.data(), name.size());
      EXPECT_EQ(index.code_of(bytes.data(), bytes.size()), code_of_wide(name)) << bytes;
      for (char& c : bytes)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
      EXPECT_EQ(index.code_of(bytes.data(), bytes.size()), code_of_wide(name)) << bytes;
    }
  }
  const std::string left_arrow = "\xE2\x86\x90";  // U+2190
  EXPECT_EQ(index.code_of(left_arrow.data(), left_arrow.size()), 37);
  // The text passed here must not match: a trailing space, a non-ASCII sequence, an extra letter,
  // and "f5" followed by a NUL byte. That last one is built with an explicit length of 3, and
  // since lengths are passed, the NUL counts as part of the name.
  for (const std::string& other :
       std::vector<std::string>{"", "nosuchkey", "ctrl ", "\xC3\xA4", "F5x", {"f5\0", 3}})
    EXPECT_EQ(index.code_of(other.data(), other.size()), 0) << other;
}

}  // namespace
}  // namespace orven::input
