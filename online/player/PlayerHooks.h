#pragma once
// What the user service needs of the layers above it: the avatar stores kept beside the record (slots,
// owned items, the day's advertisement offers), the tutorial flag, the daily quests and the worn emblem.
// The composition root installs them per App; User calls them at the record's fixed points, and a hook
// that is not installed is skipped (the online layer runs alone in its tests).

#include <functional>

namespace brisora {

class User;

struct PlayerHooks {
  std::function<void(User&)> attachStores;                // Awake: put the avatar stores on the user
  std::function<void(User&, bool newPlayer)> initSlots;   // before the record is first saved
  std::function<void(User&, bool newPlayer)> initItems;   // owned items and the day's offers
  std::function<void(bool hasTutorial, bool newPlayer)> saveTutorialState;
  std::function<void()> newDayQuests;                      // the day roll-over's quest reset
  std::function<void(User&)> newDayStores;                 // the day roll-over's offer reset
  std::function<int()> emblemCode;                         // the worn emblem, 0 for none

  static void Install(PlayerHooks hooks);
  static const PlayerHooks& Current();
};

}  // namespace brisora
