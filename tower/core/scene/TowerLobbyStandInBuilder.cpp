#include "tower/core/scene/TowerLobbyStandInBuilder.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "platform/core/App.h"
#include "tower/core/achievements/UI_PopUp_AchievementList.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/UI_PopUp_MainGameStart.h"
#include "tower/core/dialogs/UI_PopUp_SetName.h"
#include "tower/core/events/M_EventManager.h"
#include "tower/core/loading/S_AssetGainShowController.h"
#include "tower/core/loading/S_LoadingPanelController.h"
#include "tower/core/location/M_LocationManager.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/managers/M_TimeManager.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/rankings/UI_PopUp_Ranking.h"
#include "tower/core/scene/TowerSceneData.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

namespace {

using K = UiKit;

void OpenPopUp(const char* id) {
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::ButtonClick);
  if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->OpenPopUp(id);
}

}  // namespace

platform::GameObject* TowerLobbyStandInBuilder::BuildManagers() {
  platform::GameObject* managers = platform::GameObject::Create("TowerManagers");
  managers->AddComponent<M_EventManager>();
  managers->AddComponent<M_TimeManager>();
  auto* sound = managers->AddComponent<M_SoundManager>();
  TowerSceneData::FillSounds(*sound);
  auto* data = managers->AddComponent<M_DataManager>();
  TowerSceneData::FillTables(*data);
  managers->AddComponent<M_LocationManager>();
  return managers;
}

void TowerLobbyStandInBuilder::BuildPopUps(platform::GameObject* canvas) {
  platform::GameObject* popUps = K::Rect("TowerPopUps", canvas, K::Box::Fill());
  UI_PopUp_Ranking::Build(popUps);
  UI_PopUp_AchievementList::Build(popUps);
  UI_PopUp_MainGameStart::Build(popUps);
  UI_PopUp_MainGameStart::BuildBuyHeart(popUps);
  UI_PopUp_SetName::Build(popUps);
  popUps->AddComponent<S_PopUpController>()->ClaimBackKey({});
  S_LoadingPanelController::Build(canvas);
  S_AssetGainShowController::Build(canvas);
}

std::vector<platform::GameObject*> TowerLobbyStandInBuilder::BuildMainButtons(platform::GameObject* canvas,
                                                                            std::span<const UiKit::Box> boxes) {
  struct Entry {
    const char* name;
    const char* text;
    const char* popUp;
  };
  const Entry entries[] = {{"btnTowerRanking", "tower_ranking_title", UI_PopUp_Ranking::kId},
                           {"btnTowerAchievements", "tower_achievement_title", UI_PopUp_AchievementList::kId},
                           {"btnTowerStart", "tower_start_title", UI_PopUp_MainGameStart::kId},
                           {"btnTowerName", "tower_set_name_title", UI_PopUp_SetName::kId}};
  std::vector<platform::GameObject*> made;
  for (size_t i = 0; i < std::size(entries) && i < boxes.size(); ++i) {
    const char* popUp = entries[i].popUp;
    auto* button = TowerPopUpKit::ActionButton(entries[i].name, canvas, boxes[i], entries[i].text);
    button->onClick.Add([popUp] { OpenPopUp(popUp); });
    made.push_back(button->gameObject());
  }
  return made;
}

platform::GameObject* TowerLobbyStandInBuilder::Build(const SceneKit::MoveScene& moveScene) {
  BuildManagers();
  SceneKit::StandIn standIn = SceneKit::PlainStandIn(kScene, "tower_lobby_title");
  platform::GameObject* canvas = standIn.canvas;
  const UiKit::Box boxes[] = {{{600, 140}, {0, 220}}, {{600, 140}, {0, 40}}, {{600, 140}, {0, -140}}, {{600, 140}, {0, -320}}};
  BuildMainButtons(canvas, boxes);
  SceneKit::LeaveButton(canvas)->onClick.Add([moveScene] { moveScene("Lobby"); });
  BuildPopUps(canvas);
  if (auto* start = platform::App::Current().FindObjectOfType<UI_PopUp_MainGameStart>(true))
    start->startGame = [moveScene] { moveScene("OnceGame"); };
  return canvas;
}

}  // namespace brisora
