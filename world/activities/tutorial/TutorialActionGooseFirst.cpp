#include "world/activities/tutorial/TutorialActionGooseFirst.h"

#include "platform/core/GameObject.h"
#include "platform/core/Owner.h"
#include "world/activities/tutorial/GooseForTutorial.h"

namespace brisora::world {

void TutorialActionGooseFirst::InitTutorialAction() {
  if (GooseForTutorial* g = goose.get()) g->InitGoose();
}

void TutorialActionGooseFirst::PlayAction() {
  GooseForTutorial* g = goose.get();
  if (!g) return;
  g->transform().set_position({gooseStartPos.x, gooseStartPos.y, 0});
  g->gameObject()->SetActive(true);
  g->PlayFirestAction(platform::Owned(platform::Owner(this), [this] { FinishAction(); }));
}

}  // namespace brisora::world
