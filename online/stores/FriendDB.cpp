/*
 * Refreshes the friends' online state through a queue that one coroutine works off.
 * CheckFriendLoginState gets the network time, queues the friends and counts their callbacks down;
 * for an entry, RefreshPresence makes up to three reads one after another. The reads hand over
 * their result in readResult_ and readText_, which works only while no two run at once, so
 * ProcessLoadData must not be started from outside the queue.
 */
#include "online/stores/FriendDB.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "online/stores/DbInstances.h"
#include "online/stores/FriendManager.h"
#include "online/player/TimeManager.h"
#include "online/stores/UserDB.h"
#include "platform/cloud/KeyPath.h"
#include "platform/cloud/Task.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "util/GachaFunction.h"

namespace brisora {

using platform::cloud::DatabaseReference;

namespace {

// A string comes without its JSON quotes; a number 7 becomes "7", which IntOf can read.
std::string TextOf(const platform::data::OrderedJson& v) {
  return v.is_string() ? v.get<std::string>() : platform::data::JsonDump(v);
}

// The whole text must be a number that fits: "12" gives 12, while "12a", an empty text and an
// overflow give 0.
int IntOf(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

FriendDB* FriendDB::Current() { return platform::App::CurrentSingleton<FriendDB>(); }

bool FriendDB::IsUserServer(const std::string& address) {
  const UserDB* db = UserDB::Current();
  return db && !address.empty() && std::ranges::find(db->userServerList, address) != db->userServerList.end();
}

void FriendDB::InitBackendDB() { dbType = BackendDBType::FRIEND; }

void FriendDB::LoadData() {
  if (const UserDB* db = UserDB::Current()) dbReference = db->curUserDBReference;
  // Presence is read on demand from the friend's own instance, so there is nothing to wait for.
  loaded = true;
}

bool FriendDB::CheckLogin(std::string_view pTime, DateTime serverTime) {
  DateTime stamp;
  if (pTime.empty() || !GachaFunction::TryParseDateTime(pTime, stamp)) return false;
  // Inclusive: a stamp 120 s old is online, one 121 s old is not.
  return serverTime.SecondsSince(stamp) <= kOnlineSeconds;
}

DatabaseReference FriendDB::FriendRecord(const FriendData& f) {
  if (!platform::cloud::KeyPath::IsValidKey(f.userId) || !IsUserServer(f.serverUrl)) return {};
  return DbInstances::RootOf(f.serverUrl).Child(UserDB::USER_DATA_DB_NAME).Child(f.userId);
}

void FriendDB::CheckFriendLoginState(std::function<void(bool)> callback) {
  TimeManager* time = TimeManager::Instance();
  if (!time) return;
  time->GetNetTime(this, [this, callback = std::move(callback)](DateTime now) { CheckAll(now, callback); });
}

void FriendDB::CheckAll(DateTime serverTime, const std::function<void(bool)>& callback) {
  const FriendManager* mgr = FriendManager::Instance();
  if (!mgr || mgr->friendList.empty()) {
    callback(true);
    return;
  }
  // Set to the full count before the first read is queued, so a read that ends early cannot bring
  // it to 0. With three friends the third callback reports.
  auto left = std::make_shared<size_t>(mgr->friendList.size());
  // Going through a copy keeps the loop valid even if friendList changes during it.
  const std::vector<FriendPtr> friends = mgr->friendList;
  for (const FriendPtr& f : friends)
    LoadFriendData(f, serverTime, [left, callback](const FriendPtr&) {
      if (--*left == 0) callback(true);
    });
}

void FriendDB::LoadFriendData(FriendPtr friendData, DateTime serverTime, FriendLoadInfo::FriendCallback callback) {
  friendLoadInfoList.emplace_back(std::move(friendData), std::move(callback));
  // The entry is queued first because the routine ends as soon as it finds the queue empty.
  if (!loadFriendCor.running()) loadFriendCor = StartCoroutine(ProcessLoadFriendData(serverTime));
}

platform::Routine FriendDB::ProcessLoadFriendData(DateTime serverTime) {
  while (!friendLoadInfoList.empty()) {
    // Moved out of the queue, so the entry stays alive through the waits even if the friend leaves
    // the list meanwhile.
    FriendLoadInfo info = std::move(friendLoadInfoList.front());
    friendLoadInfoList.pop_front();
    if (info.targetFriendData) {
      platform::Routine refresh = RefreshPresence(*info.targetFriendData, serverTime);
      co_await std::move(refresh);
    }
    // Called after a failed refresh too; the count in CheckAll would otherwise never reach 0.
    if (info.friendCallback) info.friendCallback(info.targetFriendData);
    co_await platform::NextFrame{};
  }
}

platform::Routine FriendDB::RefreshPresence(FriendData& f, DateTime serverTime) {
  const DatabaseReference record = FriendRecord(f);
  if (!record.valid()) {
    platform::Log::Warning("friend presence not read: not a user key or not a user instance");
    f.loginState = false;
    f.hashtagIdx.clear();
    co_return;
  }
  platform::Routine stamp = ProcessLoadData(record.Child(UserDB::pTime));
  co_await std::move(stamp);
  // Evaluated before the next read starts, which overwrites both members.
  f.loginState = readResult_ == CallbackResult::SUCCESS && CheckLogin(readText_, serverTime);
  platform::Routine hearts = ProcessLoadData(record.Child(UserDB::heartCount));
  co_await std::move(hearts);
  f.heartCount = readResult_ == CallbackResult::SUCCESS ? IntOf(readText_) : 0;
  // Cleared before the online check so that an offline friend keeps no old value.
  f.hashtagIdx.clear();
  if (!f.loginState) co_return;
  platform::Routine room = ProcessLoadData(record.Child(UserDB::hashtagIdx));
  co_await std::move(room);
  if (readResult_ == CallbackResult::SUCCESS) f.hashtagIdx = readText_;
}

platform::Routine FriendDB::ProcessLoadData(DatabaseReference ref) {
  platform::cloud::Task<platform::cloud::DataSnapshot> task = ref.GetValueAsync();
  co_await platform::WaitUntil([&task] { return task.IsCompleted(); });
  const bool found = task.IsCompletedSuccessfully() && task.Result().Exists();
  readResult_ = found ? CallbackResult::SUCCESS : CallbackResult::FAIL;
  readText_ = found ? TextOf(task.Result().Value()) : std::string();
}

}  // namespace brisora
