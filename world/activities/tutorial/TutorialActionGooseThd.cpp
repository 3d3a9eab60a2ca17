/*
 * Sends the goose away; the step finishes when the goose arrives, while its fade goes on by
 * itself.
 */
#include "world/activities/tutorial/TutorialActionGooseThd.h"

#include "world/activities/tutorial/GooseForTutorial.h"

namespace brisora::world {

void TutorialActionGooseThd::InitTutorialAction() {
  if (GooseForTutorial* g = goose.get()) g->InitGoose();
}

void TutorialActionGooseThd::PlayAction() {
  if (GooseForTutorial* g = goose.get())
    g->PlayThdAction(desPos, GooseForTutorial::EndCall{this, [](TutorialAction& a) { a.FinishAction(); }});
}

}  // namespace brisora::world
