/*
 * Ends an action by moving the current tutorial on to its next one; without a manager or tutorial
 * nothing happens.
 */
#include "world/activities/TutorialAction.h"

#include "world/activities/Tutorial.h"
#include "world/activities/TutorialManager.h"

namespace brisora::world {

void TutorialAction::FinishAction() {
  TutorialManager* mgr = TutorialManager::Instance();
  if (Tutorial* t = mgr ? mgr->curTutorial.get() : nullptr) t->NextAction();
}

}  // namespace brisora::world
