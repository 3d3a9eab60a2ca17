#pragma once
// The ids of the tower game's event bus. Each id carries one kind of parameter (EventParam.h).

namespace brisora {

enum class EVENT_TYPE {
  INIT_ITEM_COUNT = 0,
  USE_ITEM = 1,
  REDUCE_ITEM_COUNT = 2,
  USE_CHANGE_COLOR = 3,
  CHANGE_INPUT_STATE = 4,
  CONTROL_ACTIVE_SELECTED_UI = 5,
  CREATE_NEW_FLOOR = 6,
  CREATE_ITEM_IN_ROOM = 7,
  REMOVE_ITEM_IN_ROOM = 8,
  UPDATE_ASSET_AMOUNT = 9,
  UPDATE_ACHIEVEMENT_PROCESS = 10,
  UPDATE_ACHIEVEMENT_BEST_SCORE_REWARD_BUTTON = 11,
  CHANGE_SHADOW_COLOR = 12,
  BUY_FURNITURE = 13,
  CHANGE_COLOR_BLIND_MODE = 14,
  COMPLETE_REWARD_ADS = 15,
  COMPLETE_IAP_PRODUCT = 16,
};
inline constexpr int kEventTypeCount = 17;

}  // namespace brisora
