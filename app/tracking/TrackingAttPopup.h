#pragma once
// The title screen's tracking notice: its view and an end event for listeners. It has no
// behaviour of its own.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class TrackingAttPopup : public platform::Behaviour<TrackingAttPopup> {
 public:
  platform::Weak<platform::ui::Label> infoText;  // scene
  platform::Weak<platform::GameObject> canvas;   // scene
  platform::Event<> EndEvent;
  std::string popupType;
};

}  // namespace brisora
