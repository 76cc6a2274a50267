// The registry path grammar: roots, separators, the two readings of the last name, and the host's
// settings key by version.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "system/registry_path.hpp"

namespace {

using orven::WString;
using orven::system::host_settings_prefix;
using orven::system::LastName;
using orven::system::parse_registry_path;
using orven::system::RegistryPath;

// Copies each char to one unit, which is correct only for ASCII text.
WString W(const std::string& ascii) {
  return WString(ascii.begin(), ascii.end());
}

std::optional<RegistryPath> parse(const std::string& text, LastName last) {
  WString wide = W(text);
  // The length is passed explicitly, so the parse reads the counted text rather than stopping at a
  // terminator.
  return parse_registry_path(wide.data(), wide.size(), last);
}

struct Case {
  const char* text;
  LastName last;
  HKEY root;  // nullptr: the parse fails
  const char* subkey;
  const char* value_name;
};

// With LastName::value the last name is split off as the value name. With LastName::key it stays
// in the subkey and is also reported as the value name, as the two readings of "Software\X\Y"
// show. Both separators are accepted, even mixed, the root matches in any case, and one trailing
// separator is dropped.
const Case kCases[] = {
    {"HKEY_CURRENT_USER\\Software\\X\\Y", LastName::value, HKEY_CURRENT_USER, "Software\\X", "Y"},
    {"HKEY_CURRENT_USER\\Software\\X\\Y", LastName::key, HKEY_CURRENT_USER, "Software\\X\\Y", "Y"},
    {"HKEY_LOCAL_MACHINE/Software/X/Y", LastName::value, HKEY_LOCAL_MACHINE, "Software\\X", "Y"},
    {"hkey_local_machine/Software\\X/Y/", LastName::value, HKEY_LOCAL_MACHINE, "Software\\X", "Y"},
    {"HKey_Users\\V", LastName::value, HKEY_USERS, "", "V"},
    {"HKEY_USERS\\V", LastName::key, HKEY_USERS, "V", "V"},
    // The root alone, with or without its separator: its default value, and its subkeys.
    {"hkey_current_user\\", LastName::value, HKEY_CURRENT_USER, "", ""},
    {"hkey_current_user", LastName::key, HKEY_CURRENT_USER, "", ""},
    {"HKEY_CLASSES_ROOT\\a", LastName::value, HKEY_CLASSES_ROOT, "", "a"},
    {"HKEY_PERFORMANCE_DATA\\a", LastName::value, HKEY_PERFORMANCE_DATA, "", "a"},
    {"HKEY_PERFORMANCE_TEXT\\a", LastName::value, HKEY_PERFORMANCE_TEXT, "", "a"},
    {"HKEY_PERFORMANCE_NLSTEXT\\a", LastName::value, HKEY_PERFORMANCE_NLSTEXT, "", "a"},
    {"HKEY_CURRENT_CONFIG\\a", LastName::value, HKEY_CURRENT_CONFIG, "", "a"},
    {"HKEY_DYN_DATA\\a", LastName::value, HKEY_DYN_DATA, "", "a"},
    {"HKEY_CURRENT_USER_LOCAL_SETTINGS\\a", LastName::value, HKEY_CURRENT_USER_LOCAL_SETTINGS, "", "a"},
    // Failures: nothing, a leading or doubled separator, an unknown or partial root, two trailing ones.
    {"", LastName::value, nullptr, "", ""},
    {"\\Foo", LastName::value, nullptr, "", ""},
    {"/Foo", LastName::key, nullptr, "", ""},
    {"HKEY_CURRENT_USER\\Foo\\\\Bar", LastName::value, nullptr, "", ""},
    {"HKEY_CURRENT_USER\\Foo/\\Bar", LastName::key, nullptr, "", ""},
    {"HKEY_CURRENT_USER\\Foo\\\\", LastName::value, nullptr, "", ""},
    {"hkey_nowhere\\X", LastName::value, nullptr, "", ""},
    {"HKEY_CURRENT\\X", LastName::value, nullptr, "", ""},
    {"HKEY_CURRENT_USERS\\X", LastName::value, nullptr, "", ""},
};

TEST(RegistryPath, ParsesTheGrammar) {
  for (const Case& c : kCases) {
    std::optional<RegistryPath> path = parse(c.text, c.last);
    SCOPED_TRACE(std::string(c.text) + (c.last == LastName::value ? " (value)" : " (key)"));
    // A failing case checks only that nothing is returned.
    if (c.root == nullptr) {
      EXPECT_FALSE(path.has_value());
      continue;
    }
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(c.root, path->root);
    EXPECT_EQ(W(c.subkey), path->subkey);
    EXPECT_EQ(W(c.value_name), path->value_name);
  }
}

TEST(RegistryPath, RefusesANulInsideThePath) {
  WString text = W("HKEY_CURRENT_USER\\Foo");
  // Turns the "o" before the last unit into NUL. The text is counted, so the NUL is inside it and
  // the path must be refused.
  text[text.size() - 2] = 0;
  EXPECT_FALSE(parse_registry_path(text.data(), text.size(), LastName::value).has_value());
}

TEST(RegistryPath, KeepsNamesBeyondAsciiAsTheyAre) {
  WString text = W("HKEY_CURRENT_USER\\x\\y");
  // The "x" becomes é. The "y" becomes a high surrogate, with its low surrogate inserted after it,
  // so the value name is a two-unit surrogate pair that must come back unchanged.
  text[18] = 0xE9;  // é
  text[20] = 0xD83D;
  text.insert(text.begin() + 21, WCHAR(0xDE00));
  std::optional<RegistryPath> path = parse_registry_path(text.data(), text.size(), LastName::value);
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(WString(1, WCHAR(0xE9)), path->subkey);
  EXPECT_EQ((WString{WCHAR(0xD83D), WCHAR(0xDE00)}), path->value_name);
}

TEST(RegistryPath, HostSettingsKeyByVersion) {
  // The prefix layout changes with the version, but every prefix begins at a root and ends with a
  // separator, so a relative path can be appended directly.
  EXPECT_EQ(W("HKEY_CURRENT_USER\\Software\\Google\\Google SketchUp5\\"), host_settings_prefix(5));
  EXPECT_EQ(W("HKEY_CURRENT_USER\\Software\\Google\\SketchUp6\\"), host_settings_prefix(6));
  EXPECT_EQ(W("HKEY_CURRENT_USER\\Software\\Google\\SketchUp8\\"), host_settings_prefix(8));
  EXPECT_EQ(W("HKEY_CURRENT_USER\\Software\\SketchUp\\SketchUp 2013\\"), host_settings_prefix(13));
  EXPECT_EQ(W("HKEY_CURRENT_USER\\Software\\SketchUp\\SketchUp 2017\\"), host_settings_prefix(17));
  // A relative path read below the version's key.
  WString text = host_settings_prefix(8) + W("Foo\\Bar");
  std::optional<RegistryPath> path = parse_registry_path(text.data(), text.size(), LastName::value);
  ASSERT_TRUE(path.has_value());
  // The prefix's root is split off, and its trailing separator becomes the join between the
  // version key and "Foo".
  EXPECT_EQ(W("Software\\Google\\SketchUp8\\Foo"), path->subkey);
  EXPECT_EQ(W("Bar"), path->value_name);
}

}  // namespace
