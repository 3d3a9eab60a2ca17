#include "platform/render/AtlasSheet.h"

#include <nlohmann/json.hpp>

#include <cstdint>

#include "platform/core/Log.h"

namespace platform::render {

namespace {

// A page file name is a plain name in the sheet's folder: no separators, no "..".
bool PlainFileName(const std::string& name) {
  return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

bool ReadPlace(const nlohmann::json& j, int pages, AtlasSheet::Place& out) {
  if (!j.is_array() || j.size() != 3) return false;
  for (const auto& v : j)
    if (!v.is_number_integer()) return false;
  out = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>()};
  return out.page >= 0 && out.page < pages && out.x >= 0 && out.y >= 0;
}

}  // namespace

data::Result<std::shared_ptr<AtlasSheet>> AtlasSheet::Parse(std::string atlas, std::string_view json,
                                                            const std::filesystem::path& folder) {
  const auto j = nlohmann::json::parse(json, nullptr, false);
  const std::string what = "atlas sheet " + atlas + ": ";
  if (j.is_discarded() || !j.is_object()) return data::Error{what + "not a JSON object"};
  if (!j.contains("pages") || !j["pages"].is_array()) return data::Error{what + "no \"pages\" list"};
  if (!j.contains("sprites") || !j["sprites"].is_object()) return data::Error{what + "no \"sprites\" object"};
  auto sheet = std::make_shared<AtlasSheet>();
  sheet->atlas_ = std::move(atlas);
  for (const auto& p : j["pages"]) {
    if (!p.is_string() || !PlainFileName(p.get<std::string>())) return data::Error{what + "a page is not a file name"};
    sheet->pages_.push_back({folder / p.get<std::string>(), nullptr, false});
  }
  const int pages = sheet->pageCount();
  for (const auto& [name, place] : j["sprites"].items()) {
    Place at;
    if (!ReadPlace(place, pages, at)) return data::Error{what + "bad place for " + name};
    sheet->places_.emplace(name, at);
  }
  return sheet;
}

AtlasSheet::Page* AtlasSheet::Load(int page) {
  Page& p = pages_[static_cast<size_t>(page)];
  if (!p.tried) {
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
  if (int64_t{at.x} + width > t.width() || int64_t{at.y} + height > t.height()) {
    Log::Error("atlas sheet " + atlas_ + ": " + std::string(sprite) + " lies outside its page");
    return std::nullopt;
  }
  const Rect rect{static_cast<float>(at.x), static_cast<float>(t.height() - at.y - height), static_cast<float>(width),
                  static_cast<float>(height)};
  return std::pair{page->texture, rect};
}

}  // namespace platform::render
