#include "online/stores/WorldGameDB.h"

#include <optional>

#include "online/stores/DbInstances.h"
#include "online/player/User.h"
#include "platform/cloud/DataSnapshot.h"
#include "platform/cloud/Task.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace brisora {

using platform::data::JsonField;
using platform::data::OrderedJson;

namespace {
constexpr size_t kMaxRewardRows = 1000;

std::optional<OrderedJson> ParseObject(std::string_view text) {
  if (text.empty()) return std::nullopt;
  auto parsed = platform::data::JsonParseObject(text);
  if (!parsed.ok()) return std::nullopt;
  return std::move(parsed).value();
}
// Missing or mistyped members read as 0, "" or false.
int Int(const OrderedJson& o, const char* key) { return JsonField::IntOr(o, key, 0); }
float Float(const OrderedJson& o, const char* key) { return JsonField::FloatOr(o, key, 0.0f); }
bool Bool(const OrderedJson& o, const char* key) { return JsonField::Or(o, key, false); }
std::string Text(const OrderedJson& o, const char* key) { return JsonField::Or(o, key, std::string()); }
}  // namespace

void WorldGameDB::InitBackendDB() { dbType = BackendDBType::WORLD_GAME; }

void WorldGameDB::LoadData() {
  dbReference = DbInstances::DefaultRoot(User::Instance() && User::Instance()->isTestMode).Child(WORLD_GAME_IDX);
  loaded = false;
  StartCoroutine(ProcessLoadWorldGame());
}

bool WorldGameDB::TryToParseFindTheHiddenData(std::string_view json) {
  auto o = ParseObject(json);
  if (!o) return false;
  findTheHiddenData_.active = Bool(*o, "active");
  findTheHiddenData_.rType = Text(*o, "rType");
  findTheHiddenData_.rValue = Text(*o, "rValue");
  findTheHiddenData_.interval = Int(*o, "interval");
  return true;
}

bool WorldGameDB::TryToParseGoldenGoose(std::string_view json) {
  auto o = ParseObject(json);
  if (!o) return false;
  GoldenGooseData& g = goldenGooseData_;
  g.active = Bool(*o, "active");
  g.minSec = Int(*o, "minSec");
  g.maxSec = Int(*o, "maxSec");
  g.minCoin = Int(*o, "minCoin");
  g.maxCoin = Int(*o, "maxCoin");
  g.minCristal = Int(*o, "minCristal");
  g.maxCristal = Int(*o, "maxCristal");
  g.minRate = Int(*o, "minRate");
  g.maxRate = Int(*o, "maxRate");
  return true;
}

bool WorldGameDB::TryToParseGardenFlower(std::string_view json) {
  auto o = ParseObject(json);
  if (!o) return false;
  GardenFlowerInfoData& f = gFlowerInfoData_;
  f.min_sprout_t = Float(*o, "min_sprout_t");
  f.max_sprout_t = Float(*o, "max_sprout_t");
  f.min_s_f_t = Float(*o, "min_s_f_t");
  f.max_s_f_t = Float(*o, "max_s_f_t");
  f.min_m_f_t = Float(*o, "min_m_f_t");
  f.max_m_f_t = Float(*o, "max_m_f_t");
  f.min_l_f_t = Float(*o, "min_l_f_t");
  f.wilt_t = Float(*o, "wilt_t");
  f.g_f_rate = Float(*o, "g_f_rate");
  f.rewardInfos.clear();
  JsonField::ForEach(*o, "rewardInfos", kMaxRewardRows, [&](const OrderedJson& row) {
    if (row.is_object())
      f.rewardInfos.push_back({Float(row, "rate"), Text(row, "type"), Int(row, "max_v"), Int(row, "min_v"), Int(row, "v")});
  });
  return true;
}

bool WorldGameDB::TryToParsePreset(std::string_view json) {
  auto o = ParseObject(json);
  if (!o) return false;
  worldPresetInfoData_.cTime = Int(*o, "cTime");
  worldPresetInfoData_.rTime = Int(*o, "rTime");
  return true;
}

platform::Routine WorldGameDB::ProcessLoadWorldGame() {
  static constexpr const char* kChildren[] = {FIND_THE_HIDDEN_IDX, GOLDEN_GOOSE, GARDEN_FLOWER, WORLD_PRESET};
  static constexpr Parser kParsers[] = {&WorldGameDB::TryToParseFindTheHiddenData, &WorldGameDB::TryToParseGoldenGoose,
                                        &WorldGameDB::TryToParseGardenFlower, &WorldGameDB::TryToParsePreset};
  readDone_.fill(false);
  for (size_t i = 0; i < readDone_.size(); ++i) {
    dbReference.Child(kChildren[i]).GetValueAsync().ContinueWith(this,
        [this, i](const platform::cloud::Task<platform::cloud::DataSnapshot>& t) {
          if (t.IsCompletedSuccessfully()) (this->*kParsers[i])(t.Result().GetRawJsonValue());
          readDone_[i] = true;
        });
  }
  co_await platform::WaitUntil([this] { return readDone_[0] && readDone_[1] && readDone_[2] && readDone_[3]; });
  loaded = true;
}

void WorldGameDB::HandleChanged(const platform::cloud::ValueChangedEvent& e, Parser parse, platform::Event<>& changed) {
  if (e.databaseError) {
    platform::Log::Warning("WorldGame args.DatabaseError.Message : " + e.databaseError->message);
    return;
  }
  if (!e.snapshot.Exists()) return;
  if ((this->*parse)(e.snapshot.GetRawJsonValue())) changed.Invoke();
}

void WorldGameDB::EnterHandleValueChanged() {
  theHiddenListener_ = dbReference.Child(FIND_THE_HIDDEN_IDX).AddValueListener(this, [this](const auto& e) {
    HandleChanged(e, &WorldGameDB::TryToParseFindTheHiddenData, changeTheHiddenDataHandler);
  });
  goldenGooseListener_ = dbReference.Child(GOLDEN_GOOSE).AddValueListener(this, [this](const auto& e) {
    HandleChanged(e, &WorldGameDB::TryToParseGoldenGoose, changeGoldenGooseHandler);
  });
  gardenFlowerListener_ = dbReference.Child(GARDEN_FLOWER).AddValueListener(this, [this](const auto& e) {
    HandleChanged(e, &WorldGameDB::TryToParseGardenFlower, changeGardenFlowerHandler);
  });
}

void WorldGameDB::SignOut() {
  platform::Log::Info("WorldGame SignOut");
  theHiddenListener_.Remove();
  goldenGooseListener_.Remove();
  gardenFlowerListener_.Remove();
}

}  // namespace brisora
