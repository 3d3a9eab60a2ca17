/*
 * Passes the lobby's start and data changes on to the profile panel, and does nothing while there
 * is none.
 */
#include "lobby/profile/ProfileEditManager.h"

#include "lobby/profile/ProfileEditPanel.h"

namespace brisora {

void ProfileEditManager::InitProfileEditMgr() {
  if (ProfileEditPanel* panel = profileEditPanel.get()) panel->InitProfileEditPanel();
}

void ProfileEditManager::OnChangeData() {
  if (ProfileEditPanel* panel = profileEditPanel.get()) panel->UpdateProfileEdit();
}

}  // namespace brisora
