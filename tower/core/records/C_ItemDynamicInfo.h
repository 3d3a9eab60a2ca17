#pragma once
// One furniture item placed in a room: its catalogue id and its coordinates (the room editor
// writes x, y, z within the room and the facing as a whole number).

#include <string_view>
#include <vector>

#include "platform/data/Json.h"

namespace brisora {

struct C_ItemDynamicInfo {
  using Json = platform::data::OrderedJson;

  int item_id = 0;
  std::vector<float> coordinates;

  C_ItemDynamicInfo() = default;
  C_ItemDynamicInfo(int itemId, std::vector<float> coords) : item_id(itemId), coordinates(std::move(coords)) {}
  static C_ItemDynamicInfo FromJson(const Json& item);
  static C_ItemDynamicInfo FromText(std::string_view text);
  Json ToJson() const;
  bool operator==(const C_ItemDynamicInfo&) const = default;
};

}  // namespace brisora
