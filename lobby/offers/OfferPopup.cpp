#include "lobby/offers/OfferPopup.h"

#include "lobby/player/LobbySound.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"

namespace brisora {

void OfferPopup::Open(std::function<void()> onClose) {
  onClose_ = std::move(onClose);
  LobbySound::PopUp();
  if (platform::GameObject* p = panel.get()) p->SetActive(true);
}

void OfferPopup::Close() {
  const bool shown = IsOpen();
  if (shown) {
    LobbySound::Click();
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
