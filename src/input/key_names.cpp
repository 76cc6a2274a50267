/*
 * Fills the process's virtual-key name tables from two constant lists and answers lookups in both
 * directions. VirtualKeyNames::fill enters each primary name into a code-to-name and a
 * name-to-code table, then each alias into a second name-to-code table, and does nothing once
 * filled; its lookup by wide name tries the primary names before the aliases. KeyNameIndex is
 * built from the filled tables into an open-addressing hash table of UTF-8 names, so a byte string
 * can be matched directly, letters A to Z in any case. fill has to run before build: an index
 * built over empty tables holds no names and answers 0 to every query.
 */
#include "input/key_names.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/utf16.hpp"

namespace orven::input {
namespace {

// One entry of the constant lists: a virtual-key code and a wide name pointing at a string
// literal, so the lists need no construction at load time.
struct KeyName {
  int code;
  const WCHAR* name;
};

// Primary names in the order they are entered: where several share a code, the last one is the name
// the reverse table gives for that code.
// clang-format off
constexpr KeyName kPrimaryNames[] = {
    {1, ORVEN_WIDE("lbutton")}, {2, ORVEN_WIDE("rbutton")}, {3, ORVEN_WIDE("cancel")},
    {4, ORVEN_WIDE("mbutton")}, {5, ORVEN_WIDE("xbutton1")}, {6, ORVEN_WIDE("xbutton2")},
    {8, ORVEN_WIDE("backspace")}, {9, ORVEN_WIDE("tab")}, {12, ORVEN_WIDE("clear")}, {13, ORVEN_WIDE("return")},
    {16, ORVEN_WIDE("shift")}, {17, ORVEN_WIDE("control")}, {18, ORVEN_WIDE("menu")}, {19, ORVEN_WIDE("pause")},
    {20, ORVEN_WIDE("capslock")}, {21, ORVEN_WIDE("kana")}, {21, ORVEN_WIDE("handuel")},
    {21, ORVEN_WIDE("hangul")}, {23, ORVEN_WIDE("junja")}, {24, ORVEN_WIDE("final")}, {25, ORVEN_WIDE("hanja")},
    {25, ORVEN_WIDE("hanji")}, {27, ORVEN_WIDE("escape")}, {28, ORVEN_WIDE("convert")},
    {29, ORVEN_WIDE("nonconvert")}, {30, ORVEN_WIDE("accept")}, {31, ORVEN_WIDE("modechange")},
    {32, ORVEN_WIDE("space")}, {33, ORVEN_WIDE("pageup")}, {34, ORVEN_WIDE("pagedown")}, {35, ORVEN_WIDE("end")},
    {36, ORVEN_WIDE("home")}, {37, ORVEN_WIDE("left")}, {38, ORVEN_WIDE("up")}, {39, ORVEN_WIDE("right")},
    {40, ORVEN_WIDE("down")}, {41, ORVEN_WIDE("select")}, {42, ORVEN_WIDE("print")}, {43, ORVEN_WIDE("execute")},
    {44, ORVEN_WIDE("snapshot")}, {45, ORVEN_WIDE("insert")}, {46, ORVEN_WIDE("delete")},
    {47, ORVEN_WIDE("help")}, {48, ORVEN_WIDE("0")}, {49, ORVEN_WIDE("1")}, {50, ORVEN_WIDE("2")},
    {51, ORVEN_WIDE("3")}, {52, ORVEN_WIDE("4")}, {53, ORVEN_WIDE("5")}, {54, ORVEN_WIDE("6")},
    {55, ORVEN_WIDE("7")}, {56, ORVEN_WIDE("8")}, {57, ORVEN_WIDE("9")}, {65, ORVEN_WIDE("a")},
    {66, ORVEN_WIDE("b")}, {67, ORVEN_WIDE("c")}, {68, ORVEN_WIDE("d")}, {69, ORVEN_WIDE("e")},
    {70, ORVEN_WIDE("f")}, {71, ORVEN_WIDE("g")}, {72, ORVEN_WIDE("h")}, {73, ORVEN_WIDE("i")},
    {74, ORVEN_WIDE("j")}, {75, ORVEN_WIDE("k")}, {76, ORVEN_WIDE("l")}, {77, ORVEN_WIDE("m")},
    {78, ORVEN_WIDE("n")}, {79, ORVEN_WIDE("o")}, {80, ORVEN_WIDE("p")}, {81, ORVEN_WIDE("q")},
    {82, ORVEN_WIDE("r")}, {83, ORVEN_WIDE("s")}, {84, ORVEN_WIDE("t")}, {85, ORVEN_WIDE("u")},
    {86, ORVEN_WIDE("v")}, {87, ORVEN_WIDE("w")}, {88, ORVEN_WIDE("x")}, {89, ORVEN_WIDE("y")},
    {90, ORVEN_WIDE("z")}, {91, ORVEN_WIDE("lwin")}, {92, ORVEN_WIDE("rwin")}, {93, ORVEN_WIDE("apps")},
    {95, ORVEN_WIDE("sleep")}, {96, ORVEN_WIDE("numpad0")}, {97, ORVEN_WIDE("numpad1")},
    {98, ORVEN_WIDE("numpad2")}, {99, ORVEN_WIDE("numpad3")}, {100, ORVEN_WIDE("numpad4")},
    {101, ORVEN_WIDE("numpad5")}, {102, ORVEN_WIDE("numpad6")}, {103, ORVEN_WIDE("numpad7")},
    {104, ORVEN_WIDE("numpad8")}, {105, ORVEN_WIDE("numpad9")}, {106, ORVEN_WIDE("numpadmultiply")},
    {107, ORVEN_WIDE("numpadplus")}, {108, ORVEN_WIDE("separator")}, {109, ORVEN_WIDE("numpadminus")},
    {110, ORVEN_WIDE("numpaddecimal")}, {111, ORVEN_WIDE("numpaddivide")}, {112, ORVEN_WIDE("f1")},
    {113, ORVEN_WIDE("f2")}, {114, ORVEN_WIDE("f3")}, {115, ORVEN_WIDE("f4")}, {116, ORVEN_WIDE("f5")},
    {117, ORVEN_WIDE("f6")}, {118, ORVEN_WIDE("f7")}, {119, ORVEN_WIDE("f8")}, {120, ORVEN_WIDE("f9")},
    {121, ORVEN_WIDE("f10")}, {122, ORVEN_WIDE("f11")}, {123, ORVEN_WIDE("f12")}, {124, ORVEN_WIDE("f13")},
    {125, ORVEN_WIDE("f14")}, {126, ORVEN_WIDE("f15")}, {127, ORVEN_WIDE("f16")}, {128, ORVEN_WIDE("f17")},
    {129, ORVEN_WIDE("f18")}, {130, ORVEN_WIDE("f19")}, {131, ORVEN_WIDE("f20")}, {132, ORVEN_WIDE("f21")},
    {133, ORVEN_WIDE("f22")}, {134, ORVEN_WIDE("f23")}, {135, ORVEN_WIDE("f24")}, {144, ORVEN_WIDE("numlock")},
    {145, ORVEN_WIDE("scroll")}, {160, ORVEN_WIDE("lshift")}, {161, ORVEN_WIDE("rshift")},
    {162, ORVEN_WIDE("lcontrol")}, {163, ORVEN_WIDE("rcontrol")}, {164, ORVEN_WIDE("lmenu")},
    {165, ORVEN_WIDE("rmenu")}, {166, ORVEN_WIDE("browserback")}, {167, ORVEN_WIDE("browserforward")},
    {168, ORVEN_WIDE("browserrefresh")}, {169, ORVEN_WIDE("browserstop")}, {170, ORVEN_WIDE("browsersearch")},
    {171, ORVEN_WIDE("browserfavorites")}, {172, ORVEN_WIDE("browserhome")}, {173, ORVEN_WIDE("mute")},
    {174, ORVEN_WIDE("volumedown")}, {175, ORVEN_WIDE("volumeup")}, {176, ORVEN_WIDE("medianexttrack")},
    {177, ORVEN_WIDE("mediaprevtrack")}, {178, ORVEN_WIDE("mediastop")}, {179, ORVEN_WIDE("mediaplaypause")},
    {180, ORVEN_WIDE("launchmail")}, {181, ORVEN_WIDE("launchmediaselect")}, {182, ORVEN_WIDE("launchapp1")},
    {183, ORVEN_WIDE("launchapp2")}, {186, ORVEN_WIDE("semicolon")}, {187, ORVEN_WIDE("equals")},
    {188, ORVEN_WIDE("comma")}, {189, ORVEN_WIDE("minus")}, {190, ORVEN_WIDE("period")},
    {191, ORVEN_WIDE("slash")}, {192, ORVEN_WIDE("grave")}, {219, ORVEN_WIDE("leftbracket")},
    {220, ORVEN_WIDE("backslash")}, {221, ORVEN_WIDE("rightbracket")}, {222, ORVEN_WIDE("quote")},
    {223, ORVEN_WIDE("oem8")}, {246, ORVEN_WIDE("attn")}, {247, ORVEN_WIDE("crsel")}, {248, ORVEN_WIDE("exsel")},
    {249, ORVEN_WIDE("ereof")}, {250, ORVEN_WIDE("play")}, {251, ORVEN_WIDE("zoom")}, {253, ORVEN_WIDE("pa1")},
    {254, ORVEN_WIDE("oemclear")},
};

// Further names, entered after the primary names. "backslash" is both.
constexpr KeyName kAliases[] = {
    {8, ORVEN_WIDE("back")}, {13, ORVEN_WIDE("enter")}, {17, ORVEN_WIDE("ctrl")}, {18, ORVEN_WIDE("alt")},
    {18, ORVEN_WIDE("option")}, {19, ORVEN_WIDE("break")}, {20, ORVEN_WIDE("capital")}, {27, ORVEN_WIDE("esc")},
    {32, ORVEN_WIDE("spacebar")}, {32, ORVEN_WIDE(" ")}, {33, ORVEN_WIDE("prior")}, {34, ORVEN_WIDE("next")},
    {37, ORVEN_WIDE("\u2190")}, {37, ORVEN_WIDE("leftarrow")}, {38, ORVEN_WIDE("\u2191")},
    {38, ORVEN_WIDE("uparrow")}, {39, ORVEN_WIDE("\u2192")}, {39, ORVEN_WIDE("rightarrow")},
    {40, ORVEN_WIDE("\u2193")}, {40, ORVEN_WIDE("downarrow")}, {44, ORVEN_WIDE("printscreen")},
    {44, ORVEN_WIDE("prtscn")}, {44, ORVEN_WIDE("sysrq")}, {48, ORVEN_WIDE(")")},
    {48, ORVEN_WIDE("closeparenthese")}, {48, ORVEN_WIDE("rightparenthese")}, {49, ORVEN_WIDE("!")},
    {49, ORVEN_WIDE("exclamation")}, {49, ORVEN_WIDE("exclamationmark")}, {50, ORVEN_WIDE("@")},
    {50, ORVEN_WIDE("at")}, {50, ORVEN_WIDE("atsign")}, {51, ORVEN_WIDE("#")}, {51, ORVEN_WIDE("number")},
    {51, ORVEN_WIDE("numbersign")}, {51, ORVEN_WIDE("hash")}, {52, ORVEN_WIDE("$")}, {52, ORVEN_WIDE("dollar")},
    {52, ORVEN_WIDE("dollarsign")}, {53, ORVEN_WIDE("%")}, {53, ORVEN_WIDE("percent")}, {54, ORVEN_WIDE("^")},
    {54, ORVEN_WIDE("caret")}, {55, ORVEN_WIDE("&")}, {55, ORVEN_WIDE("ampersand")}, {56, ORVEN_WIDE("*")},
    {56, ORVEN_WIDE("asterisk")}, {57, ORVEN_WIDE("(")}, {57, ORVEN_WIDE("openparenthese")},
    {57, ORVEN_WIDE("leftparenthese")}, {96, ORVEN_WIDE("keypad0")}, {97, ORVEN_WIDE("keypad1")},
    {98, ORVEN_WIDE("keypad2")}, {99, ORVEN_WIDE("keypad3")}, {100, ORVEN_WIDE("keypad4")},
    {101, ORVEN_WIDE("keypad5")}, {102, ORVEN_WIDE("keypad6")}, {103, ORVEN_WIDE("keypad7")},
    {104, ORVEN_WIDE("keypad8")}, {105, ORVEN_WIDE("keypad9")}, {106, ORVEN_WIDE("keypadmultiply")},
    {106, ORVEN_WIDE("keypad*")}, {106, ORVEN_WIDE("numpad*")}, {107, ORVEN_WIDE("keypadplus")},
    {107, ORVEN_WIDE("keypad+")}, {107, ORVEN_WIDE("numpad+")}, {109, ORVEN_WIDE("keypadminus")},
    {109, ORVEN_WIDE("keypad-")}, {109, ORVEN_WIDE("numpad-")}, {110, ORVEN_WIDE("keypaddecimal")},
    {110, ORVEN_WIDE("keypad.")}, {110, ORVEN_WIDE("numpad.")}, {111, ORVEN_WIDE("keypaddivide")},
    {111, ORVEN_WIDE("keypad/")}, {111, ORVEN_WIDE("numpad/")}, {145, ORVEN_WIDE("scrolllock")},
    {145, ORVEN_WIDE("scrlk")}, {162, ORVEN_WIDE("lctrl")}, {163, ORVEN_WIDE("rctrl")},
    {164, ORVEN_WIDE("lalt")}, {164, ORVEN_WIDE("loption")}, {165, ORVEN_WIDE("ralt")},
    {165, ORVEN_WIDE("roption")}, {176, ORVEN_WIDE("medianext")}, {177, ORVEN_WIDE("mediaprev")},
    {179, ORVEN_WIDE("mediatoggleplay")}, {180, ORVEN_WIDE("mail")}, {181, ORVEN_WIDE("mediaselect")},
    {182, ORVEN_WIDE("app1")}, {183, ORVEN_WIDE("app2")}, {186, ORVEN_WIDE("colon")}, {186, ORVEN_WIDE(":")},
    {186, ORVEN_WIDE(";")}, {187, ORVEN_WIDE("plus")}, {187, ORVEN_WIDE("+")}, {187, ORVEN_WIDE("=")},
    {188, ORVEN_WIDE(",")}, {188, ORVEN_WIDE("<")}, {189, ORVEN_WIDE("dash")}, {189, ORVEN_WIDE("underscore")},
    {189, ORVEN_WIDE("_")}, {189, ORVEN_WIDE("-")}, {190, ORVEN_WIDE(".")}, {190, ORVEN_WIDE(">")},
    {191, ORVEN_WIDE("question")}, {191, ORVEN_WIDE("questionmark")}, {191, ORVEN_WIDE("?")},
    {191, ORVEN_WIDE("/")}, {192, ORVEN_WIDE("tilde")}, {192, ORVEN_WIDE("~")}, {192, ORVEN_WIDE("`")},
    {219, ORVEN_WIDE("openbrace")}, {219, ORVEN_WIDE("leftbrace")}, {219, ORVEN_WIDE("openbracket")},
    {219, ORVEN_WIDE("{")}, {219, ORVEN_WIDE("[")}, {220, ORVEN_WIDE("verticalbar")},
    {220, ORVEN_WIDE("backslash")}, {220, ORVEN_WIDE("|")}, {220, ORVEN_WIDE("\\")},
    {221, ORVEN_WIDE("closebrace")}, {221, ORVEN_WIDE("rightbrace")}, {221, ORVEN_WIDE("closebracket")},
    {221, ORVEN_WIDE("}")}, {221, ORVEN_WIDE("]")}, {222, ORVEN_WIDE("quotation")},
    {222, ORVEN_WIDE("quotationmark")}, {222, ORVEN_WIDE("apostrophe")}, {222, ORVEN_WIDE("'")},
    {222, ORVEN_WIDE("\"")},
};
// clang-format on

}  // namespace

// Const, yet it writes: the object refers to tables held elsewhere (key_names builds one over the
// static maps), so filling through any such object fills the process's tables.
void VirtualKeyNames::fill() const {
  // A non-empty code table means an earlier call filled everything, so repeated calls, as
  // build_key_name_tables allows, add nothing.
  if (!names.empty()) return;
  for (const KeyName& k : kPrimaryNames) {
    // Entries that share a code overwrite each other in the code table while each keeps its own
    // row in the name table: code 21 ends as "hangul", but "kana", "handuel" and "hangul" all map
    // to 21.
    names[k.code] = k.name;
    codes[k.name] = k.code;
  }
  // Aliases go to their own table only, so name_of never returns one; "backslash" lands in both
  // name tables with the same code 220.
  for (const KeyName& k : kAliases)
    aliases[k.name] = k.code;
}

// The pointer refers into the table with no copy, and is null for a code no primary name has, such
// as 7 or any value above 254.
const WString* VirtualKeyNames::name_of(int code) const {
  auto found = names.find(code);
  return found == names.end() ? nullptr : &found->second;
}

// Exact match only: callers lower-case the name beforehand, as the lists hold no capital letters.
int VirtualKeyNames::code_of(const WCHAR* name) const {
  WString text(name);
  auto found = codes.find(text);
  // Primary names are tried first, though the one name found in both tables maps to the same code
  // either way.
  if (found != codes.end()) return found->second;
  found = aliases.find(text);
  // 0 serves as not found: no entry in either list has code 0.
  return found == aliases.end() ? 0 : found->second;
}

namespace {

// Only the bytes 'A' to 'Z' change; bytes of non-ASCII UTF-8 characters lie outside that range, so
// such names pass through untouched.
char lower_ascii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// FNV-1a over the bytes, letters A to Z folded to lower case.
std::size_t folded_hash(const char* bytes, std::size_t length) {
  // The index and the query hash with the same fold, so "Enter" and "enter" start probing at the
  // same slot.
  std::uint64_t hash = 14695981039346656037ull;
  for (std::size_t i = 0; i < length; ++i) {
    hash ^= static_cast<unsigned char>(lower_ascii(bytes[i]));
    hash *= 1099511628211ull;
  }
  return static_cast<std::size_t>(hash);
}

// Folds only the queried bytes: the stored names come from lists without capital letters, so
// comparing them as stored is enough.
bool equal_folded(const std::string& name, const char* bytes, std::size_t length) {
  // Differing lengths mean no match, and the check keeps the loop below within both strings.
  if (name.size() != length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (name[i] != lower_ascii(bytes[i])) return false;
  }
  return true;
}

}  // namespace

// Rebuilds from scratch: the slots are reset and longest_ restarted, so a second call yields the
// same index, not duplicates.
void KeyNameIndex::build(const VirtualKeyNames& tables) {
  // Capacity is the smallest power of two, at least 16, no less than twice the number of names,
  // e.g. 300 names need 600 and give 1024; the table is then at most half full, so every probe
  // reaches a free slot and stops.
  std::size_t capacity = 16;
  while (capacity < 2 * (tables.codes.size() + tables.aliases.size()))
    capacity *= 2;
  // An empty name marks a free slot; no listed name is empty, so the marker never collides with a
  // real entry.
  slots_.assign(capacity, Slot{});
  longest_ = 0;
  auto insert = [this](const WString& wide, int code) {
    // Names are stored as UTF-8 so that code_of can compare the interpreter's string bytes without
    // converting them to UTF-16.
    std::string name = utf16_to_utf8(wide.data(), wide.size());
    // The mask works as a modulus because the capacity is a power of two; with 1024 slots it keeps
    // the low ten bits of the hash.
    std::size_t mask = slots_.size() - 1;
    // Linear probing: start at the hash's slot and step by one, wrapping from the last slot to 0,
    // until a free slot or the same name turns up.
    for (std::size_t i = folded_hash(name.data(), name.size()) & mask;; i = (i + 1) & mask) {
      if (slots_[i].name.empty()) {
        // longest_ lets code_of reject any query longer than every stored name without hashing it.
        longest_ = std::max(longest_, name.size());
        slots_[i] = Slot{std::move(name), code};
        return;
      }
      if (slots_[i].name == name) return;  // already there from the name table
    }
  };
  // Primary names go in first, so where a name also appears among the aliases the index keeps the
  // primary entry, the same preference as VirtualKeyNames::code_of.
  for (const auto& [name, code] : tables.codes)
    insert(name, code);
  for (const auto& [name, code] : tables.aliases)
    insert(name, code);
}

int KeyNameIndex::code_of(const char* bytes, std::size_t length) const {
  // An index not yet built has no slots, and an empty query could never equal a stored name; both
  // give 0 at once, as does a query longer than longest_.
  if (slots_.empty() || length == 0 || length > longest_) return 0;
  std::size_t mask = slots_.size() - 1;
  // Probes the same sequence build used and stops at the first free slot, which the half-full
  // table guarantees exists.
  for (std::size_t i = folded_hash(bytes, length) & mask; !slots_[i].name.empty(); i = (i + 1) & mask) {
    if (equal_folded(slots_[i].name, bytes, length)) return slots_[i].code;
  }
  return 0;
}

// Lower-cases A to Z in place up to the terminating zero, the same fold the byte index applies, so
// both lookup paths of to_key_code accept the same spellings; other letters such as accented
// capitals stay as they are.
void lower_ascii_letters(WCHAR* text) {
  for (; *text != 0; ++text) {
    if (*text >= 'A' && *text <= 'Z') *text = static_cast<WCHAR>(*text - 'A' + 'a');
  }
}

}  // namespace orven::input
