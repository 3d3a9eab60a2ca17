#pragma once
// The value that travels with a bus event: a tagged variant whose kind is fixed per id.
// INIT_ITEM_COUNT carries a pointer to the poster's item counts, valid for the post only.

#include <map>
#include <variant>

#include "tower/core/events/EVENT_TYPE.h"
#include "tower/core/types/AchievementTypes.h"
#include "tower/core/types/AssetTypes.h"
#include "tower/core/types/PuzzleTypes.h"
#include "tower/core/types/TowerTypes.h"

namespace brisora {

struct TowerColor {
  float r = 0, g = 0, b = 0, a = 1;
  bool operator==(const TowerColor&) const = default;
};

using ItemCountMap = std::map<ItemType, int>;

using EventParam = std::variant<std::monostate, int, bool, TowerColor, ItemType, BlockType, InputState, AssetType,
                                AchievementKind, const ItemCountMap*>;

// The variant index that `id` carries.
constexpr size_t ParamIndexOf(EVENT_TYPE id) {
  switch (id) {
    case EVENT_TYPE::INIT_ITEM_COUNT: return 9;
    case EVENT_TYPE::USE_ITEM:
    case EVENT_TYPE::REDUCE_ITEM_COUNT: return 4;
    case EVENT_TYPE::USE_CHANGE_COLOR: return 5;
    case EVENT_TYPE::CHANGE_INPUT_STATE: return 6;
    case EVENT_TYPE::CONTROL_ACTIVE_SELECTED_UI:
    case EVENT_TYPE::CHANGE_COLOR_BLIND_MODE: return 2;
    case EVENT_TYPE::CREATE_NEW_FLOOR:
    case EVENT_TYPE::CREATE_ITEM_IN_ROOM:
    case EVENT_TYPE::REMOVE_ITEM_IN_ROOM:
    case EVENT_TYPE::BUY_FURNITURE: return 1;
    case EVENT_TYPE::UPDATE_ASSET_AMOUNT: return 7;
    case EVENT_TYPE::UPDATE_ACHIEVEMENT_PROCESS: return 8;
    case EVENT_TYPE::CHANGE_SHADOW_COLOR: return 3;
    case EVENT_TYPE::UPDATE_ACHIEVEMENT_BEST_SCORE_REWARD_BUTTON:
    case EVENT_TYPE::COMPLETE_REWARD_ADS:
    case EVENT_TYPE::COMPLETE_IAP_PRODUCT: return 0;
  }
  return 0;
}

}  // namespace brisora
