/*
 * Reads the weather colours from JSON into a flat array with one cell for each pair of sky and
 * weather. Load fetches the text; Parse resets the cells, fills them from each sky's two lists,
 * then walks them to count and log the gaps. A bad entry is skipped alone and the rest still load.
 * Lookups index the array directly, so callers must pass values within kSkies and kWeathers.
 */
#include "tower/building/sky/WeatherColorTable.h"

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/data/Resources.h"

namespace brisora {

namespace {

using Json = platform::data::OrderedJson;

// The order must match SkyType's numeric values, since Parse casts the index to that type.
constexpr const char* kSkyNames[WeatherColorTable::kSkies] = {"Day", "Sunset", "Night"};

bool ReadColor(const Json& o, const char* key, platform::Color& out) {
  const auto it = o.find(key);
  if (it == o.end()) return true;  // absent: the default stays
  if (!it->is_array() || it->size() < 3 || it->size() > 4) return false;
  // Alpha starts at 1 for colours of three numbers: [0.2, 0.4, 0.6] becomes opaque. `out` is
  // written only after every number has been read.
  float c[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < it->size(); ++i) {
    if (!(*it)[i].is_number()) return false;
    c[i] = (*it)[i].get<float>();
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

// Unlike a colour, the weather has no default: without a whole number from 0 to 4 there is no cell
// to put the entry in.
bool ReadWeather(const Json& o, WeatherType& out) {
  const auto it = o.find("weatherType");
  if (it == o.end() || !it->is_number_integer()) return false;
  const int w = it->get<int>();
  if (w < 0 || w >= WeatherColorTable::kWeathers) return false;
  out = static_cast<WeatherType>(w);
  return true;
}

}  // namespace

bool WeatherColorTable::Load() {
  const auto text = platform::data::Resources::Instance().LoadText(kResource);
  // Parse does not run in this case, so the cells and the count stay as they were: on a fresh
  // table, the defaults and 30.
  if (!text) {
    platform::Log::Warning("tower weather: no colour table");
    return false;
  }
  return Parse(*text);
}

bool WeatherColorTable::Parse(std::string_view text) {
  // Cleared first, so a second parse keeps nothing from the one before, even when the new text is
  // malformed.
  cells_ = {};
  auto doc = platform::data::JsonParseObject(text);
  if (!doc.ok()) {
    platform::Log::Warning("tower weather: " + doc.error());
    missing_ = kSkies * kWeathers * 2;
    return false;
  }
  for (int s = 0; s < kSkies; ++s) {
    const auto part = doc.value().find(kSkyNames[s]);
    // An absent time of day is passed over here; its five cells then count as ten gaps below.
    if (part == doc.value().end() || !part->is_object()) continue;
    for (const Json& j : part->value("sky", Json::array())) {
      WeatherSkyBoxColor e;
      if (!j.is_object() || !ReadWeather(j, e.weatherType) || !ReadColor(j, "color1", e.color1) ||
          !ReadColor(j, "color2", e.color2) || !ReadColor(j, "iconColor", e.iconColor)) {
        platform::Log::Warning(std::string("tower weather: a bad sky entry of ") + kSkyNames[s] + " skipped");
        continue;
      }
      if (j.contains("weatherIcon") && j["weatherIcon"].is_string()) e.weatherIcon = j["weatherIcon"].get<std::string>();
      // Sky 1 with weather 3 gives cell 1 * 5 + 3 = 8. A later entry for the same cell replaces
      // this one.
      Cell& c = cells_[Index(static_cast<SkyType>(s), e.weatherType)];
      c.sky = std::move(e);
      c.hasSky = true;
    }
    for (const Json& j : part->value("room", Json::array())) {
      WeatherRoomMaterialColor e;
      if (!j.is_object() || !ReadWeather(j, e.weatherType) || !ReadColor(j, "frontColor1", e.frontColor1) ||
          !ReadColor(j, "leftColor1", e.leftColor1) || !ReadColor(j, "topColor1", e.topColor1) ||
          !ReadColor(j, "shadowColor", e.shadowColor)) {
        platform::Log::Warning(std::string("tower weather: a bad room entry of ") + kSkyNames[s] + " skipped");
        continue;
      }
      Cell& c = cells_[Index(static_cast<SkyType>(s), e.weatherType)];
      c.room = e;
      c.hasRoom = true;
    }
  }
  missing_ = 0;
  // Reverses Index: cell 8 is sky 8 / 5 = 1 and weather 8 % 5 = 3.
  for (int i = 0; i < kSkies * kWeathers; ++i) {
    Cell& c = cells_[i];
    const auto weather = static_cast<WeatherType>(i % kWeathers);
    // Cells without an entry would otherwise all claim to be Clear.
    c.sky.weatherType = c.room.weatherType = weather;
    // The two halves count separately, so a cell with sky colours but no room colours adds one
    // gap.
    for (const auto& [has, what] : {std::pair{c.hasSky, "sky"}, std::pair{c.hasRoom, "room"}}) {
      if (has) continue;
      ++missing_;
      platform::Log::Warning(std::string("tower weather: no ") + what + " colours for " + kSkyNames[i / kWeathers] +
                             " and weather " + std::to_string(i % kWeathers) + "; a default stands in");
    }
  }
  // False also means partly filled: the entries that were read stay in use.
  return missing_ == 0;
}

// The reference points into the table, so it lasts as long as the table does, and a later Parse
// changes what it shows.
const WeatherSkyBoxColor& WeatherColorTable::GetSkyBoxColor(SkyType sky, WeatherType weather) const {
  return cells_[Index(sky, weather)].sky;
}

const WeatherRoomMaterialColor& WeatherColorTable::GetRoomMaterialColor(SkyType sky, WeatherType weather) const {
  return cells_[Index(sky, weather)].room;
}

}  // namespace brisora
