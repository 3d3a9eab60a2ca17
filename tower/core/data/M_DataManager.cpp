/*
 * Brings the tower's data up in a fixed order: catalogue tables first, then the player record,
 * which points at that catalogue. The record may arrive later through the store's callback, so
 * isLoaded and onLoaded mark the moment from which it can be used, after a failed load as well as
 * a good one. Tutorial progress and colour-blind mode bypass the document and go to the device
 * settings, saved at each change.
 */
#include "tower/core/data/M_DataManager.h"

#include <sstream>

#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/data/Settings.h"
#include "tower/core/config/VarList.h"
#include "tower/core/data/BackendTowerStore.h"
#include "tower/core/records/TowerJson.h"

namespace brisora {

namespace {

bool ActiveVip() {
  const M_DataManager* data = M_DataManager::Instance();
  return data && data->dbUser.isActiveVip;
}

std::vector<int> VersionParts(const std::string& text) {
  // The parts are compared as numbers later, so "1.10" becomes 1 and 10; a part without leading
  // digits becomes 0, and an empty text gives no parts.
  std::vector<int> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, '.')) parts.push_back(std::atoi(part.c_str()));
  return parts;
}

}  // namespace

bool M_DataManager::RegisterInstance() {
  // When the base refuses the registration, no table is built and no load starts.
  if (!L_Singletone::RegisterInstance()) return false;
  // A plain function is installed, not a pointer to this object: it looks up the instance at each
  // call and reads as false when there is none.
  VarList::InstallVipFlag(&ActiveVip);
  GetWallPrefab();
  SetItemData();
  SetAchievementData();
  SetModelRoomData();
  attributionEventData = std::make_unique<AttributionEventData>();
  // The score is read when the function is called, so it reflects a record that finishes loading
  // later.
  attributionEventData->topScore = [this] { return dbUser.topScore; };
  LoadPlayer();
  return true;
}

void M_DataManager::Update() {
  if (isLoaded) dbUser.WatchDays();  // a tower clock that started after the record, or a new one
}

void M_DataManager::OnDestroy() {
  // The record holds only a raw pointer to the store owned here, so it is detached before
  // teardown.
  dbUser.set_store(nullptr);
  L_Singletone::OnDestroy();
}

void M_DataManager::LoadPlayer() {
  if (!store) store = BackendTowerStore::ForSignedInPlayer();
  if (!store) {
    platform::Log::Warning("tower: no player document store (not signed in); the record is kept in memory only");
    dbUser.InitUserData();
    FinishLoad();
    return;
  }
  const platform::Weak<M_DataManager> self(this);
  // The answer may come after this object is gone, so the weak reference has to be tested before
  // anything touches the captured this.
  store->Read([this, self](bool ok, std::optional<platform::data::OrderedJson> document) {
    if (!self.get()) return;
    if (!ok) {
      platform::Log::Warning("tower: the player document did not load; the record is kept in memory only");
      dbUser.InitUserData();
    } else {
      // Attached before the record is filled, because the fresh record from NewUser needs a store
      // to be written to.
      dbUser.set_store(store.get());
      if (document)
        dbUser.LoadUser(*document);
      else
        dbUser.NewUser();
    }
    FinishLoad();
  });
}

void M_DataManager::FinishLoad() {
  isLoaded = true;
  onLoaded.Invoke();
}

// Reading the progress can also correct and save it, since the player record outranks the device
// setting. A completed tutorial, or any entry in the item counts at a step up to CreateRoom, gives
// Complete. A stored MainGamePlay with a top score of 3 and no items moves on to CreateRoom.
TutorialProgress M_DataManager::GetTutorialProgress() {
  auto value = static_cast<TutorialProgress>(platform::data::Settings::Instance().GetInt(kTutorialProgressKey, 0));
  if (dbUser.isCompletedTutorial) {
    SetTutorialProgress(TutorialProgress::Complete);
    value = TutorialProgress::Complete;
  }
  if (value <= TutorialProgress::CreateRoom && !dbUser.inventory.haveItemCount.empty()) {
    SetTutorialProgress(TutorialProgress::Complete);
    return TutorialProgress::Complete;
  }
  if (value == TutorialProgress::MainGamePlay && dbUser.topScore >= 1) {
    SetTutorialProgress(TutorialProgress::CreateRoom);
    return TutorialProgress::CreateRoom;
  }
  return value;
}

void M_DataManager::SetTutorialProgress(TutorialProgress progress) {
  auto& settings = platform::data::Settings::Instance();
  settings.SetInt(kTutorialProgressKey, static_cast<int>(progress));
  settings.Save();
}

bool M_DataManager::IsOnColorBlindMode() const {
  return platform::data::Settings::Instance().GetInt(kColorBlindKey, 0) != 0;
}

void M_DataManager::SetIsOnColorBlindMode(bool on) {
  auto& settings = platform::data::Settings::Instance();
  settings.SetInt(kColorBlindKey, on ? 1 : 0);
  settings.Save();
}

void M_DataManager::GetWallPrefab() {
  auto& resources = platform::data::Resources::Instance();
  // Value 0 is skipped, and a type whose resource does not exist gets no entry, so lookups in
  // wallPrefabs must allow for a missing key.
  for (int i = 1; i < kWallTypeCount; ++i) {
    const auto type = static_cast<WallType>(i);
    const std::string path = "FurniturePrefabs/" + std::string(WallTypeName(type));
    if (resources.Exists(path)) wallPrefabs[type] = path;
  }
}

void M_DataManager::DeleteAllStoredSettings() {
  auto& settings = platform::data::Settings::Instance();
  settings.DeleteAll();
  settings.Save();
}

// Missing parts count as 0, so "1.2" and "1.2.0" are equal and neither is older. "1.9" is older
// than "1.10", because 9 is below 10 at the second part. The first differing part decides.
bool M_DataManager::IsOlderVersion(const std::string& app, const std::string& required) {
  const std::vector<int> a = VersionParts(app), r = VersionParts(required);
  for (size_t i = 0; i < std::max(a.size(), r.size()); ++i) {
    const int x = i < a.size() ? a[i] : 0, y = i < r.size() ? r[i] : 0;
    if (x < y) return true;
    if (x > y) return false;
  }
  return false;
}

bool M_DataManager::CheckApplicationVer(const platform::data::OrderedJson& parsingData) const {
  const std::string required = TowerJson::Text(parsingData, "aosVer");
  if (IsOlderVersion(appVersion, required)) return true;
  platform::Log::Info("Completed setting - app ver\nnow ver = " + appVersion + ", update ver = " + required);
  return false;
}

}  // namespace brisora
