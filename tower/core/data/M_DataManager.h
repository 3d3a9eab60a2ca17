#pragma once
// The tower game's data hub: the player record, the catalogue tables built from the scene's
// editor data, the wall resources, the attribution counters and two device settings (tutorial
// progress, colour-blind mode). When it starts it builds the tables and loads the player record
// from the player document: a stored document is read, a player without one gets a fresh record
// written whole; when the store does not answer, the record stays fresh and in memory only (no
// write can then overwrite the stored document). onLoaded runs once the record is ready.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/data/Json.h"
#include "tower/core/base/L_Singletone.h"
#include "tower/core/data/AttributionEventData.h"
#include "tower/core/records/C_DBUser.h"
#include "tower/core/records/TowerCatalog.h"
#include "tower/core/records/TowerDocumentStore.h"
#include "tower/core/types/TowerTypes.h"

namespace brisora {

class M_DataManager : public L_Singletone<M_DataManager> {
 public:
  static constexpr const char* kTutorialProgressKey = "tutorialProgress";
  static constexpr const char* kColorBlindKey = "isOnColorBlindMode";

  // Set in the scene (editor data).
  std::vector<C_ItemStaticInfo> itemData;
  std::vector<C_AchievementData> achievementData;
  std::vector<C_ModelRoomData> modelRoomData;
  std::vector<C_AchievementDataBestScore> achievementBestScoreData;
  std::string appVersion = "1.0";
  // The document store; the signed-in player's backend store when none is set before Start.
  std::unique_ptr<TowerDocumentStore> store;

  TowerCatalog catalog;
  C_DBUser dbUser{&catalog};
  std::unique_ptr<AttributionEventData> attributionEventData;
  std::map<WallType, std::string> wallPrefabs;  // wall type -> resource path
  bool isLoaded = false;
  platform::Event<> onLoaded;

  // Shortcuts of the catalogue's tables.
  std::map<int, C_ItemStaticInfo>& itemStaticInfo() { return catalog.itemStaticInfo; }
  std::map<AchievementKind, C_AchievementData>& achievementList() { return catalog.achievementList; }

  TutorialProgress GetTutorialProgress();
  void SetTutorialProgress(TutorialProgress progress);
  bool IsOnColorBlindMode() const;
  void SetIsOnColorBlindMode(bool on);

  void GetWallPrefab();
  void SetItemData() { catalog.SetItemData(itemData); }
  void SetAchievementData() { catalog.SetAchievementData(achievementData, achievementBestScoreData); }
  void SetModelRoomData() { catalog.SetModelRoomData(modelRoomData); }
  void LoadData() { GetWallPrefab(); }
  static void DeleteAllStoredSettings();
  // True when the document's "aosVer" is above the app's version.
  bool CheckApplicationVer(const platform::data::OrderedJson& parsingData) const;
  static bool IsOlderVersion(const std::string& app, const std::string& required);

  void Update() override;
  void OnDestroy() override;

 protected:
  bool RegisterInstance() override;

 private:
  void LoadPlayer();
  void FinishLoad();
};

}  // namespace brisora
