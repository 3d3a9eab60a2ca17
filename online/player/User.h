#pragma once
// The signed-in player's state for the whole run: the record, the current scene and world, the
// block list, the players given a heart today, the chat-ban counter and the server time of this
// start. Decides at start-up whether the player is new or returning, runs the day roll-over and
// owns the currency and heart operations, each written to the record at once.
// The first User of the run is the instance; a later copy destroys its own object.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/online/BenData.h"
#include "records/online/PlayerRecord.h"
#include "records/online/Scene.h"
#include "records/online/UserData.h"
#include "records/online/WorldData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/data/DateTime.h"
#include "platform/render/Texture.h"

namespace brisora {

class CharacterSlots;
class ItemAdsInventory;
class ItemInventory;

class User : public platform::Behaviour<User>, public PlayerRecord {
 public:
  static User* Instance();
  static constexpr int kDailyHearts = 10;

  bool isTestMode = false;  // set on the scene object; test databases, marked rooms, no auto ads
  UserData userData;
  std::string worldServerIdx;
  Scene curScene = Scene::TITLE;
  std::vector<std::string> blackList;
  std::vector<std::string> givenHeartList;
  // The avatar stores beside the record, put on this object by PlayerHooks::attachStores; null without.
  CharacterSlots* characterSlots = nullptr;      // bound to `userData`
  ItemInventory* itemInventory = nullptr;
  ItemAdsInventory* itemAdsInventory = nullptr;  // draws from what the inventory lacks
  platform::Event<> OnCrystalAddEvent, OnCrystalDiscountEvent, OnCoinAddEvent, OnCoinDiscountEvent;
  BenData benData;
  bool isInitUser = false;
  platform::data::DateTime userLoginTime;
  std::shared_ptr<platform::render::Texture> profileTexture;  // the own profile picture, or none
  // The current world room: the hashtag store's listed record itself, shared, so that the world's
  // heart totals reach it; never null.
  std::shared_ptr<WorldData> worldData = std::make_shared<WorldData>();
  WorldData preWorldData;  // a copy of the world room before it, as it was when the player left

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  const UserData& Data() const override { return userData; }
  bool IsTestMode() const override { return isTestMode; }
  Scene CurrentScene() const override { return curScene; }

  // Null: a new player; otherwise the record found.
  void InitUser(const UserData* record);
  void SaveUserData();
  void InitDailySaveData();
  void InitUTCTimeCallback(platform::data::DateTime now);
  void OnClickedInitUser();

  void AddCrystal(int count);
  void AddCoin(int count);

  void SpendHeart(const std::string& uid);
  void ReceiveHeart();
  void AddHeart(int count);
  int GetTotalHeartCount(bool sum);
  bool CheckHeartCount() const { return userData.dailyHeart > 0; }
  bool CheckGivenHeartList(const std::string& uid) const;
  bool CheckAbleToSendHeart(const std::string& uid) const { return !CheckGivenHeartList(uid) && CheckHeartCount(); }
  void RemoveGivenHeartList(const std::string& uid);
  void SaveHeartList();

  void AddBlackList(const std::string& uid);
  void RemoveBlackList(const std::string& uid);
  bool CheckBlackList(const std::string& uid) const;
  void SaveBlackList();

  // Counts one ban at the network time; `done` runs once it is counted and saved.
  void GetBened(std::function<void()> done = {});
  void ReleaseBen();
  void SaveBenData();
  void InitBenData();

 private:
  void InitNewUser();
  void InitOldUser(const UserData& record);
  void NewDay();
  void DecayBen(platform::data::DateTime now);
  bool isInstance_ = false;
};

}  // namespace brisora
