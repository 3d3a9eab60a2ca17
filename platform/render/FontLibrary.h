#pragma once
// Opened SDL_ttf fonts of the process, by face, pixel size, style and outline. Font files are
// read once and kept in memory; every size opens from those bytes.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/data/Result.h"
#include "platform/render/FontFace.h"

struct _TTF_Font;

namespace platform::render {

class FontLibrary {
 public:
  static FontLibrary& Shared();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // Null when the face cannot be opened (the reason is logged once per file).
  _TTF_Font* Get(const FontFace& face, int pixelSize, bool bold, bool italic, int outline);
  // Whether the face's file can be found and opened.
  data::Status Check(const FontFace& face);

 private:
  FontLibrary() = default;
  struct File {
    std::vector<uint8_t> bytes;
    std::string error;
  };
  using Key = std::tuple<std::string, int, int, int, int>;
  using KeyView = std::tuple<std::string_view, int, int, int, int>;  // looks a Key up without a copy
  File& Load(const std::string& name);

  std::mutex mutex_;
  std::map<std::string, File> files_;
  std::map<Key, _TTF_Font*, std::less<>> fonts_;
};

}  // namespace platform::render
