/*
 * Keeps the profile card, avatar name and emblem in line with the player's data.
 * InitLobbySettingMgr wires the card to the profile editor and the editor back to
 * UpdateLobbySetting, which slot and data changes also call. The handlers hold weak handles, so
 * one that fires after its target is gone does nothing.
 */
#include "lobby/scene/LobbySettingManager.h"

#include <string>

#include "avatar/catalog/SubPartsLoader.h"
#include "avatar/items/CharacterSlots.h"
#include "lobby/profile/NickSettingPanel.h"
#include "lobby/profile/ProfileEditPanel.h"
#include "lobby/profile/UserProfilePanel.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"

namespace brisora {

void LobbySettingManager::InitLobbySettingMgr() {
  if (NickSettingPanel* nick = nickSettingPanel.get()) nick->InitPanel();
  UpdateLobbySetting();
  platform::Weak<ProfileEditPanel> editor(profileEditPanel);
  if (UserProfilePanel* card = uProfilePanel.get()) card->AddButton([editor] {
      if (ProfileEditPanel* p = editor.get()) p->OnClickedProfileEdit();
    });
  platform::Weak<LobbySettingManager> self(this);
  if (ProfileEditPanel* p = profileEditPanel.get()) p->onProfileChanged = [self] {
      if (LobbySettingManager* m = self.get()) m->UpdateLobbySetting();
    };
}

// Safe to repeat at any time, as it rereads everything. Without characters the name label keeps
// its old text, because CurrentCharacterData needs an entry to return.
void LobbySettingManager::UpdateLobbySetting() {
  if (UserProfilePanel* card = uProfilePanel.get()) card->UpdateUserProfile();
  User* user = User::Instance();
  CharacterSlots* slots = user ? user->characterSlots : nullptr;
  if (auto* name = charNickText.get(); name && slots && !slots->CharacterPartsDataList().empty())
    name->set_text(slots->CurrentCharacterData().name);
  if (auto* emblem = img_emblem.get()) {
    // The emblem is looked up only with a user present; no user or no emblem hides the label.
    const SubPartsInfo* owned = user ? SubPartsLoader::Instance().GetUserEmblemParts() : nullptr;
    emblem->gameObject()->SetActive(owned != nullptr);
  }
}

void LobbySettingManager::OnClickedCharNickSetting() {
  NickSettingPanel* nick = nickSettingPanel.get();
  if (!nick) return;
  platform::Weak<LobbySettingManager> self(this);
  nick->OpenCharNickSetting([self](CallbackResult r, const std::string& name) {
    LobbySettingManager* m = self.get();
    // Any result other than SUCCESS leaves the label alone and the panel open.
    if (!m || r != CallbackResult::SUCCESS) return;
    if (auto* label = m->charNickText.get()) label->set_text(name);
    m->CloseNickPanel();
  });
}

void LobbySettingManager::CloseNickPanel() {
  if (NickSettingPanel* nick = nickSettingPanel.get()) nick->ClosePanel();
}

}  // namespace brisora
