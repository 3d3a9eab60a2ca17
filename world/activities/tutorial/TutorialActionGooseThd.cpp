#include "world/activities/tutorial/TutorialActionGooseThd.h"

#include "platform/core/Owner.h"
#include "world/activities/tutorial/GooseForTutorial.h"

namespace brisora::world {

void TutorialActionGooseThd::InitTutorialAction() {
  if (GooseForTutorial* g = goose.get()) g->InitGoose();
}

void TutorialActionGooseThd::PlayAction() {
  if (GooseForTutorial* g = goose.get())
    g->PlayThdAction(desPos, platform::Owned(platform::Owner(this), [this] { FinishAction(); }));
}

}  // namespace brisora::world
