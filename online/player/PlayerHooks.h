#pragma once
// What the user service needs of the layers above it: the avatar stores kept beside the record (slots,
// owned items, the day's advertisement offers), the tutorial flag, the daily quests and the worn emblem,
// and of the online stores and backend above it the record's writes, the friend list and the stores'
// part of the start and of the day roll-over. The composition root installs them per App; User calls
// them at the record's fixed points, and a hook that is not installed is skipped.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"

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

  // The online stores and backend (UserDB and the rest sit above the user service).
  std::function<void()> saveRecord;  // the whole record, as the backend writes it at start
  std::function<void(const std::string& name, platform::data::OrderedJson value, const std::vector<std::string>& parents)>
      saveField;                                                              // one child of the record
  std::function<void(const std::string& name, std::string_view json)> saveFieldSetJson;  // a JSON-text child
  std::function<void()> loadLocalStores;  // Start: the daily reward's device copy
  std::function<void()> initFriends;      // a returning player: the friend list, unless already filled
  std::function<void()> newDayOnline;     // the day roll-over's daily deal and daily reward

  static void Install(PlayerHooks hooks);
  static const PlayerHooks& Current();
};

}  // namespace brisora
