#pragma once
// A named set of sprites from a manifest (resources/Atlas/<name>.json). The manifest decides
// which names exist; a sprite's picture comes from the atlas's sheet, and a listed name without
// one gets a generated stand-in (traced once as "art missing <atlas> <name>"). Made on first use.
//
//   {"size": [100, 100], "pixelsPerUnit": 100, "pivot": [0.5, 0.5],
//    "sprites": ["icon_coin", {"name": "panel", "size": [96, 64], "border": [16, 16, 16, 16]}]}

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data/Result.h"
#include "platform/render/AtlasSheet.h"
#include "platform/render/Sprite.h"

namespace platform::render {

class SpriteAtlas {
 public:
  struct Entry {
    std::string name;
    int width = 100, height = 100;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    SpriteBorder border;
  };

  SpriteAtlas(std::string name, std::vector<Entry> entries);
  static data::Result<std::shared_ptr<SpriteAtlas>> Parse(std::string name, std::string_view json);

  const std::string& name() const { return name_; }
  int spriteCount() const { return static_cast<int>(entries_.size()); }
  bool Contains(std::string_view spriteName) const { return Find(spriteName) >= 0; }
  // Null when the manifest does not list the name.
  std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;
  // Every sprite in manifest order; gives the count.
  int GetSprites(std::vector<std::shared_ptr<Sprite>>& out) const;
  const std::vector<Entry>& entries() const { return entries_; }
  // Where the pictures come from; null (the default) draws stand-ins for every name.
  void set_sheet(std::shared_ptr<AtlasSheet> sheet) { sheet_ = std::move(sheet); }
  const std::shared_ptr<AtlasSheet>& sheet() const { return sheet_; }

 private:
  int Find(std::string_view spriteName) const;
  std::shared_ptr<Sprite> Make(const Entry& e) const;

  std::string name_;
  std::vector<Entry> entries_;
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> index_;
  mutable std::vector<std::shared_ptr<Sprite>> made_;
  std::shared_ptr<AtlasSheet> sheet_;
};

}  // namespace platform::render
