// RegisterClass*, UnregisterClassW, GetClassInfo*, GetClassNameW.
//
// Classes are per module as on Windows: a class is identified by its atom and hInstance; a module
// may register a name another module already uses. Class names are compared case-insensitively
// through the atom table ("#nnnnn" names are integer atoms, so "#32770" is MAKEINTATOM(32770)).
#include "classes.hpp"

#include <algorithm>

#include "modules.hpp"
#include "text_util.hpp"

namespace winsim::detail {
namespace {

// String atoms count up from here; numbers below it are integer atoms written as "#nnnnn".
constexpr ATOM kFirstStringAtom = 0xC000;

// Answers the integer atom of a "#" followed only by decimal digits, else 0: "#32770" gives 32770,
// while "#32770a" and "#49152" give 0.
ATOM integer_atom(const wstring& name) {
  if (name.size() < 2 || name[0] != u'#') return 0;
  unsigned value = 0;
  for (std::size_t i = 1; i < name.size(); ++i) {
    // Stopping once value reaches kFirstStringAtom keeps a long run of digits from overflowing
    // value.
    if (name[i] < u'0' || name[i] > u'9' || value >= kFirstStringAtom) return 0;
    value = value * 10 + (name[i] - u'0');
  }
  return value < kFirstStringAtom ? static_cast<ATOM>(value) : 0;
}

// IS_INTRESOURCE holds when the pointer's value fits in 16 bits, so it carries an atom rather than
// text.
bool is_atom_pointer(LPCWSTR name) {
  return IS_INTRESOURCE(name);
}
ATOM atom_from_pointer(LPCWSTR name) {
  return static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
}

// 0 when the name is unknown and `add` is false.
ATOM find_atom(State& s, const wstring& name, bool add) {
  if (ATOM atom = integer_atom(name)) return atom;
  for (std::size_t i = 0; i < s.atom_names.size(); ++i) {
    if (equal_ignore_case(s.atom_names[i], name)) return static_cast<ATOM>(kFirstStringAtom + i);
  }
  if (!add) return 0;
  s.atom_names.push_back(name);
  return static_cast<ATOM>(kFirstStringAtom + s.atom_names.size() - 1);
}

ATOM atom_of(State& s, LPCWSTR name) {
  // Never adds a name: an unknown string gives 0.
  if (!name) return 0;
  return is_atom_pointer(name) ? atom_from_pointer(name) : find_atom(s, to_wstring(name), false);
}

// The inverse of find_atom: a string atom gives its stored name, any other number "#" and its
// decimals, so 32770 gives "#32770".
wstring atom_name(State& s, ATOM atom) {
  if (atom >= kFirstStringAtom && atom - kFirstStringAtom < static_cast<int>(s.atom_names.size())) {
    return s.atom_names[atom - kFirstStringAtom];
  }
  std::string digits = "#" + std::to_string(atom);
  return wstring(digits.begin(), digits.end());
}

bool is_global(const WindowClass& cls) {
  return (cls.style & CS_GLOBALCLASS) != 0;
}

void add_class(State& s, std::shared_ptr<WindowClass> cls) {
  s.classes.push_back(std::move(cls));
}

// Validates, resolves the name to an atom (adding a new string to the table), refuses a duplicate,
// then fills and stores the class, all under the lock.
ATOM register_class(const WNDCLASSEXW& wc) {
  if (!wc.lpszClassName || wc.cbClsExtra < 0 || wc.cbWndExtra < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  State& s = state();
  Lock lock(s.mutex);
  // A null hInstance registers for the executable's module.
  HINSTANCE instance = wc.hInstance ? wc.hInstance : exe_module();
  auto cls = std::make_shared<WindowClass>();
  if (is_atom_pointer(wc.lpszClassName)) {
    cls->atom = atom_from_pointer(wc.lpszClassName);
    cls->name = atom_name(s, cls->atom);
  } else {
    cls->name = to_wstring(wc.lpszClassName);
    cls->atom = find_atom(s, cls->name, true);
  }
  cls->style = wc.style;
  // A duplicate is a non-system class with the same atom that belongs to the same module, or that
  // is global when the new one is global too; a predefined class never counts, so a module may
  // reuse a predefined name.
  bool exists = std::any_of(s.classes.begin(), s.classes.end(), [&](const auto& c) {
    return !c->system && c->atom == cls->atom &&
           (c->instance == instance || (is_global(*c) && is_global(*cls)));
  });
  if (exists) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  cls->proc = wc.lpfnWndProc;
  cls->class_extra = wc.cbClsExtra;
  // Class extra bytes start zeroed; their count was checked to be nonnegative above.
  cls->extra.assign(static_cast<std::size_t>(wc.cbClsExtra), 0);
  cls->window_extra = wc.cbWndExtra;
  cls->instance = instance;
  cls->icon = wc.hIcon;
  cls->small_icon = wc.hIconSm;
  cls->cursor = wc.hCursor;
  cls->background = wc.hbrBackground;
  // Windows keeps its own copy of the menu name.
  if (wc.lpszMenuName && !is_atom_pointer(wc.lpszMenuName)) {
    cls->menu_text = to_wstring(wc.lpszMenuName);
    // menu_name points into menu_text of the same object, which the shared_ptr keeps in place.
    cls->menu_name = cls->menu_text.c_str();
  } else {
    cls->menu_name = wc.lpszMenuName;
  }
  add_class(s, cls);
  return cls->atom;
}

// lpszClassName receives the caller's own name argument, string or atom, rather than the stored
// name.
void fill_info(const WindowClass& cls, LPCWSTR name, WNDCLASSEXW& wc) {
  wc.style = cls.style;
  wc.lpfnWndProc = cls.proc;
  wc.cbClsExtra = cls.class_extra;
  wc.cbWndExtra = cls.window_extra;
  wc.hInstance = cls.instance;
  wc.hIcon = cls.icon;
  wc.hCursor = cls.cursor;
  wc.hbrBackground = cls.background;
  wc.lpszMenuName = cls.menu_name;
  wc.lpszClassName = name;
  wc.hIconSm = cls.small_icon;
}

}  // namespace

// Each predefined class is marked system, so register_class never sees it as a duplicate and
// UnregisterClassW never removes it.
void register_system_classes(State& s) {
  struct Predefined {
    const char16_t* name;
    UINT style;
    int window_extra;
    HINSTANCE instance;
    // Every predefined class but the tab control uses DefWindowProcW.
    WNDPROC proc = DefWindowProcW;
  };
  const Predefined predefined[] = {
      {u"#32769", CS_DBLCLKS, 0, user32_module()},  // desktop
      {u"Message", 0, 0, user32_module()},          // parent of message-only windows
      {u"#32770", CS_SAVEBITS | CS_DBLCLKS, DLGWINDOWEXTRA, user32_module()},
      {u"Button", CS_DBLCLKS | CS_VREDRAW | CS_HREDRAW | CS_PARENTDC, 0, user32_module()},
      {u"Static", CS_DBLCLKS | CS_PARENTDC, 0, user32_module()},
      {u"SysTabControl32", CS_GLOBALCLASS | CS_DBLCLKS | CS_VREDRAW | CS_HREDRAW, 0, comctl32_module(),
       tab_control_proc},
      {u"msctls_statusbar32", CS_GLOBALCLASS | CS_DBLCLKS | CS_VREDRAW | CS_HREDRAW, 0, comctl32_module()},
  };
  for (const Predefined& p : predefined) {
    auto cls = std::make_shared<WindowClass>();
    cls->name = p.name;
    cls->atom = find_atom(s, cls->name, true);
    cls->style = p.style;
    cls->proc = p.proc;
    cls->window_extra = p.window_extra;
    cls->instance = p.instance;
    cls->system = true;
    add_class(s, std::move(cls));
  }
}

std::shared_ptr<WindowClass> find_class(State& s, LPCWSTR name, HINSTANCE instance) {
  ATOM atom = atom_of(s, name);
  if (!atom) return nullptr;
  // first answers the earliest class, in registration order, with the atom that the filter
  // accepts.
  auto first = [&](auto&& accept) -> std::shared_ptr<WindowClass> {
    for (const auto& cls : s.classes) {
      if (cls->atom == atom && accept(*cls)) return cls;
    }
    return nullptr;
  };
  if (auto cls = first([&](const WindowClass& c) {
        return !c.system && !is_global(c) && (!instance || c.instance == instance);
      })) {
    return cls;
  }
  if (auto cls = first([](const WindowClass& c) { return !c.system && is_global(c); })) return cls;
  return first([](const WindowClass& c) { return c.system; });
}

bool class_matches(State& s, const WindowClass& cls, LPCWSTR name) {
  return cls.atom == atom_of(s, name);
}

}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

ATOM WINAPI RegisterClassExW(const WNDCLASSEXW* lpWndClass) {
  // cbSize must equal sizeof(WNDCLASSEXW) exactly.
  if (!lpWndClass || lpWndClass->cbSize != sizeof(WNDCLASSEXW)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return register_class(*lpWndClass);
}

ATOM WINAPI RegisterClassW(const WNDCLASSW* lpWndClass) {
  if (!lpWndClass) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const WNDCLASSW& wc = *lpWndClass;
  // WNDCLASSW has no small icon, so hIconSm is null.
  return register_class(WNDCLASSEXW{sizeof(WNDCLASSEXW), wc.style, wc.lpfnWndProc, wc.cbClsExtra,
                                    wc.cbWndExtra, wc.hInstance, wc.hIcon, wc.hCursor, wc.hbrBackground,
                                    wc.lpszMenuName, wc.lpszClassName, nullptr});
}

BOOL WINAPI UnregisterClassW(LPCWSTR lpClassName, HINSTANCE hInstance) {
  State& s = state();
  Lock lock(s.mutex);
  // Unlike find_class, a null hInstance here means the executable's module, and the class must
  // belong to exactly that module.
  HINSTANCE instance = hInstance ? hInstance : exe_module();
  ATOM atom = atom_of(s, lpClassName);
  auto it = std::find_if(s.classes.begin(), s.classes.end(), [&](const auto& c) {
    // The atom test keeps an unknown name (atom 0) from matching anything.
    return !c->system && atom && c->atom == atom && c->instance == instance;
  });
  if (it == s.classes.end()) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  // windows counts the window records made with the class; create_record raises it.
  if ((*it)->windows > 0) {
    SetLastError(ERROR_CLASS_HAS_WINDOWS);
    return FALSE;
  }
  // The brush is read before erase, which frees the record, and deleted only after the lock is
  // released.
  HBRUSH background = (*it)->background;
  s.classes.erase(it);
  lock.unlock();
  // The class's background brush goes with it; a system colour (COLOR_* + 1) is no brush and stays.
  if (background) DeleteObject(background);
  return TRUE;
}

BOOL WINAPI GetClassInfoExW(HINSTANCE hInstance, LPCWSTR lpszClass, LPWNDCLASSEXW lpwcx) {
  State& s = state();
  Lock lock(s.mutex);
  // NULL names the system's classes, as on Windows.
  auto cls = find_class(s, lpszClass, hInstance ? hInstance : user32_module());
  // A missing class is reported first, even when lpwcx is null.
  if (!cls || !lpwcx) {
    SetLastError(cls ? ERROR_INVALID_PARAMETER : ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  fill_info(*cls, lpszClass, *lpwcx);
  // The atom is the BOOL result, nonzero on success.
  return cls->atom;
}

BOOL WINAPI GetClassInfoW(HINSTANCE hInstance, LPCWSTR lpClassName, LPWNDCLASSW lpWndClass) {
  WNDCLASSEXW wc{};
  // A null lpWndClass passes null on, so the extended call reports the error.
  BOOL atom = GetClassInfoExW(hInstance, lpClassName, lpWndClass ? &wc : nullptr);
  // cbSize and hIconSm have no place in WNDCLASSW and are dropped.
  if (atom) {
    *lpWndClass = WNDCLASSW{wc.style, wc.lpfnWndProc, wc.cbClsExtra,    wc.cbWndExtra,   wc.hInstance,
                            wc.hIcon, wc.hCursor,     wc.hbrBackground, wc.lpszMenuName, wc.lpszClassName};
  }
  return atom;
}

int WINAPI GetClassNameW(HWND hWnd, LPWSTR lpClassName, int nMaxCount) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = window_or_fail(s, hWnd);
  // The name is cut to fit nMaxCount by copy_truncated.
  return win ? copy_truncated(win->cls->name, lpClassName, nMaxCount) : 0;
}

// Window messages and classes share the string atoms: a name gives the same number in every thread.
UINT WINAPI RegisterWindowMessageW(LPCWSTR lpString) {
  if (!lpString || !*lpString) {
    set_error(ERROR_INVALID_PARAMETER);
    return 0;
  }
  State& s = state();
  Lock lock(s.mutex);
  // "#123" answers the integer atom 123, and any other string the atom a class of that name would
  // get.
  return find_atom(s, to_wstring(lpString), true);
}
}
