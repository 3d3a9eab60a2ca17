/*
 * Converts a placed item between its JSON form and the struct, with text input parsed first and
 * then read by the same FromJson.
 */
#include "tower/core/records/C_ItemDynamicInfo.h"

#include "tower/core/records/TowerJson.h"

namespace brisora {

C_ItemDynamicInfo C_ItemDynamicInfo::FromJson(const Json& item) {
  C_ItemDynamicInfo info;
  info.item_id = TowerJson::Int(item, "item_id");
  const Json& coords = TowerJson::Member(item, "coordinates");
  if (coords.is_array())
    for (const Json& c : coords)
      if (c.is_number()) info.coordinates.push_back(c.get<float>());
  return info;
}

C_ItemDynamicInfo C_ItemDynamicInfo::FromText(std::string_view text) { return FromJson(TowerJson::Parse(text)); }

C_ItemDynamicInfo::Json C_ItemDynamicInfo::ToJson() const {
  Json coords = Json::array();
  for (float c : coordinates) coords.push_back(TowerJson::Whole(c));
  return Json{{"item_id", item_id}, {"coordinates", std::move(coords)}};
}

}  // namespace brisora
