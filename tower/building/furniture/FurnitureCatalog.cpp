/*
 * Turns the catalogue JSON into two tables, furniture keyed by id and a list of model rooms. Load
 * fetches the text and passes it to Parse, which runs one reader per element. ReadEntry takes the
 * shape and price, lets ReadSale judge the store terms, and then adds name and colour. A reader
 * that returns false costs only its own element, while an exception ends the parse with false.
 */
#include "tower/building/furniture/FurnitureCatalog.h"

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/data/Resources.h"

namespace brisora {

namespace {

using Json = platform::data::OrderedJson;

// Needs '#' and six digits; other lengths, and so a missing colour, give white. The casts keep the
// low byte of each shift: "#FF8000" gives 255, then 0xFF80 cut to 128, then 0.
platform::Color HexColor(const std::string& s) {
  if (s.size() != 7 || s[0] != '#') return platform::Color::White();
  const long v = std::strtol(s.c_str() + 1, nullptr, 16);
  return platform::Color::FromBytes(uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), 255);
}

// Guards the cast to BrandType: -1 stands for no brand, and 9 is refused although its neighbours
// pass.
bool ValidBrand(int b) { return (b >= -1 && b <= 8) || b == 10 || b == 11; }

// The store's side of an entry: brand, currency, cap and puzzle effect (absent: none, coins, no cap).
bool ReadSale(const Json& j, C_ItemStaticInfo& info) {
  const int brand = j.value("brand", -1), skill = j.value("skillType", 0);
  const std::string buy = j.value("buyType", "Coin");
  // Reads info.price, so the caller must have stored the price before this call. The checks run
  // before the brand, currency and skill are written.
  if (!ValidBrand(brand) || (buy != "Coin" && buy != "Gem") || skill < 0 ||
      skill > static_cast<int>(SkillType::AddItem_Refill) || info.price < 0)
    return false;
  info.brandType = static_cast<BrandType>(brand);
  info.buyType = buy == "Gem" ? BuyType::Gem : BuyType::Coin;
  info.skillType = static_cast<SkillType>(skill);
  info.skillEffect = j.value("skillEffect", 0);
  info.maxHaveAmount = j.value("maxHaveAmount", 0);
  return true;
}

bool ReadEntry(const Json& j, FurnitureEntry& out) {
  // The size must be an array of exactly three before its elements are indexed below.
  if (!j.is_object() || !j.contains("id") || !j.contains("size") || !j["size"].is_array() || j["size"].size() != 3)
    return false;
  out.info.id = j["id"].get<int>();
  out.info.size = {j["size"][0].get<float>(), j["size"][1].get<float>(), j["size"][2].get<float>()};
  // A missing or unknown layer makes a ground piece.
  out.info.layer = j.value("layer", "") == "AerialFurniture" ? ItemLayer::AerialFurniture : ItemLayer::GroundFurniture;
  out.info.price = j.value("price", 0);
  if (!ReadSale(j, out.info)) return false;
  out.info.objectTemplate = out.name = j.value("name", "");
  out.color = HexColor(j.value("color", ""));
  return true;
}

bool ReadModelRoom(const Json& j, ModelRoom& out) {
  if (!j.is_object() || !j.contains("items") || !j["items"].is_array()) return false;
  out.name = j.value("name", "");
  out.wallType = static_cast<WallType>(j.value("wallType", 7));
  for (const Json& item : j["items"]) {
    // An item is its id, the pivot x, y, z and the direction: [12, 3, 1, 4, 2] is piece 12 at cell
    // (3, 1, 4) in direction 2. One malformed item rejects the whole room, not just the item.
    if (!item.is_array() || item.size() != 5) return false;
    out.items.push_back({item[0].get<int>(), {item[1].get<float>(), item[2].get<float>(), item[3].get<float>(),
                                              item[4].get<float>()}});
  }
  return true;
}

}  // namespace

bool FurnitureCatalog::Load() {
  const auto text = platform::data::Resources::Instance().LoadText(kResource);
  if (!text) {
    platform::Log::Warning("tower furniture: no catalogue");
    return false;
  }
  return Parse(*text);
}

bool FurnitureCatalog::Parse(std::string_view text) {
  // Parsing replaces the old content, so pointers from an earlier Find, including those held by
  // furniture pieces, are invalid afterwards.
  entries_.clear();
  modelRooms_.clear();
  auto doc = platform::data::JsonParseObject(text);
  if (!doc.ok()) {
    platform::Log::Warning("tower furniture: " + doc.error());
    return false;
  }
  try {
    for (const Json& j : doc.value().value("furniture", Json::array())) {
      FurnitureEntry e;
      // With a duplicate id the first entry stays and the later one is dropped without a log line.
      if (ReadEntry(j, e)) entries_.emplace(e.info.id, std::move(e));
      else platform::Log::Warning("tower furniture: bad entry skipped");
    }
    for (const Json& j : doc.value().value("modelRooms", Json::array())) {
      ModelRoom m;
      if (ReadModelRoom(j, m)) modelRooms_.push_back(std::move(m));
      else platform::Log::Warning("tower furniture: bad model room skipped");
    }
  } catch (const std::exception& e) {
    platform::Log::Warning(std::string("tower furniture: ") + e.what());
    return false;
  }
  return true;
}

// Returns null for an unknown id. Map nodes do not move, so the pointer holds until the next Parse
// or the catalogue's end.
const FurnitureEntry* FurnitureCatalog::Find(int id) const {
  const auto it = entries_.find(id);
  return it == entries_.end() ? nullptr : &it->second;
}

// Returns copies in ascending id order, the order of the map.
std::vector<C_ItemStaticInfo> FurnitureCatalog::StaticInfo() const {
  std::vector<C_ItemStaticInfo> out;
  for (const auto& [id, e] : entries_) out.push_back(e.info);
  return out;
}

}  // namespace brisora
