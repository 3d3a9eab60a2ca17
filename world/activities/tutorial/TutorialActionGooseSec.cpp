/*
 * Joins the goose's second part to the egg: the part calls back Laid, which places and shows the
 * egg before the tutorial moves on.
 */
#include "world/activities/tutorial/TutorialActionGooseSec.h"

#include "platform/core/GameObject.h"
#include "world/activities/tutorial/EggForTutorial.h"
#include "world/activities/tutorial/GooseForTutorial.h"

namespace brisora::world {

void TutorialActionGooseSec::InitTutorialAction() {
  if (GooseForTutorial* g = goose.get()) g->InitGoose();
  if (EggForTutorial* e = egg.get()) e->InitEgg();
}

void TutorialActionGooseSec::PlayAction() {
  if (GooseForTutorial* g = goose.get())
    g->PlaySecAction(gooseDesPos, GooseForTutorial::EndCall{
                                      // The cast holds because the step handed to the callback is
                                      // this same object.
                                      this, [](TutorialAction& a) { static_cast<TutorialActionGooseSec&>(a).Laid(); }});
}

void TutorialActionGooseSec::Laid() {
  const GooseForTutorial* g = goose.get();
  if (EggForTutorial* e = egg.get(); e && g) {
    const platform::Vector2 at = g->EggPoint();
    e->transform().set_position({at.x, at.y, 0});
    e->ActiveEgg(true);
  }
  // Called even if the goose or egg is gone by now, so the tutorial still moves on.
  FinishAction();
}

}  // namespace brisora::world
