/*
 * Plays the goose's first part and moves the tutorial on through FinishAction when that part calls
 * back.
 */
#include "world/activities/tutorial/TutorialActionGooseFirst.h"

#include "platform/core/GameObject.h"
#include "world/activities/tutorial/GooseForTutorial.h"

namespace brisora::world {

void TutorialActionGooseFirst::InitTutorialAction() {
  if (GooseForTutorial* g = goose.get()) g->InitGoose();
}

void TutorialActionGooseFirst::PlayAction() {
  GooseForTutorial* g = goose.get();
  if (!g) return;
  // Placed before it is activated, so the goose hidden by InitGoose doesn't show at its old spot.
  g->transform().set_position({gooseStartPos.x, gooseStartPos.y, 0});
  g->gameObject()->SetActive(true);
  g->PlayFirestAction(GooseForTutorial::EndCall{this, [](TutorialAction& a) { a.FinishAction(); }});
}

}  // namespace brisora::world
