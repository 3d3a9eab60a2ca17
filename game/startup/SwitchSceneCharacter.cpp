/*
 * Picks the loading outfit once, in Awake, and puts it on the front-facing character. If a link on
 * the way to CommonDB is missing, a default CharacterData is used instead, so the scene does not
 * depend on the backend being up.
 */
#include "game/startup/SwitchSceneCharacter.h"

#include "online/backend/BackendDatabaseManager.h"
#include "online/backend/BackendManager.h"
#include "online/stores/CommonDB.h"

namespace brisora {

void SwitchSceneCharacter::Awake() {
  CharacterDirection* dir = charDirection.get();
  if (!dir) return;
  BackendManager* b = BackendManager::Instance();
  BackendDatabaseManager* db = b ? b->databaseMgr.get() : nullptr;
  CommonDB* common = db ? db->commonDB.get() : nullptr;
  const CharacterData outfit = common ? common->GetRandomSceneLoadingCharData() : CharacterData{};
  dir->SetDirection(CharacterDirectionType::F);
  if (CharacterCody::Character* front = dir->FrontCharacter()) front->SetPartsData(outfit);
}

}  // namespace brisora
