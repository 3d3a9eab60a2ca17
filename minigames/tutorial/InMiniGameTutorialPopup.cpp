/*
 * Uses isTutorial to track whether this popup is holding game time, so that closing or destroying
 * it sets the time scale back to 1 only when it had stopped it.
 */
#include "minigames/tutorial/InMiniGameTutorialPopup.h"

#include "app/display/TimeScaleSetter.h"
#include "platform/core/GameObject.h"
#include "records/online/LocalDataLoader.h"

namespace brisora {

std::string InMiniGameTutorialPopup::TutorialKey(MiniGameType type) {
  // The type's name is part of the stored key, so renaming a type would look up a different flag.
  return "HasMiniGameTutorial_" + std::string(MiniGameNames::TypeName(type));
}

bool InMiniGameTutorialPopup::GetHasTutorial() const {
  return LocalDataLoader::Instance().GetLocalBooleanData(TutorialKey(miniGameType));
}

void InMiniGameTutorialPopup::SetHasTutorial(bool has) const {
  LocalDataLoader::Instance().SaveLocalData(TutorialKey(miniGameType), has);
}

void InMiniGameTutorialPopup::Awake() {
  // For a tutorial already seen, OffTutorial returns at its isTutorial check, so neither the time
  // scale nor the popup is touched.
  if (GetHasTutorial()) OffTutorial();
  else OnTutorial();
}

void InMiniGameTutorialPopup::OnTutorial() {
  TimeScaleSetter::SetTimeScale_S(0);
  if (platform::GameObject* p = popup.get()) p->SetActive(true);
  isTutorial = true;
}

void InMiniGameTutorialPopup::OffTutorial() {
  if (!isTutorial) return;
  TimeScaleSetter::SetTimeScale_S(1);
  if (platform::GameObject* p = popup.get()) p->SetActive(false);
  SetHasTutorial(true);
  isTutorial = false;
}

void InMiniGameTutorialPopup::OnDestroy() {
  if (isTutorial) TimeScaleSetter::SetTimeScale_S(1);
}

}  // namespace brisora
