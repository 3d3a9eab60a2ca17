#pragma once

namespace brisora {

enum class QuestGoalType {
  WATCH_AD = 0,
  SEND_HEART = 1,
  FIND_THE_HIDDEN = 2,
  SOLVE_THE_QUIZ = 3,
  SAVE_CHARACTER = 4,
  DYE_HAIR = 5,
  OPEN_CHARACTER_SLOT = 6,
  SAVE_STUDIO_PNG = 7,
  SHARE_SCREENSHOT = 8,
  ENTER_THE_SHOP = 9,
  BUY_DAILYDEAL_FREE = 10,
  ENTER_GACHABOX_INFO = 11,
  BUY_DAILYDEAL_ALL = 12,
  BUY_ALL_GACHABOX = 13,
  ENTER_THE_WORLD = 14,
  SIT_CHAIR = 15,
  GIVE_THE_QUIZ = 16,
  DAILY_JOIN = 17,
  GET_GOLDEN_EGG = 18,
  CLEAR_MINIGAME = 19,
};

constexpr int kQuestGoalTypeCount = 20;

}  // namespace brisora
