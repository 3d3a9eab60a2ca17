/*
 * Keeps the friend list and the received requests in memory and writes changes out: friends to the
 * user's database record, requests to stored settings. InitFriendList fills the list from User,
 * and each friend save copies it back, so the two agree. An entry's idx is both its position and
 * its key in the database, so additions go at the end and a removal renumbers the rest. Answers
 * from other players are matched against the requests sent before.
 */
#include "online/stores/FriendManager.h"

#include <algorithm>

#include "records/online/LocalDataLoader.h"
#include "online/player/User.h"
#include "online/stores/UserDB.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"

namespace brisora {

namespace {
constexpr const char* kFriendList = "friendList";
struct RoomMove : platform::Service {
  FriendManager::RoomMoveFn move;
};
// Kept as an app service, so the function can be installed before a manager exists.
RoomMove& Installed() { return platform::App::Current().services().GetOrCreate<RoomMove>(); }
}  // namespace

FriendManager* FriendManager::Instance() {
  return platform::App::CurrentSingleton<FriendManager>();
}

void FriendManager::InstallRoomMove(RoomMoveFn move) { Installed().move = std::move(move); }

void FriendManager::Awake() { isInstance_ = app().services().ClaimSingleton(this); }

void FriendManager::Start() {
  // A manager that did not win the singleton claim loads nothing.
  if (!isInstance_) return;
  ParseFriendRequestData(friendRequestList,
                         LocalDataLoader::Instance().GetLocalStringData(LocalDataLoader::friendRequestList));
}

void FriendManager::OnDestroy() { app().services().ReleaseSingleton(this); }

void FriendManager::InitFriendList() {
  isInit = false;
  friendList.clear();
  const User* user = User::Instance();
  if (user && user->userData.friendList)
    for (const FriendData& f : *user->userData.friendList) friendList.push_back(std::make_shared<FriendData>(f));
  isInit = true;
}

FriendManager::FriendPtr FriendManager::GetFriendData(std::string_view uid) const {
  auto it = std::ranges::find_if(friendList, [uid](const FriendPtr& f) { return f->userId == uid; });
  return it == friendList.end() ? nullptr : *it;
}

void FriendManager::Append(FriendData entry) {
  // An entry that may not be added is dropped without a save.
  if (!CheckAbleToBeFriend(entry.userId)) return;
  // Taken before the push: with three friends the new one gets 3 and is saved under friendList/3.
  entry.idx = static_cast<int>(friendList.size());
  friendList.push_back(std::make_shared<FriendData>(std::move(entry)));
  SaveFriendData(*friendList.back());
}

void FriendManager::AddFriend(const FriendRequestData& request) {
  FriendData f;
  f.userId = request.uid;
  f.nick = request.nick;
  f.serverUrl = request.userServer;
  f.cIdx = request.cIdx;
  f.profileImgCount = request.profileImgCount;
  Append(std::move(f));
}

bool FriendManager::AddFriend(const FriendRespondData& answer) {
  // Only an answer to a request this player sent in this run, addressed to this player, is taken.
  const auto sent = std::ranges::find(myFriendRequestList, answer.uid);
  const User* user = User::Instance();
  if (sent == myFriendRequestList.end() || !user || answer.touid != user->userData.userId) return false;
  // The request is used up here, so it cannot be answered twice.
  myFriendRequestList.erase(sent);
  FriendData f;
  f.userId = answer.uid;
  f.nick = answer.nick;
  f.serverUrl = answer.serverUrl;
  f.cIdx = answer.cIdx;
  Append(std::move(f));
  return true;
}

// Writes the one entry under its idx, so idx must already match its position.
void FriendManager::SaveFriendData(const FriendData& friendData) {
  // Comes first so that User has the change even when there is no UserDB.
  CopyToUserData();
  UserDB* db = UserDB::Current();
  if (!db) return;
  db->SaveChildrenDataJson(std::to_string(friendData.idx),
                           platform::data::JsonDump(FriendData::ToEntryJson(friendData)), {kFriendList});
}

// Writes the whole list with fresh numbers: after friend 1 of 0, 1, 2 is gone, the old 2 becomes
// 1.
void FriendManager::SaveFriendData() {
  FriendData::Json list = FriendData::Json::array();
  for (size_t i = 0; i < friendList.size(); ++i) {
    friendList[i]->idx = static_cast<int>(i);
    list.push_back(FriendData::ToEntryJson(*friendList[i]));
  }
  CopyToUserData();
  if (UserDB* db = UserDB::Current()) db->SaveChildrenDataSetJson(kFriendList, platform::data::JsonDump(list));
}

void FriendManager::RemoveFriendList(const FriendData& friendData) {
  // Looks for the very object first, then by user id, so a caller may also pass a copy.
  auto it = std::ranges::find_if(friendList, [&](const FriendPtr& f) { return f.get() == &friendData; });
  if (it == friendList.end())
    it = std::ranges::find_if(friendList, [&](const FriendPtr& f) { return f->userId == friendData.userId; });
  if (it == friendList.end()) return;
  // Keeps the entry alive after the erase: its old idx is the key to delete, and friendData may
  // refer to this same object.
  const FriendPtr removed = *it;
  friendList.erase(it);
  if (UserDB* db = UserDB::Current()) db->RemoveDBData({kFriendList, std::to_string(removed->idx)});
  SaveFriendData();
}

void FriendManager::AddFriendRequestData(const FriendRequestData& request) {
  const bool listed = std::ranges::any_of(friendRequestList, [&](const FriendRequestData& r) { return r.uid == request.uid; });
  // One request per player: a second one is ignored and the first stays.
  if (listed) return;
  friendRequestList.push_back(request);
  SaveRequests();
}

void FriendManager::RemoveFriendRequestData(const FriendRequestData& request) {
  auto it = std::ranges::find_if(friendRequestList, [&](const FriendRequestData& r) { return r.uid == request.uid; });
  if (it == friendRequestList.end()) return;
  friendRequestList.erase(it);
  SaveRequests();
}

bool FriendManager::CheckAbleToRequestFriend(std::string_view uid) const {
  return std::ranges::find(myFriendRequestList, uid) == myFriendRequestList.end();
}

void FriendManager::MoveToFriendRoom(const std::string& uid) {
  // Without an installed function the call does nothing.
  if (const RoomMoveFn& move = Installed().move) move(uid);
}

std::string FriendManager::ToJsonReuqest(const std::vector<FriendRequestData>& list) {
  return platform::data::JsonWrite(list);
}

// Empty or unreadable text leaves list as it was; readable text replaces it whole.
void FriendManager::ParseFriendRequestData(std::vector<FriendRequestData>& list, std::string_view text) {
  if (text.empty()) return;
  auto parsed = platform::data::JsonRead<std::vector<FriendRequestData>>(text);
  if (!parsed.ok()) {
    platform::Log::Warning("stored friend requests unreadable: " + parsed.error());
    return;
  }
  list = std::move(parsed.value());
  for (FriendRequestData& r : list) r.profileImgCount = 0;  // not taken back
}

void FriendManager::SaveRequests() const {
  LocalDataLoader::Instance().SaveLocalData(LocalDataLoader::friendRequestList, ToJsonReuqest(friendRequestList));
}

// Copies values, not pointers, so a later edit to a shared entry reaches User only with the next
// save.
void FriendManager::CopyToUserData() const {
  User* user = User::Instance();
  if (!user) return;
  std::vector<FriendData> copy;
  copy.reserve(friendList.size());
  for (const FriendPtr& f : friendList) copy.push_back(*f);
  user->userData.friendList = std::move(copy);
}

}  // namespace brisora
