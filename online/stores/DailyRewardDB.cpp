/*
 * Loads the reward list in steps, so that small reads decide whether the whole list is needed:
 * first the switch, then the version, then the list itself if the cached copy is missing or older.
 * Progress lives in localState_ and goes to stored settings when it changes. The reads share
 * readText_ and readDone_, so a new one may start only after the last has finished.
 */
#include "online/stores/DailyRewardDB.h"

#include <cmath>

#include "online/stores/DbInstances.h"
#include "records/online/LocalDataLoader.h"
#include "online/player/User.h"
#include "platform/data/JsonField.h"
#include "platform/cloud/DataSnapshot.h"
#include "platform/cloud/Task.h"
#include "platform/data/Json.h"

namespace brisora {

using platform::data::OrderedJson;

namespace {
std::string TextMember(const OrderedJson& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}
int IntMember(const OrderedJson& o, const char* key) {
  return platform::data::JsonField::IntOr(o, key, 0);
}
bool BoolMember(const OrderedJson& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_boolean() && it->get<bool>();
}
std::optional<OrderedJson> ParseText(std::string_view text) {
  if (text.empty()) return std::nullopt;
  auto parsed = platform::data::JsonParse(text);
  if (!parsed.ok()) return std::nullopt;
  return *parsed;
}
LocalDataLoader& Settings() { return LocalDataLoader::Instance(); }
}  // namespace

void DailyRewardDB::InitBackendDB() { dbType = BackendDBType::DAILY_REWARD; }

void DailyRewardDB::LoadData() {
  dbReference = DbInstances::DefaultRoot(User::Instance() && User::Instance()->isTestMode);
  loaded = false;
  StartCoroutine(ProcessLoadDailyReward());
}

// Text that is not a JSON object gives no state, while missing members fall back to 0, false or an
// empty list.
std::optional<DailyRewardState> DailyRewardDB::ParseDailyRewardState(std::string_view json) {
  auto node = ParseText(json);
  if (!node || !node->is_object()) return std::nullopt;
  DailyRewardState s;
  s.dailyJoinCount = IntMember(*node, "dailyJoinCount");
  s.dRV = IntMember(*node, "dRV");
  s.active = BoolMember(*node, "active");
  auto list = node->find("dailyRewardDatas");
  if (list == node->end() || !list->is_array()) return s;
  for (const auto& e : *list) {
    // A skipped entry moves the later ones down by one index.
    if (!e.is_object()) continue;
    s.dailyRewardDatas.push_back({TextMember(e, "rT"), TextMember(e, "rV"), BoolMember(e, "isGotten")});
  }
  return s;
}

// The server form has active and the reward texts; the local form has the day count and the
// claims, with rT and rV written empty. A claimed entry with rV "5" is thus stored locally with rV
// "" and isGotten true.
std::string DailyRewardDB::MakeStringDailyRewardState(const DailyRewardState& state, bool forServer) {
  OrderedJson j = OrderedJson::object();
  j["dRV"] = state.dRV;
  if (forServer) j["active"] = state.active;
  else j["dailyJoinCount"] = state.dailyJoinCount;
  OrderedJson list = OrderedJson::array();
  for (const auto& e : state.dailyRewardDatas) {
    OrderedJson row = OrderedJson::object();
    row["rT"] = forServer ? e.rT : std::string();
    row["rV"] = forServer ? e.rV : std::string();
    if (!forServer) row["isGotten"] = e.isGotten;
    list.push_back(std::move(row));
  }
  j["dailyRewardDatas"] = std::move(list);
  return platform::data::JsonDump(j);
}

void DailyRewardDB::StoreLocal() {
  Settings().SaveLocalData(LocalDataLoader::userDailyRewardState, MakeStringDailyRewardState(localState_, false));
}

void DailyRewardDB::LoadLocalDailyReward() {
  auto parsed = ParseDailyRewardState(Settings().GetLocalStringData(LocalDataLoader::userDailyRewardState));
  if (parsed && !parsed->dailyRewardDatas.empty()) {
    localState_ = *parsed;
    return;
  }
  localState_.InitDailyRewadState();
  StoreLocal();
}

// Expects localState_ to hold the stored progress already, because StoreLocal overwrites the whole
// stored state.
void DailyRewardDB::NewDayDaily() {
  localState_.dailyJoinCount += 1;
  StoreLocal();
}

void DailyRewardDB::GetReward(int idx) {
  if (!ValidIndex(idx)) return;
  localState_.dailyRewardDatas[idx].isGotten = true;
  StoreLocal();
}

bool DailyRewardDB::CheckReward(int idx) const { return ValidIndex(idx) && localState_.dailyRewardDatas[idx].isGotten; }

void DailyRewardDB::StartRead(const std::string& child) {
  // Cleared before the read starts, so the waiting routine cannot take the previous result for
  // this one.
  readDone_ = false;
  readText_.clear();
  platform::cloud::DatabaseReference ref = dbReference.Child(child);
  ref.GetValueAsync().ContinueWith(this, [this](const platform::cloud::Task<platform::cloud::DataSnapshot>& t) {
    if (t.IsCompletedSuccessfully()) readText_ = t.Result().GetRawJsonValue();
    // Set on failure too, or the waiting routine would never go on; readText_ then stays empty.
    readDone_ = true;
  });
}

platform::Routine DailyRewardDB::ProcessLoadServerDailyReward() {
  StartRead(dailyRewardIdx);
  co_await platform::WaitUntil([this] { return readDone_; });
  auto parsed = ParseDailyRewardState(readText_);
  if (parsed) {
    serverState_ = *parsed;
    // The raw text is cached only after it parsed, so a failed read leaves the old copy and its
    // old version for the next load to compare.
    Settings().SaveLocalData(LocalDataLoader::serverDailyReward, readText_);
  } else {
    serverState_ = DailyRewardState();
    serverState_.InitDailyRewadState();
  }
}

platform::Routine DailyRewardDB::ProcessLoadDailyReward() {
  loaded = false;
  StartRead(dailyRewardIdx + "/active");
  co_await platform::WaitUntil([this] { return readDone_; });
  const auto activeNode = ParseText(readText_);
  const bool active = activeNode && activeNode->is_boolean() && activeNode->get<bool>();
  // A failed read counts as switched off. The load then ends without touching the cached list or
  // the progress.
  if (!active) {
    serverState_.active = false;
    loaded = true;
    co_return;
  }
  StartRead(dailyRewardIdx + "/dRV");
  co_await platform::WaitUntil([this] { return readDone_; });
  const auto versionNode = ParseText(readText_);
  // A failed or non-integer version becomes 0, so a cached list with version 0 or above is used as
  // it is.
  const int serverVersion =
      versionNode && versionNode->is_number_integer() ? platform::data::JsonField::IntOf(*versionNode).value_or(0) : 0;

  const auto copy = ParseDailyRewardState(Settings().GetLocalStringData(LocalDataLoader::serverDailyReward));
  if (copy) serverState_ = *copy;
  if (!copy || copy->dRV < serverVersion) {
    // With cached version 3 and server version 4 the progress starts over before the list is read;
    // with no cached copy it is kept.
    if (copy) {
      localState_.InitDailyRewadState();
      StoreLocal();
    }
    platform::Routine nested = ProcessLoadServerDailyReward();
    co_await std::move(nested);
  }

  if (auto local = ParseDailyRewardState(Settings().GetLocalStringData(LocalDataLoader::userDailyRewardState)))
    localState_ = *local;
  // The claims belong to one list version: local 3 against server 4 becomes 4 with the claims
  // cleared, while the day count stays.
  if (localState_.dRV < serverState_.dRV) {
    localState_.dRV = serverState_.dRV;
    for (auto& e : localState_.dailyRewardDatas) e.isGotten = false;
    StoreLocal();
  }
  // The switch was just read as on, so it overrides the flag that came with the list.
  serverState_.active = true;
  loaded = true;
}

}  // namespace brisora
