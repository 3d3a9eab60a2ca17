/*
 * Runs one popup from opening to removal and holds the continuation that must run once it is gone.
 */
#include "lobby/offers/OfferPopup.h"

#include "lobby/player/LobbySound.h"
#include "lobby/player/PopupScale.h"
#include "platform/core/App.h"
#include "platform/core/GameObject.h"

namespace brisora {

void OfferPopup::Open(std::function<void()> onClose) {
  onClose_ = std::move(onClose);
  LobbySound::PopUp();
  PopupScale::Open(panel.get(), window.get());
}

void OfferPopup::Close() {
  if (closing_) return;
  if (!IsOpen()) {
    // The callback is taken out before it runs, so a call back into this popup cannot run it
    // twice.
    if (auto cb = std::exchange(onClose_, {})) cb();
    return;
  }
  // The flag is not cleared again, so a popup that has been shown closes once.
  closing_ = true;
  LobbySound::Click();
  PopupScale::Close(window.get(), [self = platform::Weak<OfferPopup>(this)] {
    OfferPopup* popup = self.get();
    if (!popup) return;
    popup->app().Destroy(popup->panel.get());
    if (auto cb = std::exchange(popup->onClose_, {})) cb();
  });
}

bool OfferPopup::IsOpen() const {
  const platform::GameObject* p = panel.get();
  return p && p->activeSelf();
}

void OfferPopup::Hide() {
  if (platform::GameObject* p = panel.get()) p->SetActive(false);
}

}  // namespace brisora
