/*
 * Decides once, at start, whether the leave button shows; without a user or a running tutorial
 * step it stays visible.
 */
#include "avatar/custom/CustomTopUI.h"

#include "online/player/User.h"
#include "records/lobby/TutorialState.h"

namespace brisora {

void CustomTopUI::Start() {
  const User* user = User::Instance();
  const std::optional<int> step = TutorialState::RunningStep();
  const bool firstCustomise = step && *step == 0 && user && user->userData.hasTutorial;
  if (noneSaveButton) noneSaveButton->SetActive(!firstCustomise);
}

}  // namespace brisora
