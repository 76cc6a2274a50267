// The menu walk on the simulation's menus, and the host's shortcut entries turned into accelerators.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/shortcut_combination.hpp"
#include "system/menu_walk.hpp"

namespace orven {
namespace {

// Copies each char to one unit, which is correct only for ASCII text.
WString wide(const std::string& ascii) {
  return WString(ascii.begin(), ascii.end());
}

// The walk records a popup's handle as the value of its path, so handles are compared as integers
// alongside command ids.
std::uint64_t value_of(HMENU menu) {
  return reinterpret_cast<std::uintptr_t>(menu);
}

void append(HMENU menu, UINT id, const std::string& text) {
  ASSERT_TRUE(AppendMenuW(menu, MF_STRING, id, wide(text).c_str()));
}

HMENU append_popup(HMENU menu, const std::string& text) {
  HMENU popup = CreatePopupMenu();
  // With MF_POPUP the id argument carries the submenu's handle.
  EXPECT_TRUE(AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), wide(text).c_str()));
  return popup;
}

// A menu bar with nested popups, mnemonics, shortcut texts, a separator, an empty popup and two items
// of the same path.
class MenuWalk : public testing::Test {
 protected:
  void SetUp() override {
    bar_ = CreateMenu();
    file_ = append_popup(bar_, "&File");
    append(file_, 100, "&New\tCtrl+N");
    AppendMenuW(file_, MF_SEPARATOR, 0, nullptr);
    append(file_, 101, "Save &As...\tCtrl+Shift+S");
    recent_ = append_popup(file_, "&Recent");
    append(recent_, 110, "One");
    edit_ = append_popup(bar_, "&Edit");
    append(edit_, 200, "&Undo\tCtrl+Z");
    append(edit_, 201, "&Undo\tAlt+Backspace");
    empty_ = append_popup(bar_, "Empty");
    // The expected paths show that the walk drops every ampersand, "&&" included, so this item
    // becomes "Tools  more" with two spaces. They also show that items 200 and 201 collapse to the
    // one path Edit/Undo once the mnemonics and tab-separated shortcut text are removed.
    append(bar_, 300, "&&Tools && more");
  }
  // Destroying the bar also destroys the popups attached to it.
  void TearDown() override { DestroyMenu(bar_); }

  std::map<std::string, std::uint64_t> expected(const std::string& prefix) const {
    // The separator has no entry, while each popup, the empty one included, maps to its handle.
    // Under Edit/Undo the later item, 201, is the one kept.
    std::map<std::string, std::uint64_t> paths = {
        {"Edit", value_of(edit_)}, {"Edit/Undo", 201},       {"Empty", value_of(empty_)},
        {"File", value_of(file_)}, {"File/New", 100},        {"File/Recent", value_of(recent_)},
        {"File/Recent/One", 110},  {"File/Save As...", 101}, {"Tools  more", 300},
    };
    std::map<std::string, std::uint64_t> out;
    for (const auto& [path, value] : paths)
      out[prefix.empty() ? path : prefix + "/" + path] = value;
    return out;
  }

  // Path to value, and the paths of submenus.
  static std::map<std::string, std::uint64_t> narrow(const system::MenuWalkTable& table) {
    std::map<std::string, std::uint64_t> out;
    for (const auto& [path, item] : table)
      out[std::string(path.begin(), path.end())] = item.value;
    return out;
  }
  static std::vector<std::string> submenus(const system::MenuWalkTable& table) {
    std::vector<std::string> out;
    for (const auto& [path, item] : table) {
      if (item.submenu) out.emplace_back(path.begin(), path.end());
    }
    return out;
  }

  HMENU bar_ = nullptr, file_ = nullptr, recent_ = nullptr, edit_ = nullptr, empty_ = nullptr;
};

TEST_F(MenuWalk, PathsNameEveryCommandAndSubmenuLastItemWinning) {
  system::MenuWalkTable table;
  system::walk_menu(bar_, WString(), table);
  EXPECT_EQ(narrow(table), expected(""));
  EXPECT_EQ(submenus(table), (std::vector<std::string>{"Edit", "Empty", "File", "File/Recent"}));
  // The table is ordered by wide path, so "Edit" comes before "Edit/Undo" and "Edit/Undo" before
  // "Empty".
  EXPECT_EQ(table.begin()->first, wide("Edit")) << "ordinal order, a path before what it begins";
  EXPECT_EQ(std::next(table.begin())->first, wide("Edit/Undo"));
}

TEST_F(MenuWalk, APrefixStandsBeforeEveryPath) {
  system::MenuWalkTable table;
  system::walk_menu(bar_, wide("Main"), table);
  EXPECT_EQ(narrow(table), expected("Main"));
}

TEST_F(MenuWalk, NoMenuAndLongTexts) {
  system::MenuWalkTable table;
  // A null menu adds no entries and does not fail.
  system::walk_menu(nullptr, WString(), table);
  EXPECT_TRUE(table.empty());
  HMENU menu = CreatePopupMenu();
  // A 300-unit item text is cut to kMenuWalkTextLength units in its path.
  append(menu, 7, std::string(300, 'x'));
  system::walk_menu(menu, WString(), table);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table.begin()->first, wide(std::string(system::kMenuWalkTextLength, 'x')));
  DestroyMenu(menu);
}

