#pragma once
// Opens a panel by scaling it up from zero and closes it by scaling it down (0.3 s, ease-in-out
// cubic). It neither activates nor deactivates the panel's object.

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class PanelScaleAnim : public platform::Behaviour<PanelScaleAnim> {
 public:
  platform::Weak<platform::ui::RectTransform> rectTr;

  // `onComleteCallback` (may be empty) runs once when the tween has finished.
  void ActivePanel(bool open, std::function<void()> onComleteCallback = {});

  void Awake() override;
};

}  // namespace brisora
