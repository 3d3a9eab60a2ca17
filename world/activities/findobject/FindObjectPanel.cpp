#include "world/activities/findobject/FindObjectPanel.h"

#include "platform/core/GameObject.h"
#include "world/activities/findobject/FindObjectPlayPanel.h"

namespace brisora {

void FindObjectPanel::InitPanel() {
  ActivePanel(false);
  if (FindObjectPlayPanel* play = playPanel.get()) play->InitPanel();
}

void FindObjectPanel::ActivePanel(bool active) { gameObject()->SetActive(active); }

void FindObjectPanel::ShowHunt(const FindObject* target) {
  FindObjectPlayPanel* play = playPanel.get();
  if (!play) return;
  play->ActivePanel(target != nullptr);
  if (target) play->UpdateFindObject(*target);
}

}  // namespace brisora
