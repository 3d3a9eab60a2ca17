/*
 * Assembles the lobby scene in code: managers first, then the canvas with its buttons, then the
 * dialogs and their controller, and last the links between dialogs and scene changes. Button
 * handlers name a dialog by id and find the controller only when clicked, which is why the buttons
 * can be built before the dialogs. Scene changes all go through the moveScene function given to
 * Build. The other public methods build single portions of this, so another scene can combine them
 * itself.
 */
#include "tower/core/scene/TowerLobbyStandInBuilder.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "platform/core/App.h"
#include "tower/core/achievements/UI_PopUp_AchievementList.h"
#include "tower/core/capture/CaptureRegion.h"
#include "tower/core/capture/S_Capture.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/UI_PopUp_Assetless.h"
#include "tower/core/dialogs/UI_PopUp_ButtonNotice.h"
#include "tower/core/dialogs/UI_PopUp_BuyHeart.h"
#include "tower/core/dialogs/UI_PopUp_Credit.h"
#include "tower/core/dialogs/UI_PopUp_DuplicateLogin.h"
#include "tower/core/dialogs/UI_PopUp_Exit.h"
#include "tower/core/dialogs/UI_PopUp_GainReward.h"
#include "tower/core/dialogs/UI_PopUp_LobbySetting.h"
#include "tower/core/dialogs/UI_PopUp_MainGameStart.h"
#include "tower/core/dialogs/UI_PopUp_OpenGiftShow.h"
#include "tower/core/dialogs/UI_PopUp_QuestClear.h"
#include "tower/core/dialogs/UI_PopUp_QuestStart.h"
#include "tower/core/dialogs/UI_PopUp_RateUs.h"
#include "tower/core/dialogs/UI_PopUp_SetName.h"
#include "tower/core/dialogs/UI_PopUp_Setting.h"
#include "tower/core/dialogs/UI_PopUp_SimpleNotice.h"
#include "tower/core/dialogs/UI_PopUp_Store.h"
#include "tower/core/events/M_EventManager.h"
#include "tower/core/loading/S_AssetGainShowController.h"
#include "tower/core/loading/S_LoadingPanelController.h"
#include "tower/core/loading/S_ResourceTable.h"
#include "tower/core/location/M_LocationManager.h"
#include "tower/core/managers/M_GameManager.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/managers/M_TimeManager.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/rankings/UI_PopUp_Ranking.h"
#include "tower/core/scene/TowerLobbyStandInEntry.h"
#include "tower/core/scene/TowerSceneData.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

namespace {

using K = UiKit;

// Looks both singletons up at click time and skips whichever is missing, so without a controller a
// click only makes its sound.
void OpenPopUp(const char* id) {
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::ButtonClick);
  if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->OpenPopUp(id);
}

// The capture panel's road: the picture of the tower's region, saved, then the notice.
void CaptureAndSave() {
  S_Capture* capture = S_Capture::Instance();
  // A press while a picture is still being saved is dropped, before the sound, so it gives no sign
  // of a second capture.
  if (!capture || capture->IsSaving()) return;
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::Capture);
  capture->TakeScreenshot(
      [](std::shared_ptr<S_Capture::Texture> picture) {
        // The picture arrives through a callback, so the instance is looked up again instead of
        // keeping the earlier pointer. Without a picture or an instance the road ends here with no
        // notice; the failed text is for a failed save.
        S_Capture* c = S_Capture::Instance();
        if (!picture || !c) return;
        c->SaveImage([](bool saved) {
          TowerPopUpKit::Open(UI_PopUp_SimpleNotice::kId,
                              UI_PopUp::SendData(LanguageManager::TranslateLanguage(
                                  saved ? "tower_capture_saved" : "tower_capture_failed")));
        });
      },
      {CaptureRegion::kCenterX, CaptureRegion::kCenterY}, CaptureRegion::kHeightFraction, CaptureRegion::kRatio);
}

}  // namespace

platform::GameObject* TowerLobbyStandInBuilder::BuildManagers() {
  platform::GameObject* managers = platform::GameObject::Create("TowerManagers");
  managers->AddComponent<M_EventManager>();
  managers->AddComponent<M_TimeManager>();
  if (!M_GameManager::Instance()) {  // kept across the tower's scenes: it carries their flags
    // Gets an object of its own, because DontDestroyOnLoad is to keep this manager alone while the
    // others stay on the scene's managers object. On a later visit the instance is found and no
    // second one is made.
    platform::GameObject* game = platform::GameObject::Create("M_GameManager");
    game->AddComponent<M_GameManager>();
    platform::DontDestroyOnLoad(game);
  }
  auto* sound = managers->AddComponent<M_SoundManager>();
  TowerSceneData::FillSounds(*sound);
  auto* data = managers->AddComponent<M_DataManager>();
  TowerSceneData::FillTables(*data);
  managers->AddComponent<M_LocationManager>();
  S_ResourceTable::Build(managers);
  return managers;
}

void TowerLobbyStandInBuilder::BuildLobbyDialogs(platform::GameObject* popUps) {
  UI_PopUp_Ranking::Build(popUps);
  UI_PopUp_AchievementList::Build(popUps);
  UI_PopUp_MainGameStart::Build(popUps);
  UI_PopUp_QuestStart::Build(popUps);
  UI_PopUp_LobbySetting::Build(popUps);
  UI_PopUp_Credit::Build(popUps);
  UI_PopUp_SetName::Build(popUps);
  UI_PopUp_Store::Build(popUps);
  UI_PopUp_BuyHeart::Build(popUps);
  UI_PopUp_Assetless::Build(popUps);
  UI_PopUp_RateUs::Build(popUps);
}

