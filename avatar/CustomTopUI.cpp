/*
 * Hides the none-save button at start while a tutorial manager and a user with the tutorial flag
 * exist and the step is 0; otherwise shows it.
 */
#include "avatar/CustomTopUI.h"

#include "lobby/TutorialManager.h"
#include "online/User.h"

namespace brisora {

void CustomTopUI::Start() {
  const User* user = User::Instance();
  const bool firstCustomise = TutorialManager::Instance() && user && user->userData.hasTutorial &&
                              TutorialManager::GetTutorialStep() == 0;
  if (noneSaveButton) noneSaveButton->SetActive(!firstCustomise);
}

}  // namespace brisora
