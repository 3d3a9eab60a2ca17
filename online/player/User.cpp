/*
 * Holds the player's state in memory and writes changes out, to the record through PlayerHooks and
 * to the device through LocalDataLoader. InitUser takes the new or the returning branch; both lead
 * to InitDailySaveData, which waits for the server time and passes it to InitUTCTimeCallback. Only
 * there does the day roll over, the login get stamped and isInitUser become true. The currency and
 * heart methods change userData first and then save just the child that changed, while the ban
 * counter is kept on the device.
 */
#include "online/player/User.h"

#include <algorithm>
#include <cstdint>

#include "online/auth/BackendAuthManager.h"
#include "records/online/LocalDataLoader.h"
#include "records/online/OnlineEvents.h"
#include "online/player/PlayerHooks.h"
#include "online/player/TimeManager.h"
#include "platform/core/App.h"
#include "platform/data/Json.h"
#include "platform/data/JsonField.h"
#include "platform/device/Device.h"
#include "util/GachaFunction.h"

namespace brisora {

using platform::data::DateTime;

namespace {
constexpr const char* kHeartCount = "heartCount";  // the record's child, as UserDB::heartCount
LocalDataLoader& Local() { return LocalDataLoader::Instance(); }
const PlayerHooks& Hooks() { return PlayerHooks::Current(); }
void Run(const std::function<void()>& hook) {
  if (hook) hook();
}
// `parents` is the path down to the child: {"slotsData", "1"} reaches into the second slot, and an
// empty one means a child directly under the record.
void SaveField(const std::string& name, platform::data::OrderedJson value, const std::vector<std::string>& parents = {}) {
  if (const auto& save = Hooks().saveField) save(name, std::move(value), parents);
}
std::string TextListJson(const std::vector<std::string>& list) { return platform::data::JsonDump(platform::data::OrderedJson(list)); }
}  // namespace

User* User::Instance() {
  return platform::App::CurrentSingleton<User>();
}

void User::Awake() {
  isInstance_ = app().services().ClaimSingleton(this);
  // A second copy leaves here, before it can change the test mode, publish itself as the record or
  // get stores attached.
  if (!isInstance_) {
    app().Destroy(gameObject());
    return;
  }
  GachaFunction::SetTestMode(isTestMode);
  PlayerRecord::Publish(this);
  if (const auto& attach = PlayerHooks::Current().attachStores) attach(*this);
}

void User::Start() {
  if (!isInstance_) return;
  Run(Hooks().loadLocalStores);
  // NewDay stores "" here, so text that does not parse to an array is normal and adds nothing to
  // the list.
  auto parsed = platform::data::JsonParse(Local().GetLocalStringData(LocalDataLoader::givenHeartList));
  if (parsed.ok() && parsed.value().is_array())
    for (const auto& v : parsed.value())
      if (v.is_string()) givenHeartList.push_back(v.get<std::string>());
}

void User::OnDestroy() {
  PlayerRecord::Withdraw(this);
  app().services().ReleaseSingleton(this);
}

void User::InitUser(const UserData* record) {
  if (record) InitOldUser(*record);
  else InitNewUser();
}

void User::InitNewUser() {
  LocalDataLoader::Batch batch;
  BackendAuthManager* auth = BackendAuthManager::Current();
  userData = UserData();
  userData.userId = auth ? auth->UserId() : std::string();
  // The wipe comes before the hooks, so nothing of an earlier player stays on the device and what
  // the hooks store for the new one is kept.
  Local().DeleteAllLocalData();
  userData.os = "aos";
  userData.uuid = platform::device::Device::Instance().uniqueId();
  const PlayerHooks& hooks = Hooks();
  if (hooks.initSlots) hooks.initSlots(*this, true);
  SaveUserData();
  if (hooks.initItems) hooks.initItems(*this, true);
  InitDailySaveData();
  if (hooks.saveTutorialState) hooks.saveTutorialState(true, true);
  OnlineEvents::EventLog("new_user");
}

void User::InitOldUser(const UserData& record) {
  userData = record;
  // The record's list is optional; clearing first makes a record without one mean that nobody is
  // blocked.
  blackList.clear();
  if (userData.blackList) blackList = *userData.blackList;
  Run(Hooks().initFriends);
  OnlineEvents::EventLog("old_user");
  const PlayerHooks& hooks = Hooks();
  if (hooks.initSlots) hooks.initSlots(*this, false);
  if (hooks.initItems) hooks.initItems(*this, false);
  if (hooks.saveTutorialState) hooks.saveTutorialState(userData.hasTutorial, false);
  InitDailySaveData();
}

void User::SaveUserData() { Run(Hooks().saveRecord); }

void User::InitDailySaveData() {
  // With this User as owner the answer is dropped once it is destroyed, so the lambda does not run
  // on a dead `this`.
  if (TimeManager* time = TimeManager::Instance()) time->GetNetTime(this, [this](DateTime now) { InitUTCTimeCallback(now); });
}

void User::NewDay() {
  // Changed in memory only; the SaveUserData at the end of InitUTCTimeCallback writes it to the
  // record.
  userData.dailyHeart = kDailyHearts;
  Local().SaveLocalData(LocalDataLoader::givenHeartList, "");
  givenHeartList.clear();
  Run(Hooks().newDayOnline);
  const PlayerHooks& hooks = Hooks();
  if (hooks.newDayQuests) hooks.newDayQuests();
  if (hooks.newDayStores) hooks.newDayStores(*this);
  Local().SaveLocalData(LocalDataLoader::opendDailyReward, false);
  Local().SaveLocalData(LocalDataLoader::blocked, "");
  // Counts days on which the app was opened, since NewDay runs once per roll-over; appOpenCount in
  // InitUTCTimeCallback counts every start.
  Local().CountLocalData(LocalDataLoader::dailyOpenCount);
}

void User::InitUTCTimeCallback(DateTime now) {
  LocalDataLoader::Batch batch;
  userLoginTime = now;
  // Has to come before lastLoginTime is overwritten below, because the test needs the previous
  // login.
  if (TimeManager::CheckNextDay(now, userData.lastLoginTime)) NewDay();
  const std::string firstOpen = Local().GetLocalStringData(LocalDataLoader::FIRST_OPEN_TIME);
  Local().SaveLocalData(LocalDataLoader::WATCHED_SALEPACKAGE_BEGINNER_IDX, false);
  Local().SaveLocalData(LocalDataLoader::WATCHED_RECOMMEND_PACKAGE, false);
  Local().CountLocalData(LocalDataLoader::appOpenCount);
  userData.lastLoginTime = GachaFunction::DateTimeToString(now);
  if (firstOpen.empty()) Local().SaveLocalData(LocalDataLoader::FIRST_OPEN_TIME, userData.lastLoginTime);
  isInitUser = true;
  // Passing true adds up the slots again, so the record saved next carries a total that matches
  // them.
  userData.heartCount = GetTotalHeartCount(true);
  SaveUserData();
  InitBenData();
}

void User::OnClickedInitUser() { Local().DeleteAllLocalData(); }

// A negative count spends. The balance stops at zero: 30 with a count of -50 becomes 0. The event
// follows the sign of `count`, not the real change, and a count of 0 saves without an event.
void User::AddCrystal(int count) {
  userData.crystal = std::max(0, userData.crystal + count);
  SaveField("crystal", userData.crystal);
  if (count > 0) OnCrystalAddEvent.Invoke();
  else if (count < 0) OnCrystalDiscountEvent.Invoke();
}

// Follows the same rules as AddCrystal, with the coin's own child and events.
void User::AddCoin(int count) {
  userData.coin = std::max(0, userData.coin + count);
  SaveField("coin", userData.coin);
  if (count > 0) OnCoinAddEvent.Invoke();
  else if (count < 0) OnCoinDiscountEvent.Invoke();
}

// Listing the uid on the device is what makes CheckAbleToSendHeart refuse a second heart to the
// same player today. Nothing is checked here, so that test belongs before the call.
void User::SpendHeart(const std::string& uid) {
  givenHeartList.push_back(uid);
  SaveHeartList();
  userData.dailyHeart = std::max(0, userData.dailyHeart - 1);
  SaveField("dailyHeart", userData.dailyHeart);
}

void User::ReceiveHeart() {
  const int slot = userData.selectSlot;
  if (slot < 0 || slot >= static_cast<int>(userData.slotsData.size())) return;
  // Widened to 64 bits before adding, so a slot already at the int limit stays there instead of
  // overflowing.
  userData.slotsData[slot].heartCount = platform::data::JsonField::ClampToInt(int64_t{userData.slotsData[slot].heartCount} + 1);
  // Renews the total before it is saved: with slots of 4, 7 and 0 hearts and slot 1 selected, the
  // slot becomes 8 and the total 12.
  GetTotalHeartCount(true);
  SaveField(kHeartCount, userData.heartCount);
  // Same child name as the line above but under the slot's path, so the total and the slot's own
  // count are written separately.
  SaveField(kHeartCount, userData.slotsData[slot].heartCount, {"slotsData", std::to_string(slot)});
}

// Raises the hearts left to give today, not those received. The result may pass kDailyHearts until
// the next new day sets it back to 10.
void User::AddHeart(int count) {
  userData.dailyHeart += count;
  SaveField("dailyHeart", userData.dailyHeart);
}

// With `sum` false this returns the stored total; with true it also replaces that total in
// userData, but leaves saving to the caller.
int User::GetTotalHeartCount(bool sum) {
  if (!sum) return userData.heartCount;
  int64_t sumOfSlots = 0;  // slots each hold up to the int limit; their sum may not
  for (const auto& c : userData.slotsData) sumOfSlots += c.heartCount;
  // Two slots of 2,000,000,000 add up to 4,000,000,000, which is cut to the int limit of
  // 2,147,483,647.
  const int total = platform::data::JsonField::ClampToInt(sumOfSlots);
  userData.heartCount = total;
  return total;
}

bool User::CheckGivenHeartList(const std::string& uid) const {
  return std::find(givenHeartList.begin(), givenHeartList.end(), uid) != givenHeartList.end();
}

void User::RemoveGivenHeartList(const std::string& uid) {
  // Removes every entry of the uid, unlike RemoveBlackList, which takes out only the first.
  std::erase(givenHeartList, uid);
  SaveHeartList();
}

void User::SaveHeartList() { Local().SaveLocalData(LocalDataLoader::givenHeartList, TextListJson(givenHeartList)); }

void User::AddBlackList(const std::string& uid) {
  blackList.push_back(uid);
  SaveBlackList();
}

void User::RemoveBlackList(const std::string& uid) {
  auto it = std::find(blackList.begin(), blackList.end(), uid);
  if (it != blackList.end()) blackList.erase(it);
  SaveBlackList();
}

bool User::CheckBlackList(const std::string& uid) const {
  return std::find(blackList.begin(), blackList.end(), uid) != blackList.end();
}

void User::SaveBlackList() {
  if (const auto& save = Hooks().saveFieldSetJson) save("blackList", TextListJson(blackList));
}

// `done` may run inside this call, when the time is already known, or later. It does not run when
// there is no TimeManager or this User is gone before the answer.
void User::GetBened(std::function<void()> done) {
  TimeManager* time = TimeManager::Instance();
  if (!time) return;
  time->GetNetTime(this, [this, done = std::move(done)](DateTime now) {
    benData.benCount = platform::data::JsonField::ClampToInt(int64_t{benData.benCount} + 1);
    benData.lastBenTime = GachaFunction::DateTimeToString(now);
    SaveBenData();
    if (done) done();
  });
}

void User::ReleaseBen() {
  benData.benCount = std::max(0, benData.benCount - 1);
  SaveBenData();
}

void User::SaveBenData() { Local().SaveLocalData(LocalDataLoader::benData, platform::data::JsonWrite(benData)); }

void User::InitBenData() {
  // Starting from defaults means that missing or unreadable stored data leaves a fresh counter.
  // Data that reads well but has no usable time is kept as stored, without decay.
  benData = BenData();
  const std::string stored = Local().GetLocalStringData(LocalDataLoader::benData);
  if (stored.empty()) return;
  auto parsed = platform::data::JsonRead<BenData>(stored);
  if (!parsed.ok()) return;
  benData = parsed.value();
  DateTime last;
  if (benData.lastBenTime.empty() || !GachaFunction::TryParseDateTime(benData.lastBenTime, last)) return;
  if (TimeManager* time = TimeManager::Instance()) time->GetNetTime(this, [this](DateTime now) { DecayBen(now); });
}

void User::DecayBen(DateTime now) {
  // Read again on arrival of the answer, since a ban counted during the wait may have moved the
  // time.
  DateTime last;
  if (!GachaFunction::TryParseDateTime(benData.lastBenTime, last)) return;
  if (now.SecondsSince(last) < 86400.0) return;
  // Takes off two at most once per call, however long ago the last ban was: a count of 5 after
  // three days becomes 3. Moving the time to now means a further full day must pass before the
  // next two.
  benData.benCount = std::max(0, benData.benCount - 2);
  benData.lastBenTime = GachaFunction::DateTimeToString(now);
  SaveBenData();
}

}  // namespace brisora