void TowerLobbyStandInBuilder::BuildQuestDialogs(platform::GameObject* popUps) {
  UI_PopUp_Setting::Build(popUps);
  UI_PopUp_QuestClear::Build(popUps);
  UI_PopUp_GainReward::Build(popUps);
  UI_PopUp_OpenGiftShow::Build(popUps);
}

void TowerLobbyStandInBuilder::BuildCommonDialogs(platform::GameObject* popUps) {
  UI_PopUp_SimpleNotice::Build(popUps);
  UI_PopUp_ButtonNotice::Build(popUps);
  UI_PopUp_Exit::Build(popUps);
  UI_PopUp_DuplicateLogin::Build(popUps);
}

// Builds the dialogs under one parent, with those of `more` before the common ones, and adds the
// controller once they all exist. The loading panel and the gain effect go directly under the
// canvas, outside the controller's object.
void TowerLobbyStandInBuilder::BuildPopUps(platform::GameObject* canvas, const std::function<void(platform::GameObject*)>& more) {
  platform::GameObject* popUps = K::Rect("TowerPopUps", canvas, K::Box::Fill());
  BuildLobbyDialogs(popUps);
  // The lobby needs these as well: its quest-clear button opens one, and Build links the
  // gain-reward dialog's goLobby.
  BuildQuestDialogs(popUps);
  if (more) more(popUps);
  BuildCommonDialogs(popUps);
  popUps->AddComponent<S_PopUpController>()->ClaimBackKey({UI_PopUp_DuplicateLogin::kId});
  S_LoadingPanelController::Build(canvas);
  S_AssetGainShowController::Build(canvas);
}

// Pairs entry i with box i and stops at the shorter list: two boxes give only the ranking and
// achievement buttons, and boxes past the fourth are ignored. The buttons come back in that same
// order.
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
    // Copied out because `entries` is gone by the time of a click; the handler keeps the id
    // pointer by value.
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
  // The column steps down by 155: 320, 165, 10, -145, and the quest buttons below continue it at
  // -300 and -455. With a height of 130 this leaves a gap of 25, so a new row should keep the
  // step.
  const UiKit::Box boxes[] = {{{600, 130}, {0, 320}}, {{600, 130}, {0, 165}}, {{600, 130}, {0, 10}}, {{600, 130}, {0, -145}}};
  BuildMainButtons(canvas, boxes);
  TowerPopUpKit::ActionButton("btnTowerQuest", canvas, {{600, 130}, {0, -300}}, "tower_quest_start_title")
      ->onClick.Add([] { OpenPopUp(UI_PopUp_QuestStart::kId); });
  // Two buttons of 290 centred at -155 and 155 span -300 to 300, the width of one 600 button, with
  // a gap of 20 between them. The row at 475 is one step of 155 above 320, and the capture button
  // at 630 one more. The store is opened through the kit because it takes data, which OpenPopUp
  // cannot pass.
  TowerPopUpKit::ActionButton("btnTowerStore", canvas, {{290, 130}, {-155, 475}}, "tower_store_title")
      ->onClick.Add([] { TowerPopUpKit::Open(UI_PopUp_Store::kId, UI_PopUp::SendData(StoreFocusType::None)); });
  TowerPopUpKit::ActionButton("btnTowerSetting", canvas, {{290, 130}, {155, 475}}, "tower_setting_title")
      ->onClick.Add([] { OpenPopUp(UI_PopUp_LobbySetting::kId); });
  TowerPopUpKit::ActionButton("btnTowerCapture", canvas, {{290, 130}, {0, 630}}, "tower_capture")
      ->onClick.Add([] { CaptureAndSave(); });
  // Until the quest scene opens them: the quest's clear and reward dialogs, from here.
  TowerPopUpKit::ActionButton("btnTowerQuestClear", canvas, {{600, 130}, {0, -455}}, "tower_quest_clear_title")
      ->onClick.Add([] { OpenPopUp(UI_PopUp_QuestClear::kId); });
  // Captures moveScene by value, as do the links below: the handlers run after Build has returned,
  // when its reference parameter may no longer be valid.
  SceneKit::LeaveButton(canvas)->onClick.Add([moveScene] { moveScene("Lobby"); });
  BuildPopUps(canvas);
  canvas->AddComponent<TowerLobbyStandInEntry>();
  auto* capture = canvas->AddComponent<S_Capture>();
  // The panel is looked up on each call, so nothing happens when there is none.
  capture->showLoading = [](bool show) {
    if (S_LoadingPanelController* loading = S_LoadingPanelController::Instance())
      show ? loading->ActiveLoadingPanel() : loading->InactiveLoadingPanel();
  };
  // These lookups must come after BuildPopUps, which creates the dialogs they search for. A dialog
  // that is not found is left without its link.
  platform::App& app = platform::App::Current();
  if (auto* start = app.FindObjectOfType<UI_PopUp_MainGameStart>(true))
    start->startGame = [moveScene] { moveScene("OnceGame"); };
  // Both this and reloadLobby below move to kScene, the scene being built here, so the lobby is
  // entered afresh instead of being updated in place.
  if (auto* reward = app.FindObjectOfType<UI_PopUp_GainReward>(true))
    reward->goLobby = [moveScene] { moveScene(kScene); };
  if (auto* setting = app.FindObjectOfType<UI_PopUp_LobbySetting>(true))
    setting->reloadLobby = [moveScene] { moveScene(kScene); };
  return canvas;
}

}  // namespace brisora
