/*
 * Prepares the pose players for the lobby at start, then turns a tap on this object's button into
 * poses and a heart flash.
 */
#include "lobby/slots/LobbyCharacterTouch.h"

#include "avatar/pose/PoseAnimManager.h"
#include "lobby/slots/LobbyHeartPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace brisora {

void LobbyCharacterTouch::Init() {
  for (auto& pose : poseAnimManager) {
    if (!pose) continue;
    pose->InitPosAnimMgr();
    pose->SetScene(Scene::LOBBY);
  }
  if (auto* button = GetComponent<platform::ui::Button>()) button->onClick.Add(this, [this] { OnClickCharacter(); });
}

void LobbyCharacterTouch::OnClickCharacter() {
  // Hidden figures are skipped; during a slide both figures are active, so both can play.
  for (auto& pose : poseAnimManager)
    if (pose && pose->gameObject()->activeInHierarchy()) pose->PlayPoseAnim();
  if (LobbyHeartPanel* panel = heartPanel.get()) panel->ActiveHeartPanel();
}

}  // namespace brisora
