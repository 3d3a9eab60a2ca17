/*
 * Each Take call loads the stored record, tests the id, and only on success changes the lists and
 * writes the whole record back. Load empties the daily lists when the day string differs, while
 * countedBens carries over. A refused call saves nothing, so a day change it met is worked out
 * again on the next load.
 */
#include "world/social/SocialLedger.h"

#include <algorithm>

#include "online/player/TimeManager.h"
#include "platform/data/DateTime.h"
#include "platform/data/Settings.h"
#include "util/GachaFunction.h"

namespace brisora {

namespace {
constexpr size_t kDayChars = 10;  // "MM/dd/yyyy"

bool Holds(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

std::string SocialLedger::Today() {
  platform::data::DateTime now = platform::data::DateTime::Now();
  // The callback writes to a local by reference, so it must run before this function returns.
  if (TimeManager* time = TimeManager::Instance(); time && time->initTime)
    time->GetNetTime([&now](platform::data::DateTime t) { now = t; });  // answered at once
  return GachaFunction::DateTimeToString(now).substr(0, kDayChars);
}

SocialLedgerData SocialLedger::Load() {
  SocialLedgerData d;
  // A setting that fails to parse leaves the record empty; its blank day then differs from today
  // and starts a fresh one.
  auto parsed = platform::data::JsonRead<SocialLedgerData>(platform::data::Settings::Instance().GetString(kSetting));
  if (parsed.ok()) d = std::move(parsed.value());
  const std::string today = Today();
  if (d.day != today) {
    d.day = today;
    d.heartGivers.clear();
    d.benedBy.clear();
  }
  return d;
}

void SocialLedger::Save(const SocialLedgerData& d) {
  auto& settings = platform::data::Settings::Instance();
  settings.SetString(kSetting, platform::data::JsonWrite(d));
  settings.Save();
}

void SocialLedger::Note(std::vector<std::string>& list, const std::string& id) {
  // At 256 entries the oldest makes room, and that id then counts as not seen.
  if (list.size() >= kMaxEntries) list.erase(list.begin());
  list.push_back(id);
}

bool SocialLedger::TakeHeart(const std::string& giver) {
  SocialLedgerData d = Load();
  if (giver.empty() || Holds(d.heartGivers, giver)) return false;
  Note(d.heartGivers, giver);
  Save(d);
  return true;
}

bool SocialLedger::TakeBen(const std::string& sender) {
  SocialLedgerData d = Load();
  if (sender.empty() || Holds(d.benedBy, sender)) return false;
  Note(d.benedBy, sender);
  // Not checked for duplicates: a sender counted on two days has two entries, and each release
  // removes one.
  Note(d.countedBens, sender);
  Save(d);
  return true;
}

bool SocialLedger::TakeRelease(const std::string& sender) {
  SocialLedgerData d = Load();
  auto it = std::find(d.countedBens.begin(), d.countedBens.end(), sender);
  if (sender.empty() || it == d.countedBens.end()) return false;
  d.countedBens.erase(it);
  Save(d);
  return true;
}

}  // namespace brisora
