#include "tower/core/dialogs/UI_PopUp_MainGameStart.h"

#include "app/base/LanguageManager.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/loading/S_LoadingPanelController.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/widgets/TowerPopUpKit.h"
#include "tower/core/widgets/UI_ControlScaleOnClick.h"

namespace brisora {

namespace {
using K = UiKit;
using Kit = TowerPopUpKit;
}  // namespace

UI_PopUp_MainGameStart* UI_PopUp_MainGameStart::Build(platform::GameObject* canvas) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_MainGameStart>(canvas, kId, {900, 700}, "tower_start_title", &window);
  self->heartText = K::Text("heartText", window, {{800, 120}, {0, 80}}, {.size = 48}, "");
  platform::ui::Button* start = Kit::ActionButton("btnGameStart", window, {{460, 150}, {0, -180}}, "tower_start");
  self->startFeedback = start->gameObject()->AddComponent<UI_ControlScaleOnClick>();
  self->startFeedback->firstScaleIsOne = true;
  start->onClick.Add([w = platform::Weak(self)] {
        if (auto* p = w.get()) p->ClickStart();
      });
  return self;
}

void UI_PopUp_MainGameStart::OpenPopUp(const SendData& sendData) {
  UI_PopUp::OpenPopUp(sendData);
  isStarting = false;
  if (UI_ControlScaleOnClick* feedback = startFeedback.get()) feedback->isActivePunchScale = true;
  ShowHearts();
}

void UI_PopUp_MainGameStart::ShowHearts() {
  M_DataManager* data = M_DataManager::Instance();
  if (platform::ui::Label* label = heartText.get(); label && data)
    label->set_text(LanguageManager::TranslateLanguage("tower_hearts") + " " +
                    std::to_string(data->dbUser.assetData.Amount(AssetType::Heart)));
}

void UI_PopUp_MainGameStart::ClickStart() {
  if (isStarting) return;  // the heart of the first press is on its way
  S_LoadingPanelController* loading = S_LoadingPanelController::Instance();
  if (loading && !loading->CheckInternet()) return;
  M_DataManager* data = M_DataManager::Instance();
  if (!data) return;
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::GameStartButtonClick);
  if (data->dbUser.assetData.Amount(AssetType::Heart) < 1) {
    if (S_PopUpController* popUps = S_PopUpController::Instance()) popUps->OpenPopUp(kBuyHeartId);
    return;
  }
  isStarting = true;
  if (UI_ControlScaleOnClick* feedback = startFeedback.get()) feedback->ControlActivePunchScale(false);
  data->dbUser.assetData.UpdateAssetAmount(AssetType::Heart, -1, true, [w = platform::Weak(this)] {
    UI_PopUp_MainGameStart* p = w.get();
    if (!p) return;
    p->ShowHearts();
    if (p->startGame) p->startGame();
  });
  ShowHearts();
}

}  // namespace brisora
