#pragma once
// The friends' presence: on demand, one friend at a time, it reads pTime, heartCount and (while
// online) hashtagIdx of users/<friend> on the friend's own user instance. A friend entry comes
// from another player, so its record is read only when its user id is a single database key and
// its instance is one of the configured user instances; otherwise it is offline without a read.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "online/stores/BackendDB.h"
#include "records/online/CallbackResult.h"
#include "records/online/FriendLoadInfo.h"
#include "platform/core/Behaviour.h"
#include "platform/data/DateTime.h"
#include "platform/data/Json.h"

namespace brisora {

class FriendDB : public platform::Behaviour<FriendDB, BackendDB> {
 public:
  using DateTime = platform::data::DateTime;
  using FriendPtr = std::shared_ptr<FriendData>;

  // A stamp at most this old is online.
  static constexpr double kOnlineSeconds = 120;

  // The store the current App's backend manager wired; null when none is attached.
  static FriendDB* Current();
  // One of the configured user instances (friend entries and requests name one).
  static bool IsUserServer(const std::string& address);

  std::deque<FriendLoadInfo> friendLoadInfoList;  // head first
  platform::RoutineHandle loadFriendCor;

  void InitBackendDB() override;
  // The player's own record; done at once.
  void LoadData() override;
  void EnterHandleValueChanged() override {}

  // Refreshes every friend of FriendManager and then calls back true.
  void CheckFriendLoginState(std::function<void(bool)> callback);
  // Queues one presence read; the queue runs on the time of the call that started it.
  void LoadFriendData(FriendPtr friendData, DateTime serverTime, FriendLoadInfo::FriendCallback callback);
  // A missing or unreadable stamp is offline; a stamp later than `serverTime` is online.
  static bool CheckLogin(std::string_view pTime, DateTime serverTime);
  // users/<userId> on the friend's instance, or an empty reference when either is not allowed.
  static platform::cloud::DatabaseReference FriendRecord(const FriendData& friendData);

 private:
  void CheckAll(DateTime serverTime, const std::function<void(bool)>& callback);
  platform::Routine ProcessLoadFriendData(DateTime serverTime);
  platform::Routine RefreshPresence(FriendData& friendData, DateTime serverTime);
  // One one-shot read into readResult_ / readText_: SUCCESS, or FAIL when failed or absent.
  platform::Routine ProcessLoadData(platform::cloud::DatabaseReference ref);

  CallbackResult readResult_ = CallbackResult::NONE;
  std::string readText_;
};

}  // namespace brisora
