#pragma once
// Owns one store per database node and runs the ordered start-up load: common node with its version
// gate, shop catalogue (when the tree has its store), server time, user record, player state, then the listeners, hashtag worlds
// (not waited for), world-game settings, daily reward and friends, with the progress steps 40, 50,
// 70, 80 and 90.

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"

namespace brisora {

class BackendDB;
class CommonDB;
class DailyRewardDB;
class FriendDB;
class HashtagDB;
class NickDB;
class UserDB;
class WorldGameDB;

class BackendDatabaseManager : public platform::Behaviour<BackendDatabaseManager> {
 public:
  static constexpr const char* kProgressKey = "word_making_up_brisora";

  platform::Weak<UserDB> userDB;
  platform::Weak<HashtagDB> hashtagDB;
  platform::Weak<CommonDB> commonDB;
  platform::Weak<BackendDB> shopDB;  // the shop catalogue's (a ShopDB), set by BuildBackendTree
  platform::Weak<WorldGameDB> worldGameDB;
  platform::Weak<DailyRewardDB> dailyRewardDB;
  platform::Weak<FriendDB> friendDB;
  platform::Weak<NickDB> nickDB;
  bool isInit = false;
  // Raised when the common node announces a newer app version at start-up; the title shows its
  // forced-update panel (AppUpdateManager.ShowUpAppUpdate).
  platform::Event<> OnAppUpdateEvent;

  bool IsInit() const { return isInit; }
  void InitDatabaseMgr();
  void LoadInitData();
  void SaveUserData();
  void BackendSignOut();
  void StopRoutine();
  void ChangeLanguageCallback() {}

 private:
  platform::Routine ProcessLoadData();
  void Progress(int percent);
  bool VersionGate();
};

}  // namespace brisora
