/*
 * Switches the popup's canvas and panel and keeps the shown player's id in curUserId, which
 * doubles as the open flag. InitCharacterInfoMgr has to run first, because it gives the panel the
 * back pointer its close button uses to reach CloseCharacterInfo.
 */
#include "world/social/CharacterInfoManager.h"

#include "app/popup/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "world/character/Character.h"
#include "world/chat/ChatTexts.h"
#include "world/social/CharacterInfoPanel.h"

namespace brisora {

CharacterInfoManager* CharacterInfoManager::Instance() {
  return platform::App::CurrentSingleton<CharacterInfoManager>();
}

void CharacterInfoManager::Awake() { app().services().ClaimSingleton(this); }
void CharacterInfoManager::OnDestroy() { app().services().ReleaseSingleton(this); }

void CharacterInfoManager::InitCharacterInfoMgr() {
  if (CharacterInfoPanel* panel = characterInfoPanel.get()) {
    panel->characterInfoMgr = this;
    panel->ActivePanel(false);
  }
  if (platform::GameObject* canvas = characterInfoCanvas.get()) canvas->SetActive(false);
}

void CharacterInfoManager::OpenCharacterInfo(world::Character* _c) {
  if (!_c) return;
  if (platform::GameObject* canvas = characterInfoCanvas.get()) canvas->SetActive(true);
  curUserId = _c->userId();
  if (CharacterInfoPanel* panel = characterInfoPanel.get()) {
    // The panel is shown before it is filled, because UpdateCharacterInfo hides it again when the
    // portrait is not rendered yet. In the other order an unfilled card would appear.
    panel->ActivePanel(true);
    panel->UpdateCharacterInfo(_c);
  }
}

void CharacterInfoManager::CloseCharacterInfo() {
  if (SoundManager* s = SoundManager::Instance()) s->PlaySound(SoundName::WorldPopUp, SoundType::EFFECT);
  curUserId.clear();
  if (platform::GameObject* canvas = characterInfoCanvas.get()) canvas->SetActive(false);
}

void CharacterInfoManager::LeavePlayer(const std::string& _uId) {
  // The empty test keeps a leave with an empty id from matching a closed popup and raising the
  // toast.
  if (curUserId.empty() || curUserId != _uId) return;
  PopUpManager::ShowPopUp(PopUpType::TOAST, ChatTexts::Text("popup_velmo_world_left"));
  if (CharacterInfoPanel* panel = characterInfoPanel.get()) panel->ActivePanel(false);
  CloseCharacterInfo();
}

}  // namespace brisora
