/*
 * Reads an atlas's placement text into page files and sprite places, then hands out a page texture
 * with the sprite's rectangle on it. Parse makes the checks that need no picture, so Find can
 * index pages by the stored number; whether a sprite fits its page can be checked only in Find,
 * once Load has decoded it. Load keeps each page's texture, or the fact that it failed, for later
 * calls.
 */
#include "platform/render/AtlasSheet.h"

#include <cstdint>
#include <vector>

#include "platform/data/JsonScanner.h"

#include "platform/core/Log.h"

namespace platform::render {

namespace {

// A page file name is a plain name in the sheet's folder: no separators, no "..".
bool PlainFileName(const std::string& name) {
  return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

// [page, x, y], three whole numbers; `valid` stays false for anything else (read either way).
bool ReadPlace(data::JsonScanner& in, AtlasSheet::Place& out, bool& valid) {
  data::JsonScanner::NumberList n;
  const bool read = in.Numbers(n);
  // The count is tested first, so the loop reads three values only when there are three; the range
  // test then keeps the casts to int below from overflowing.
  valid = n.numbers && n.integers && n.count == 3;
  for (size_t i = 0; valid && i < 3; ++i) valid = n.v[i] >= INT32_MIN && n.v[i] <= INT32_MAX;
  out = valid ? AtlasSheet::Place{static_cast<int>(n.v[0]), static_cast<int>(n.v[1]), static_cast<int>(n.v[2])}
              : AtlasSheet::Place{};
  return read;
}

}  // namespace

data::Result<std::shared_ptr<AtlasSheet>> AtlasSheet::Parse(std::string atlas, std::string_view json,
                                                            const std::filesystem::path& folder) {
  const std::string what = "atlas sheet " + atlas + ": ";
  struct Placed {
    std::string name;
    Place at;
    bool valid = false;
  };
  std::vector<std::string> pages;
  // Bad places are collected rather than refused during the scan, so the error can name the
  // sprite. A bad place fails the parse even when the same name appears again with a good one.
  std::vector<Placed> places;
  bool hasPages = false, hasSprites = false, plainPages = true;
  data::JsonScanner in(json);
  const bool read = in.Peek() == data::JsonScanner::Kind::kObject && in.Object([&](std::string_view key) {
    if (key == "pages") {
      hasPages = in.Peek() == data::JsonScanner::Kind::kArray;
      // A repeated key starts over, so the last "pages" value counts alone.
      pages.clear();
      plainPages = true;
      return !hasPages ? in.Skip() : in.Array([&] {
        if (in.Peek() != data::JsonScanner::Kind::kString) {
          plainPages = false;
          return in.Skip();
        }
        return in.String(pages.emplace_back());
      });
    }
    if (key == "sprites") {
      hasSprites = in.Peek() == data::JsonScanner::Kind::kObject;
      places.clear();
      return !hasSprites ? in.Skip() : in.Object([&](std::string_view name) {
        Placed& p = places.emplace_back();
        p.name = name;
        return ReadPlace(in, p.at, p.valid);
      });
    }
    return in.Skip();
  }) && in.End();
  if (!read) return data::Error{what + "not a JSON object"};
  if (!hasPages) return data::Error{what + "no \"pages\" list"};
  if (!hasSprites) return data::Error{what + "no \"sprites\" object"};
  auto sheet = std::make_shared<AtlasSheet>();
  sheet->atlas_ = std::move(atlas);
  if (!plainPages) return data::Error{what + "a page is not a file name"};
  for (const std::string& p : pages) {
    if (!PlainFileName(p)) return data::Error{what + "a page is not a file name"};
    sheet->pages_.push_back({folder / p, nullptr, false});
  }
  const int count = sheet->pageCount();
  sheet->places_.reserve(places.size());
  for (Placed& p : places) {
    // The page must be an index below the count: with two pages, 0 and 1 pass and 2 fails.
    if (!p.valid || p.at.page < 0 || p.at.page >= count || p.at.x < 0 || p.at.y < 0)
      return data::Error{what + "bad place for " + p.name};
    sheet->places_.insert_or_assign(std::move(p.name), p.at);  // a name given twice: the last place
  }
  return sheet;
}

AtlasSheet::Page* AtlasSheet::Load(int page) {
  Page& p = pages_[static_cast<size_t>(page)];
  if (!p.tried) {
    // Marked before loading, so a page that fails is neither read nor logged again.
    p.tried = true;
    auto loaded = Texture::Load(p.file);
    if (loaded.ok()) {
      p.texture = *loaded;
      p.texture->set_name(p.file.filename().string());
    } else {
      Log::Error("atlas sheet " + atlas_ + ": page " + p.file.filename().string() + ": " + loaded.error());
    }
  }
  return p.texture ? &p : nullptr;
}

std::optional<std::pair<std::shared_ptr<Texture>, Rect>> AtlasSheet::Find(std::string_view sprite, int width,
                                                                          int height) {
  const auto it = places_.find(sprite);
  if (it == places_.end()) return std::nullopt;
  const Place& at = it->second;
  Page* page = Load(at.page);
  if (!page) return std::nullopt;
  const Texture& t = *page->texture;
  // Summed in 64 bits, since x may be as large as 2147483647 and adding the width would overflow
  // an int.
  if (int64_t{at.x} + width > t.width() || int64_t{at.y} + height > t.height()) {
    Log::Error("atlas sheet " + atlas_ + ": " + std::string(sprite) + " lies outside its page");
    return std::nullopt;
  }
  // The stored y counts down from the page's top, the rect's y up from its bottom: on a page 256
  // high, y 10 and height 20 give 226.
  const Rect rect{static_cast<float>(at.x), static_cast<float>(t.height() - at.y - height), static_cast<float>(width),
                  static_cast<float>(height)};
  return std::pair{page->texture, rect};
}

}  // namespace platform::render
