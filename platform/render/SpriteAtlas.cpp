/*
 * Turns a JSON manifest into sprite entries and makes the sprites on request. Parse gathers the
 * manifest's looks and each sprite's own looks separately during the scan, then merges them into
 * entries. GetSprite finds an entry through the name index and keeps what Make returns in made_,
 * at the entry's position. A sheet has to be set before the first request, because sprites already
 * made keep the picture they were made with.
 */
#include "platform/render/SpriteAtlas.h"

#include <optional>
#include <tuple>
#include <utility>

#include "platform/data/JsonScanner.h"

#include "platform/core/Trace.h"
#include "platform/render/PlaceholderArt.h"
#include "platform/render/Texture.h"

namespace platform::render {

namespace {

// The look members of a manifest or of one sprite, each kept only when it is well formed.
struct Looks {
  std::optional<std::pair<int, int>> size;
  std::optional<Vector2> pivot;
  std::optional<float> pixelsPerUnit;
  std::optional<SpriteBorder> border;

  // Reads the member `key` when it is one of the looks; false only when the text is malformed.
  bool Read(data::JsonScanner& in, std::string_view key, bool& known) {
    // When known comes back false the value is still unread, and the caller has to skip it.
    known = key == "size" || key == "pivot" || key == "border" || key == "pixelsPerUnit";
    if (!known) return true;
    // A repeated member: the last one counts, as in a tree.
    if (key == "size") size.reset();
    if (key == "pivot") pivot.reset();
    if (key == "border") border.reset();
    if (key == "pixelsPerUnit") {
      pixelsPerUnit.reset();
      if (in.Peek() != data::JsonScanner::Kind::kNumber) return in.Skip();
      double d = 0;
      if (!in.Number(d)) return false;
      // Tested after narrowing, so a positive double that rounds to zero as a float is dropped
      // too.
      if (static_cast<float>(d) > 0) pixelsPerUnit = static_cast<float>(d);
      return true;
    }
    data::JsonScanner::NumberList n;
    if (!in.Numbers(n)) return false;
    float v[4];
    for (size_t i = 0; i < 4; ++i) v[i] = static_cast<float>(n.v[i]);
    const bool pair = n.numbers && n.count == 2, four = n.numbers && n.count == 4;
    // Fractions are cut off: [96.7, 64] gives 96 by 64, while [0.5, 10] fails the test and leaves
    // size unset.
    if (key == "size" && pair && v[0] >= 1 && v[1] >= 1) size = {static_cast<int>(v[0]), static_cast<int>(v[1])};
    if (key == "pivot" && pair) pivot = Vector2{v[0], v[1]};
    if (key == "border" && four) border = SpriteBorder{v[0], v[1], v[2], v[3]};
    return true;
  }

  void ApplyTo(SpriteAtlas::Entry& e) const {
    if (size) std::tie(e.width, e.height) = *size;
    if (pivot) e.pivot = *pivot;
    if (pixelsPerUnit) e.pixelsPerUnit = *pixelsPerUnit;
    if (border) e.border = *border;
  }
};

struct SpriteRecord {
  std::string name;
  Looks looks;
};

}  // namespace

// made_ is declared after entries_, so its size comes from the list already moved in. For a
// repeated name emplace keeps the first index, so GetSprites gives the first entry's sprite at
// both positions.
SpriteAtlas::SpriteAtlas(std::string name, std::vector<Entry> entries)
    : name_(std::move(name)), entries_(std::move(entries)), made_(entries_.size()) {
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i) index_.emplace(entries_[i].name, i);
}

data::Result<std::shared_ptr<SpriteAtlas>> SpriteAtlas::Parse(std::string name, std::string_view json) {
  // One pass over the text; the manifest's own looks apply to every sprite whatever their order.
  data::JsonScanner in(json);
  Looks defaults;
  std::vector<SpriteRecord> sprites;
  bool listed = false, badEntry = false;
  // An entry of the wrong shape sets badEntry and is skipped instead of failing the read, which
  // lets Parse report it apart from malformed text.
  auto sprite = [&] {
    SpriteRecord& r = sprites.emplace_back();
    if (in.Peek() == data::JsonScanner::Kind::kString) return in.String(r.name);
    if (in.Peek() != data::JsonScanner::Kind::kObject) {
      badEntry = true;
      return in.Skip();
    }
    bool named = false;
    const bool read = in.Object([&](std::string_view key) {
      if (key == "name") {
        // Assigned on every "name" member, so a later one that is not a string makes the entry bad
        // even after a good one.
        named = in.Peek() == data::JsonScanner::Kind::kString;
        return named ? in.String(r.name) : in.Skip();
      }
      bool known = false;
      return r.looks.Read(in, key, known) && (known || in.Skip());
    });
    badEntry = badEntry || !named;
    return read;
  };
  const bool read = in.Peek() == data::JsonScanner::Kind::kObject && in.Object([&](std::string_view key) {
    if (key == "sprites") {
      listed = in.Peek() == data::JsonScanner::Kind::kArray;
      // A repeated "sprites" member replaces the earlier list, so that list's entries and its
      // error mark are dropped.
      sprites.clear();
      badEntry = false;
      return listed ? in.Array(sprite) : in.Skip();
    }
    bool known = false;
    return defaults.Read(in, key, known) && (known || in.Skip());
  }) && in.End();
  if (!read) return data::Error{"atlas " + name + ": not a JSON object"};
  if (!listed) return data::Error{"atlas " + name + ": no \"sprites\" list"};
  if (badEntry) return data::Error{"atlas " + name + ": a sprite entry is neither a name nor an object with a name"};
  std::vector<Entry> entries(sprites.size());
  for (size_t i = 0; i < sprites.size(); ++i) {
    // The order gives a sprite's own looks the last word: with a manifest size of [100, 100] and a
    // sprite size of [96, 64] the entry ends at 96 by 64, and a pivot set only by the manifest
    // stays.
    defaults.ApplyTo(entries[i]);
    entries[i].name = std::move(sprites[i].name);
    sprites[i].looks.ApplyTo(entries[i]);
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
  // A hit replaces both the texture and the rect; otherwise the rect above, the entry's size from
  // the origin, goes with the generated picture.
  if (auto found = sheet_ ? sheet_->Find(e.name, e.width, e.height) : std::nullopt) {
    std::tie(tex, rect) = *found;
  } else {
    Trace::Write("art", "missing " + name_ + " " + e.name);
    tex = PlaceholderArt::Generate(e.name, e.width, e.height, !e.border.empty());
  }
  auto sprite = Sprite::Create(std::move(tex), rect, e.pivot, e.pixelsPerUnit, e.border);
  // The constructor took the texture's name, but lookups and callers go by the entry's.
  sprite->set_name(e.name);
  return sprite;
}

int SpriteAtlas::GetSprites(std::vector<std::shared_ptr<Sprite>>& out) const {
  out.clear();
  for (const auto& e : entries_) out.push_back(GetSprite(e.name));
  return static_cast<int>(out.size());
}

}  // namespace platform::render
