#include "platform/render/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include <tuple>

#include "platform/core/Trace.h"
#include "platform/render/PlaceholderArt.h"
#include "platform/render/Texture.h"

namespace platform::render {

namespace {

bool ReadPair(const nlohmann::json& j, float& a, float& b) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  a = j[0].get<float>(), b = j[1].get<float>();
  return true;
}

// Fills `e` from the members present in `j` (defaults stay).
void ReadSettings(const nlohmann::json& j, SpriteAtlas::Entry& e) {
  float w = 0, h = 0;
  if (j.contains("size") && ReadPair(j["size"], w, h) && w >= 1 && h >= 1)
    e.width = static_cast<int>(w), e.height = static_cast<int>(h);
  if (j.contains("pivot")) ReadPair(j["pivot"], e.pivot.x, e.pivot.y);
  if (j.contains("pixelsPerUnit") && j["pixelsPerUnit"].is_number() && j["pixelsPerUnit"].get<float>() > 0)
    e.pixelsPerUnit = j["pixelsPerUnit"].get<float>();
  if (j.contains("border") && j["border"].is_array() && j["border"].size() == 4) {
    const auto& b = j["border"];
    for (const auto& v : b)
      if (!v.is_number()) return;
    e.border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
  }
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::vector<Entry> entries)
    : name_(std::move(name)), entries_(std::move(entries)), made_(entries_.size()) {
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i) index_.emplace(entries_[i].name, i);
}

data::Result<std::shared_ptr<SpriteAtlas>> SpriteAtlas::Parse(std::string name, std::string_view json) {
  const auto j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return data::Error{"atlas " + name + ": not a JSON object"};
  if (!j.contains("sprites") || !j["sprites"].is_array()) return data::Error{"atlas " + name + ": no \"sprites\" list"};
  Entry defaults;
  ReadSettings(j, defaults);
  std::vector<Entry> entries;
  for (const auto& s : j["sprites"]) {
    Entry e = defaults;
    if (s.is_string()) {
      e.name = s.get<std::string>();
    } else if (s.is_object() && s.contains("name") && s["name"].is_string()) {
      e.name = s["name"].get<std::string>();
      ReadSettings(s, e);
    } else {
      return data::Error{"atlas " + name + ": a sprite entry is neither a name nor an object with a name"};
    }
    entries.push_back(std::move(e));
  }
  return std::make_shared<SpriteAtlas>(std::move(name), std::move(entries));
}

int SpriteAtlas::Find(std::string_view spriteName) const {
  auto it = index_.find(spriteName);
  return it == index_.end() ? -1 : it->second;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
  const int i = Find(spriteName);
  if (i < 0) return nullptr;
  if (!made_[i]) made_[i] = Make(entries_[i]);
  return made_[i];
}

std::shared_ptr<Sprite> SpriteAtlas::Make(const Entry& e) const {
  std::shared_ptr<Texture> tex;
  Rect rect{0, 0, static_cast<float>(e.width), static_cast<float>(e.height)};
  if (auto found = sheet_ ? sheet_->Find(e.name, e.width, e.height) : std::nullopt) {
    std::tie(tex, rect) = *found;
  } else {
    Trace::Write("art", "missing " + name_ + " " + e.name);
    tex = PlaceholderArt::Generate(e.name, e.width, e.height, !e.border.empty());
  }
  auto sprite = Sprite::Create(std::move(tex), rect, e.pivot, e.pixelsPerUnit, e.border);
  sprite->set_name(e.name);
  return sprite;
}

int SpriteAtlas::GetSprites(std::vector<std::shared_ptr<Sprite>>& out) const {
  out.clear();
  for (const auto& e : entries_) out.push_back(GetSprite(e.name));
  return static_cast<int>(out.size());
}

}  // namespace platform::render
