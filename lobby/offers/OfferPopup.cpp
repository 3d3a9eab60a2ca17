#include "lobby/offers/OfferPopup.h"

#include "app/sound/SoundManager.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"

namespace brisora {

void OfferPopup::Open(std::function<void()> onClose) {
  onClose_ = std::move(onClose);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::PopUp, SoundType::EFFECT);
  if (platform::GameObject* p = panel.get()) p->SetActive(true);
}

void OfferPopup::Close() {
  const bool shown = IsOpen();
  if (shown) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundName::Click, SoundType::EFFECT);
    app().Destroy(panel.get());
  }
  if (auto cb = std::exchange(onClose_, {})) cb();
}

bool OfferPopup::IsOpen() const {
  const platform::GameObject* p = panel.get();
  return p && p->activeSelf();
}

void OfferPopup::Hide() {
  if (platform::GameObject* p = panel.get()) p->SetActive(false);
}

}  // namespace brisora
