// LoadImageW of icons from .ico files and DestroyIcon. The file is read and checked as Windows reads it:
// the ICONDIR header, its entries, and an image (a BITMAPINFOHEADER or a PNG) inside the file for the
// entry that fits the asked size best. A missing or malformed file fails cleanly.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "handle_set.hpp"
#include "state.hpp"
#include "text_util.hpp"

namespace winsim::detail {
namespace {

constexpr int kIconSize = 32;  // SM_CXICON, SM_CYICON
constexpr std::size_t kHeader = 6;
constexpr std::size_t kEntry = 16;
constexpr std::uint32_t kBitmapInfoHeader = 40;
constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

HandleSet<HICON>& icons() {
  static auto* set = new HandleSet<HICON>(0x30000010);  // never destroyed, like the window state
  return *set;
}

std::uint32_t read_le(const std::vector<unsigned char>& data, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i)
    value = (value << 8) | data[at + static_cast<std::size_t>(i)];
  return value;
}

// A Windows path as the host's file system names it: backslashes become slashes.
std::string host_path(LPCWSTR name) {
  wstring wide = to_wstring(name);
  std::string path;
  for (char16_t c : wide) {
    if (c >= 0x80) return std::string();  // the simulation's files have ASCII names
    path.push_back(c == u'\\' ? '/' : static_cast<char>(c));
  }
  return path;
}

// True when the file holds a well-formed icon with an image for some entry.
bool valid_icon_file(const std::vector<unsigned char>& data, int wanted) {
  if (data.size() < kHeader || read_le(data, 0, 2) != 0 || read_le(data, 2, 2) != 1) return false;
  std::size_t count = read_le(data, 4, 2);
  if (count == 0 || data.size() < kHeader + count * kEntry) return false;
  std::size_t best = count;
  int best_distance = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t entry = kHeader + i * kEntry;
    std::uint32_t size = read_le(data, entry + 8, 4);
    std::uint32_t offset = read_le(data, entry + 12, 4);
    if (size < 8 || offset > data.size() || size > data.size() - offset) return false;
    int width = data[entry] ? data[entry] : 256;
    int distance = std::abs(width - wanted);
    if (best == count || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  std::size_t offset = read_le(data, kHeader + best * kEntry + 12, 4);
  std::size_t size = read_le(data, kHeader + best * kEntry + 8, 4);
  if (std::memcmp(data.data() + offset, kPng, sizeof kPng) == 0) return true;
  return size >= kBitmapInfoHeader && read_le(data, offset, 4) == kBitmapInfoHeader;
}

HICON load_icon_file(LPCWSTR name, int cx) {
  std::string path = host_path(name);
  std::ifstream file(path, std::ios::binary);
  if (path.empty() || !file) {
    set_error(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (!valid_icon_file(data, cx ? cx : kIconSize)) {
    set_error(ERROR_INVALID_DATA);
    return nullptr;
  }
  return icons().open();
}

}  // namespace

std::size_t live_icons() {
  return icons().size();
}

}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

// Icons from files only: the simulated modules carry no resources.
HANDLE WINAPI LoadImageW(HINSTANCE, LPCWSTR name, UINT type, int cx, int, UINT fuLoad) {
  if (type != IMAGE_ICON || !(fuLoad & LR_LOADFROMFILE) || !name || IS_INTRESOURCE(name)) {
    set_error(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
  }
  return load_icon_file(name, cx);
}

BOOL WINAPI DestroyIcon(HICON hIcon) {
  if (icons().close(hIcon)) return TRUE;
  set_error(ERROR_INVALID_HANDLE);
  return FALSE;
}
}
