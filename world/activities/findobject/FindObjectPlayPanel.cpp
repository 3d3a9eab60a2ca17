#include "world/activities/findobject/FindObjectPlayPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "world/activities/findobject/FindObject.h"

namespace brisora {

void FindObjectPlayPanel::InitPanel() {
  if (platform::ui::Image* img = imgTargetFindObject.get())
    imgRectTr = img->gameObject()->GetComponent<platform::ui::RectTransform>();
}

void FindObjectPlayPanel::ActivePanel(bool active) { gameObject()->SetActive(active); }

void FindObjectPlayPanel::UpdateFindObject(const FindObject& target) {
  platform::ui::Image* img = imgTargetFindObject.get();
  platform::ui::RectTransform* rect = imgRectTr.get();
  if (!img || !rect) return;
  img->set_sprite(target.findObjectHintSprite);
  img->SetNativeSize();
  rect->set_sizeDelta(HintSize(rect->sizeDelta()));
}

platform::Vector2 FindObjectPlayPanel::HintSize(platform::Vector2 native) {
  if (native.x <= 0 || native.y <= 0) return {kHintSide, kHintSide};
  if (native.x < native.y) return {kHintSide, kHintSide * native.y / native.x};
  return {kHintSide * native.x / native.y, kHintSide};
}

}  // namespace brisora
