/*
 * Connects the room box and the player list window to the rest of the world through weak
 * references, so the calls still work when either is absent. InitWorldInfoMgr closes the window
 * and installs its tap and portrait callbacks, and UpdateWorldInfo then feeds both panels. The
 * callbacks look up openCharacterInfo and the portrait manager when they run, so both may be set
 * up later.
 */
#include "world/scene/WorldInfoManager.h"

#include <string>

#include "app/sound/SoundManager.h"
#include "world/base/WorldManager.h"
#include "world/portrait/DisplayCharacterManager.h"
#include "world/portrait/UserDisplayProfile.h"
#include "world/rooms/WorldInfoPanel.h"
#include "world/rooms/WorldUserInfoPanel.h"

namespace brisora {

void WorldInfoManager::InitWorldInfoMgr() {
  if (WorldUserInfoPanel* window = worldUserInfoPanel.get()) {
    window->Close();
    window->onUserInfo = [this](world::Character& c) {
      if (openCharacterInfo) openCharacterInfo(c);
    };
    window->faceOf = [](const std::string& uid) -> std::shared_ptr<platform::render::Sprite> {
      DisplayCharacterManager* portraits = DisplayCharacterManager::Instance();
      const UserDisplayProfile* entry = portraits ? portraits->GetUserDisplayProfile(uid) : nullptr;
      return entry ? entry->faceSprite : nullptr;
    };
  }
}

void WorldInfoManager::UpdateWorldInfo() {
  if (WorldInfoPanel* box = worldInfoPanel.get()) box->UpdatePanel();
  const WorldManager* root = WorldManager::Instance();
  // An absent root or a room name with fewer than two parts gives an empty code.
  const std::string code = root && root->worldInfo.size() > 1 ? root->worldInfo[1] : std::string();
  if (WorldUserInfoPanel* window = worldUserInfoPanel.get()) window->UpdatePanel(code);
}

void WorldInfoManager::OnClickedOpenWorldUserInfoPanel() {
  if (SoundManager* s = SoundManager::Instance()) s->PlaySound(SoundName::WorldPopUp, SoundType::EFFECT);
  if (WorldUserInfoPanel* window = worldUserInfoPanel.get()) window->Open();
  UpdateWorldInfo();
}

void WorldInfoManager::OnClickedCloseWorldInfoPanel() {
  WorldUserInfoPanel* window = worldUserInfoPanel.get();
  // Closing goes through OnClickedClose, and a window that is already closed skips it.
  if (!window || !window->IsOpen()) return;
  window->OnClickedClose();
}

}  // namespace brisora