class Shortcuts : public testing::Test {
 protected:
  void SetUp() override {
    names_.fill();
    // "File" is flagged as a submenu, so the shortcut entry naming it is refused below.
    commands_ = {{wide("Edit/Undo"), {200, false}},
                 {wide("Edit/Redo"), {201, false}},
                 {wide("File"), {0x10044, true}}};
  }

  // Parts translated back to English through `english`, the rest kept as they are.
  bool add(const std::string& entry) {
    // The callback receives each part of the combination with its length. The lambda looks the
    // part up in english_ and returns the part unchanged if it has no translation.
    return host::add_shortcut(table_, wide(entry).c_str(), entry.size(), commands_, names_,
                              [&](const WCHAR* text, std::size_t length) {
                                WString part(text, length);
                                auto found = english_.find(part);
                                return found == english_.end() ? part : found->second;
                              });
  }

  AcceleratorKey only_key() const {
    EXPECT_EQ(table_.size(), 1u);
    // An empty table yields a key that matches no case, so the comparison fails instead of
    // dereferencing an empty map.
    return table_.empty() ? AcceleratorKey{9, 9, 9, 9} : table_.begin()->first;
  }

  input::KeyNamesByCode by_code_;
  input::KeyCodesByName by_name_;
  input::KeyCodesByName by_alias_;
  input::VirtualKeyNames names_{by_code_, by_name_, by_alias_};
  system::MenuWalkTable commands_;
  std::map<WString, WString> english_;
  AcceleratorTable table_;
};

struct CombinationCase {
  const char* combination;
  AcceleratorKey key;
};

TEST_F(Shortcuts, CombinationsGiveModifiersAndKeys) {
  // AcceleratorKey fields run control, alt, shift, then virtual key. An unknown key name leaves
  // the key 0, and even an empty combination is added, with an all-zero key.
  const CombinationCase cases[] = {
      {"Ctrl+Shift+A", {1, 0, 1, 'A'}},
      {"Alt+F4", {0, 1, 0, VK_F4}},
      {"ctrl+ALT+Shift+Delete", {1, 1, 1, VK_DELETE}},
      {"Ctrl++", {1, 0, 0, VK_OEM_PLUS}},  // the last unit belongs to the last part
      {"++", {0, 0, 0, VK_OEM_PLUS}},      // an empty part, then "+"
      {"Ctrl++A", {1, 0, 0, 'A'}},         // the empty part between the plus signs is skipped
      {"Ctrl+", {0, 0, 0, 0}},             // "Ctrl+" is one part, and no key's name
      {"A+B", {0, 0, 0, 'B'}},             // a later key replaces an earlier one
      {"Shift+Nosuchkey", {0, 0, 1, 0}},
      {"Space", {0, 0, 0, VK_SPACE}},
      {"", {0, 0, 0, 0}},
  };
  for (const CombinationCase& c : cases) {
    table_.clear();
    // An entry is the combination, one tab, then a command path that must match a walked path
    // exactly.
    ASSERT_TRUE(add(std::string(c.combination) + "\tEdit/Undo")) << c.combination;
    AcceleratorKey key = only_key();
    EXPECT_EQ(key, c.key) << c.combination << ": " << int(key.control) << int(key.alt) << int(key.shift)
                          << " " << key.virtual_key;
    EXPECT_EQ(table_.begin()->second, 200u);
  }
}

TEST_F(Shortcuts, LocalizedModifierNamesAreTranslatedBack) {
  // Translations match whole parts, and the case of the English result does not matter: "SHIFT"
  // still sets shift.
  english_ = {{wide("Strg"), wide("Ctrl")}, {wide("Umschalt"), wide("SHIFT")}};
  ASSERT_TRUE(add("Strg+Umschalt+Z\tEdit/Redo"));
  EXPECT_EQ(only_key(), (AcceleratorKey{1, 0, 1, 'Z'}));
  table_.clear();
  ASSERT_TRUE(add("Maj+Z\tEdit/Redo")) << "a name without a translation is taken as it is";
  EXPECT_EQ(only_key(), (AcceleratorKey{0, 0, 0, 'Z'}));
}

// Malformed entries, and one whose path opens a submenu: replaying it would send the submenu's handle as
// a command id.
TEST_F(Shortcuts, EntriesWithoutACommandAreLeftOut) {
  // Entries refused in turn: no tab, a space instead of the tab, a trailing space, the wrong case,
  // an empty path, an empty entry, a second tab, and a path to a submenu. None of them may reach
  // the table.
  for (const char* entry : {"Ctrl+Z", "Ctrl+Z Edit/Undo", "Ctrl+Z\tEdit/Undo ", "Ctrl+Z\tedit/undo",
                            "Ctrl+Z\t", "\t", "Ctrl+Z\tEdit/Undo\tmore", "Alt+F\tFile"}) {
    EXPECT_FALSE(add(entry)) << entry;
  }
  EXPECT_TRUE(table_.empty());
}

TEST_F(Shortcuts, TheLaterShortcutForACombinationWins) {
  ASSERT_TRUE(add("Ctrl+Z\tEdit/Undo"));
  ASSERT_TRUE(add("Ctrl+Y\tEdit/Redo"));
  ASSERT_TRUE(add("ctrl+z\tEdit/Redo"));
  // "ctrl+z" makes the same key as "Ctrl+Z", so the third entry replaces command 200 with 201.
  const AcceleratorTable expected = {{{1, 0, 0, 'Z'}, 201}, {{1, 0, 0, 'Y'}, 201}};
  EXPECT_EQ(table_, expected);
}

}  // namespace
}  // namespace orven
