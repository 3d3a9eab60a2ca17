#pragma once
// The show-once popup of the lobby's entry chain: opening shows it, closing runs the continuation
// and removes it for the rest of this lobby; closing one never shown only runs the continuation.

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class OfferPopup : public platform::Behaviour<OfferPopup> {
 public:
  platform::Weak<platform::GameObject> panel;  // scene

  void Open(std::function<void()> onClose);
  void Close();
  bool IsOpen() const;
  void Hide();

 private:
  std::function<void()> onClose_;
};

}  // namespace brisora
