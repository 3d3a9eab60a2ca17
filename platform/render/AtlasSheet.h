#pragma once
// The pictures of one atlas: pages (PNG files beside the manifest) and where each sprite sits on
// them, read from a placement file {"pages": ["A_0.png"], "sprites": {"name": [page, x, y]}} with
// x, y the sprite's top-left pixel. Pages decode on first use and stay for the atlas's life; a
// page that does not decode, or a place outside its page, counts as no picture (logged once).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data/Result.h"
#include "platform/render/Texture.h"

namespace platform::render {

class AtlasSheet {
 public:
  struct Place {
    int page = 0, x = 0, y = 0;
  };

  // `folder` holds the pages named in the placement text.
  static data::Result<std::shared_ptr<AtlasSheet>> Parse(std::string atlas, std::string_view json,
                                                        const std::filesystem::path& folder);

  bool Has(std::string_view sprite) const { return places_.find(sprite) != places_.end(); }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  // The page holding `sprite` and its rect (bottom-left origin) of width x height; empty when the
  // sprite has no place, its page does not decode or the rect leaves the page.
  std::optional<std::pair<std::shared_ptr<Texture>, Rect>> Find(std::string_view sprite, int width, int height);

 private:
  struct Page {
    std::filesystem::path file;
    std::shared_ptr<Texture> texture;
    bool tried = false;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  Page* Load(int page);

  std::string atlas_;
  std::vector<Page> pages_;
  std::unordered_map<std::string, Place, NameHash, std::equal_to<>> places_;
};

}  // namespace platform::render
