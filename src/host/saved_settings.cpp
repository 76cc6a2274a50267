#include "host/saved_settings.hpp"

#include <string>

#include "core/host_api_cache.hpp"
#include "platform.hpp"

namespace orven::host {

namespace {

// The status bar's control-bar id in the host's saved bar states.
constexpr DWORD kStatusBarId = 59393;
constexpr int kSavedBars = 100;

// An open registry key, closed on every way out.
class RegistryKey {
 public:
  RegistryKey() = default;
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;
  ~RegistryKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  bool create(const WString& path) {
    return RegCreateKeyW(HKEY_CURRENT_USER, path.c_str(), &key_) == ERROR_SUCCESS;
  }
  bool open(const WString& path) {
    return RegOpenKeyW(HKEY_CURRENT_USER, path.c_str(), &key_) == ERROR_SUCCESS;
  }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

WString decimal(int value) {
  std::string digits = std::to_string(value);
  return WString(digits.begin(), digits.end());
}

void set_dword(HKEY key, const WCHAR* name, DWORD value) {
  RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

bool is_status_bar_state(HKEY key) {
  DWORD id = 0;
  DWORD size = sizeof id;
  DWORD type = 0;
  return RegQueryValueExW(key, ORVEN_WIDE("BarID"), nullptr, &type, reinterpret_cast<BYTE*>(&id), &size) ==
             ERROR_SUCCESS &&
         size == sizeof id && id == kStatusBarId;
}

}  // namespace

void mark_status_bar_visible() {
  int version = host_api.major_version;
  if (version > 8) {
    // Releases named after years keep one key per pane; 13 is 2013.
    RegistryKey pane;
    if (pane.create(ORVEN_WIDE("Software\\SketchUp\\SketchUp 20") + decimal(version) +
                    ORVEN_WIDE("\\Workspace\\BasePane-59393"))) {
      set_dword(pane.get(), ORVEN_WIDE("IsVisible"), 1);
    }
    return;
  }
  // Older releases numbered their bar states; the status bar's is the one with its id.
  const WString prefix =
      ORVEN_WIDE("Software\\Google\\SketchUp") + decimal(version) + ORVEN_WIDE("\\ToolbarsUser-Bar");
  for (int n = 0; n < kSavedBars; ++n) {
    RegistryKey bar;
    if (bar.open(prefix + decimal(n)) && is_status_bar_state(bar.get())) {
      set_dword(bar.get(), ORVEN_WIDE("Visible"), 1);
      return;
    }
  }
}

}  // namespace orven::host
