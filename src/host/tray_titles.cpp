#include "host/tray_titles.hpp"

#include <vector>

#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "system/window_search.hpp"

namespace orven::host {

namespace {

// The titles of the host's trays in its language (hosts before 16, whose trays are dialogs): a static
// object, constructed empty when the library is mapped and filled at attach.
std::vector<WString> tray_titles;

const WCHAR* const kEnglishTitles[] = {
    ORVEN_WIDE("Model Info"), ORVEN_WIDE("Entity Info"), ORVEN_WIDE("Materials"),
    ORVEN_WIDE("Components"), ORVEN_WIDE("Styles"),      ORVEN_WIDE("Layers"),
    ORVEN_WIDE("Outliner"),   ORVEN_WIDE("Scenes"),      ORVEN_WIDE("Shadow Settings"),
    ORVEN_WIDE("Fog"),        ORVEN_WIDE("Match Photo"), ORVEN_WIDE("Soften Edges"),
    ORVEN_WIDE("Instructor")};
constexpr int kTitleCount = sizeof kEnglishTitles / sizeof kEnglishTitles[0];

}  // namespace

void build_tray_titles() {
  // Ruby values on this frame's stack are seen by the collector.
  VALUE english[kTitleCount];
  for (int i = 0; i < kTitleCount; ++i)
    english[i] = from_wide_string(kEnglishTitles[i]);
  VALUE translated[kTitleCount];
  protect([&]() {
    VALUE file = rb_str_new_cstr("Localizable.strings");
    VALUE handler = rb_class_new_instance(1, &file, host_api.language_handler);
    VALUE strings = rb_ivar_get(handler, rb_intern("@strings"));
    for (int i = 0; i < kTitleCount; ++i)
      translated[i] = rb_funcallv(strings, host_api.ids.aref, 1, &english[i]);
    return Qnil;
  });
  tray_titles.clear();
  for (int i = 0; i < kTitleCount; ++i) {
    if (NIL_P(translated[i])) {
      tray_titles.emplace_back(kEnglishTitles[i]);
    } else {
      WideBuffer title = to_wide_string(translated[i]);
      tray_titles.emplace_back(title.get());
    }
  }
}

bool has_tray_title(HWND window) {
  std::vector<WCHAR> text = system::read_caption(window);
  for (const WString& title : tray_titles) {
    if (title == text.data()) return true;
  }
  return false;
}

}  // namespace orven::host
