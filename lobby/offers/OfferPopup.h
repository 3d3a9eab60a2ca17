#pragma once
// The show-once popup of the lobby's entry chain: opening shows it and scales its window in,
// closing scales the window out, then removes the popup for the rest of this lobby and runs the
// continuation; closing one never shown only runs the continuation. A second close while the
// window scales out does nothing.

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class OfferPopup : public platform::Behaviour<OfferPopup> {
 public:
  platform::Weak<platform::GameObject> panel;   // scene
  platform::Weak<platform::GameObject> window;  // scene: the part that scales

  void Open(std::function<void()> onClose);
  void Close();
  bool IsOpen() const;
  void Hide();

 private:
  std::function<void()> onClose_;
  bool closing_ = false;
};

}  // namespace brisora
