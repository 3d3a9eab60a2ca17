/*
 * Defines the quest goals and converts them to and from their names through one array. A goal's
 * integer value is its position in that array, so both directions depend on the enum and the array
 * having the same order.
 */
#pragma once
// What a quest step counts; the table names a goal by its member name.

#include <array>
#include <optional>
#include <string_view>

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

// Must be the last goal's value plus one, 19 + 1. Raising it without adding a name leaves an empty
// entry at the end, which empty text would then match.
constexpr int kQuestGoalTypeCount = 20;

inline constexpr std::array<std::string_view, kQuestGoalTypeCount> kQuestGoalTypeNames = {
    "WATCH_AD",          "SEND_HEART",          "FIND_THE_HIDDEN",     "SOLVE_THE_QUIZ",  "SAVE_CHARACTER",
    "DYE_HAIR",          "OPEN_CHARACTER_SLOT", "SAVE_STUDIO_PNG",     "SHARE_SCREENSHOT", "ENTER_THE_SHOP",
    "BUY_DAILYDEAL_FREE", "ENTER_GACHABOX_INFO", "BUY_DAILYDEAL_ALL",  "BUY_ALL_GACHABOX", "ENTER_THE_WORLD",
    "SIT_CHAIR",         "GIVE_THE_QUIZ",       "DAILY_JOIN",          "GET_GOLDEN_EGG",  "CLEAR_MINIGAME",
};

constexpr std::string_view QuestGoalTypeName(QuestGoalType goal) {
  // Not range-checked; the goal must be a declared member.
  return kQuestGoalTypeNames[static_cast<size_t>(goal)];
}

// Exact, case-sensitive member name; nullopt for any other text.
constexpr std::optional<QuestGoalType> QuestGoalTypeFromName(std::string_view name) {
  // The matching position becomes the goal: "SIT_CHAIR" is found at 15, the value of SIT_CHAIR.
  for (size_t i = 0; i < kQuestGoalTypeNames.size(); ++i)
    if (kQuestGoalTypeNames[i] == name) return static_cast<QuestGoalType>(i);
  return std::nullopt;
}

}  // namespace brisora
