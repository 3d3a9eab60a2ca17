#include "avatar/custom/CustomTopUI.h"

#include "lobby/tutorial/TutorialManager.h"
#include "online/player/User.h"

namespace brisora {

void CustomTopUI::Start() {
  const User* user = User::Instance();
  const bool firstCustomise = TutorialManager::Instance() && user && user->userData.hasTutorial &&
                              TutorialManager::GetTutorialStep() == 0;
  if (noneSaveButton) noneSaveButton->SetActive(!firstCustomise);
}

}  // namespace brisora
