#include "world/activities/findobject/FindObjectWaitPanel.h"

#include "platform/core/GameObject.h"
#include "platform/rooms/RoomClient.h"
#include "platform/ui/Image.h"

namespace brisora {

void FindObjectWaitPanel::ActivePanel(bool active) { gameObject()->SetActive(active); }

void FindObjectWaitPanel::UpdateFindObject(const FindObjectGameData& data) {
  gameData = data;
  fill_.Stop();
  fill_ = StartCoroutine(Fill());
}

platform::Routine FindObjectWaitPanel::Fill() {
  const double gap = NetTime() - gameData.startWaitTime;
  for (;;) {
    const double elapsed = NetTime() - gameData.startWaitTime - gap;
    platform::ui::Image* bar = imgTimerBar.get();
    if (elapsed >= kFillSeconds) {
      if (bar) bar->set_fillAmount(1);
      co_return;
    }
    if (bar) bar->set_fillAmount(static_cast<float>(elapsed / kFillSeconds));
    co_await platform::NextFrame{};
  }
}

double FindObjectWaitPanel::NetTime() const { return platform::rooms::RoomClient::Of(app()).ServerTime(); }

}  // namespace brisora
