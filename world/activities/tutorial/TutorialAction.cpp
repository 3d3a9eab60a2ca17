/*
 * Sends a step's end to whichever tutorial the manager holds as current; without a manager or
 * tutorial nothing happens.
 */
#include "world/activities/tutorial/TutorialAction.h"

#include "world/activities/tutorial/Tutorial.h"
#include "world/activities/tutorial/TutorialManager.h"

namespace brisora::world {

void TutorialAction::FinishAction() {
  TutorialManager* mgr = TutorialManager::Instance();
  if (Tutorial* t = mgr ? mgr->curTutorial.get() : nullptr) t->NextAction();
}

}  // namespace brisora::world
