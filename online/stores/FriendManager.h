#pragma once
// The keeper of the player's friends: the friend list (users/<uid>/friendList in the record, each
// change written at once), the requests received (stored setting "friendRequestList") and the
// requests sent during this run (memory only). One instance on the persistent root; a later copy
// stays unregistered. The world enforces MAX_FRIEND; the add operations do not.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/online/FriendData.h"
#include "records/online/FriendRequestData.h"
#include "records/online/FriendRespondData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace brisora {

class FriendManager : public platform::Behaviour<FriendManager> {
 public:
  using FriendPtr = std::shared_ptr<FriendData>;
  using RoomMoveFn = std::function<void(const std::string& uid)>;

  static constexpr int MAX_FRIEND = 20;

  // The current App's instance; null when none exists.
  static FriendManager* Instance();
  // The room service's move to a friend's room (the rooms sit above the stores); the composition
  // root installs it per App, and MoveToFriendRoom does nothing until it does.
  static void InstallRoomMove(RoomMoveFn move);

  std::vector<FriendPtr> friendList;  // in idx order
  std::vector<FriendRequestData> friendRequestList;  // oldest first
  std::vector<std::string> myFriendRequestList;
  bool isInit = false;  // the list was filled from the user record
  platform::Event<> friendPanelOpenListener;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool IsInit() const { return isInit; }
  // Fills the list from the player's record (replacing what it held).
  void InitFriendList();
  // Accepting a received request: appended and written unless a friend.
  void AddFriend(const FriendRequestData& request);
  // A player accepted our request: taken only when it answers a request sent in this run to that
  // player and is addressed to this player (the request is then used up); false otherwise.
  bool AddFriend(const FriendRespondData& answer);
  bool CheckAbleToBeFriend(std::string_view uid) const { return !GetFriendData(uid); }
  bool CheckFriendList(std::string_view uid) const { return static_cast<bool>(GetFriendData(uid)); }
  FriendPtr GetFriendData(std::string_view uid) const;
  // Writes one entry at friendList/<idx>; fire and forget.
  void SaveFriendData(const FriendData& friendData);
  // Renumbers idx from 0 and writes the whole list; fire and forget.
  void SaveFriendData();
  // `friendData` is an entry of friendList (or one with its user id).
  void RemoveFriendList(const FriendData& friendData);
  void AddFriendRequestData(const FriendRequestData& request);
  // Removes the listed request from the same uid.
  void RemoveFriendRequestData(const FriendRequestData& request);
  void AddMyFriendRequestData(const std::string& uid) { myFriendRequestList.push_back(uid); }
  bool CheckAbleToRequestFriend(std::string_view uid) const;
  void MoveToFriendRoom(const std::string& uid);

  static std::string ToJsonReuqest(const std::vector<FriendRequestData>& list);
  // Empty text leaves `list` as it is; so does text that is not a JSON array.
  static void ParseFriendRequestData(std::vector<FriendRequestData>& list, std::string_view text);

 private:
  void Append(FriendData entry);
  void SaveRequests() const;
  // The player state's copy of the list follows every change (whole-record writes use it).
  void CopyToUserData() const;

  bool isInstance_ = false;
};

}  // namespace brisora
