/*
 * Walks through the steps by index: PlayAt records the current step before starting it, so
 * NextAction goes on from the right place even when a step finishes inside its own PlayAction.
 */
#include "world/activities/tutorial/Tutorial.h"

#include "platform/core/GameObject.h"
#include "world/activities/tutorial/TutorialAction.h"

namespace brisora::world {

void Tutorial::InitTutorial() {
  actions.clear();
  for (TutorialAction* a : gameObject()->GetComponentsInChildren<TutorialAction>(true)) {
    actions.emplace_back(a);
    a->InitTutorialAction();
  }
}

void Tutorial::PlayTutorial() { PlayAt(0); }

void Tutorial::PlayAt(int idx) {
  curIdx = idx;
  curAction = idx < static_cast<int>(actions.size()) ? actions[idx].get() : nullptr;
  if (TutorialAction* a = curAction.get()) a->PlayAction();
}

void Tutorial::NextAction() {
  const TutorialAction* a = curAction.get();
  // Of three steps, index 2 finishes the tutorial because 2 + 1 reaches the size; isLastAction can
  // end it sooner.
  if (!a || a->isLastAction || curIdx + 1 >= static_cast<int>(actions.size())) {
    FinishTutorial();
    return;
  }
  PlayAt(curIdx + 1);
}

}  // namespace brisora::world
