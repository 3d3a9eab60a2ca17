/*
 * Places a screen element relative to the banner, once in Start and again whenever AdManager
 * raises OnDisableBannerEvent. Each placement is computed from initVec, so that must be recorded
 * before the first SetAdTopUI call.
 */
#include "app/ads/AdTopUI.h"

#include "app/ads/AdManager.h"
#include "records/online/PlayerRecord.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

void AdTopUI::Start() {
  isAddEvent = true;
  // a rect not laid out yet (its canvas is new) first takes its place
  if (const auto* rect = GetComponent<platform::ui::RectTransform>()) rect->Refresh();
  const platform::Vector3 p = transform().position();
  initVec = {p.x, p.y};
  manager_ = AdManager::Instance();
  if (manager_) handler_ = manager_->OnDisableBannerEvent.Add(this, [this] { SetAdTopUI(); });
  SetAdTopUI();
}

void AdTopUI::OnDestroy() {
  // isAddEvent stays false if Start never ran, and the weak manager_ is empty if the manager went
  // first.
  if (isAddEvent && manager_) manager_->OnDisableBannerEvent.Remove(handler_);
}

void AdTopUI::SetAdTopUI() {
  const PlayerRecord* player = PlayerRecord::Current();
  if (player && player->Data().isNoAds) {
    transform().set_position({initVec.x, initVec.y, 0});
    return;
  }
  const float z = transform().position().z;
  // For a screen width of 1080 the shift is 168.75 - 40 = 128.75, so a start y of 1900 becomes
  // 1771.25.
  transform().set_position({initVec.x, initVec.y - (AdManager::BannerBackdropHeight() - kOverlap), z});
}

}  // namespace brisora
