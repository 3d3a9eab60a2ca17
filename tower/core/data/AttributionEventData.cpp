/*
 * Counts events in the device's settings and turns them into named parameter sets. Each SendEvent
 * method starts from WithUid(), adds its own values and passes the set to Build(), which hands it
 * to the sink and then keeps it. Counters live in the settings, not in the object, so they carry
 * over to the next start. Constructing the object already builds the start sets.
 */
#include "tower/core/data/AttributionEventData.h"

#include <algorithm>

#include "platform/data/Settings.h"
#include "tower/core/config/VarList.h"
#include "tower/core/records/TowerDate.h"

namespace brisora {

namespace {

// A key never written reads as 0, which makes every counter start at zero and the first-start flag
// false.
int StoredInt(const char* key) { return platform::data::Settings::Instance().GetInt(key, 0); }

void StoreInt(const char* key, int value) {
  auto& settings = platform::data::Settings::Instance();
  settings.SetInt(key, value);
  // Saved on each change, so a count is not left waiting in memory for a later save.
  settings.Save();
}

}  // namespace

AttributionEventData::AttributionEventData(Sink sink) : sink_(std::move(sink)) {
  // Despite its name, the flag is true once the first start has been counted. It is set after the
  // set is built, so a stop in between repeats the event rather than losing it.
  if (!IsSessionFirstCounting()) {
    SendEvent_SessionFirst();
    SetIsSessionFirstCounting(true);
  }
  SendEvent_SessionStart();
}

bool AttributionEventData::IsSessionFirstCounting() const { return StoredInt("isSessionFirstCounting") != 0; }
void AttributionEventData::SetIsSessionFirstCounting(bool value) { StoreInt("isSessionFirstCounting", value ? 1 : 0); }
int AttributionEventData::MissionPlayCount() const { return StoredInt("missionPlayCount"); }
void AttributionEventData::SetMissionPlayCount(int value) { StoreInt("missionPlayCount", value); }
int AttributionEventData::IapCount() const { return StoredInt("iapCount"); }
void AttributionEventData::SetIapCount(int value) { StoreInt("iapCount", value); }
int AttributionEventData::AdRewardCount() const { return StoredInt("adRewardCount"); }
void AttributionEventData::SetAdRewardCount(int value) { StoreInt("adRewardCount", value); }
int AttributionEventData::MainPlayCount() const { return StoredInt("mainPlayCount"); }
void AttributionEventData::SetMainPlayCount(int value) { StoreInt("mainPlayCount", value); }

bool AttributionEventData::IsMilestone(int playCount) {
  return std::find(std::begin(kMilestones), std::end(kMilestones), playCount) != std::end(kMilestones);
}

// The id is empty when nobody is signed in, which can be the case at app start.
AttributionEventData::Parameters AttributionEventData::WithUid() const { return {{"UID", VarList::GetUid()}}; }

void AttributionEventData::Build(const std::string& event, Parameters parameters) {
  // The sink must come first, because the next line moves the parameters away.
  if (sink_) sink_(event, parameters);
  built_.emplace_back(event, std::move(parameters));
}

void AttributionEventData::SendEvent_SessionFirst() {
  Parameters p = WithUid();
  p["DateTime"] = TowerDate::Write(TowerDate::Now());
  Build("tower_session_first", std::move(p));
}

void AttributionEventData::SendEvent_SessionStart() {
  Parameters p = WithUid();
  p["DateTime"] = TowerDate::Write(TowerDate::Now());
  Build("tower_session_start", std::move(p));
}

void AttributionEventData::SendEvent_Login() { Build("tower_login", WithUid()); }

void AttributionEventData::SendEvent_Tutorial(const std::string& tutorialType) {
  Build("tower_tutorial_" + tutorialType, WithUid());
}

void AttributionEventData::SendEvent_Play() {
  const int count = MainPlayCount() + 1;
  // Stored before any set is built, so the numbers sent and the stored count agree. Play 5 builds
  // "tower_play" and then "tower_play_5"; play 6 builds only the first, as does every play after
  // 200.
  SetMainPlayCount(count);
  Parameters play = WithUid();
  play["Play_Count"] = std::to_string(count);
  Build("tower_play", std::move(play));
  if (!IsMilestone(count)) return;
  Parameters milestone = WithUid();
  milestone["Best_Score"] = std::to_string(topScore ? topScore() : 0);
  milestone["Mission_Play_Num"] = std::to_string(MissionPlayCount());
  milestone["Ad_Reward_Num"] = std::to_string(AdRewardCount());
  milestone["IAP_Num"] = std::to_string(IapCount());
  Build("tower_play_" + std::to_string(count), std::move(milestone));
}

}  // namespace brisora
