#pragma once
// A panel that follows the screen's safe area (the part free of notches), measured in pixels from
// the bottom-left corner.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace brisora {


enum class SafeZonePosition { TOP = 0, BOTTOM = 1 };

class InSafeZonePanel : public platform::Behaviour<InSafeZonePanel> {
 public:
  SafeZonePosition safeZonePosition = SafeZonePosition::TOP;  // set on the screen

  void ActivePanel(bool b) { gameObject()->SetActive(b); }
  int GetTopOffsetY() const;
  int GetBottomOffsetY() const;
  void SetHeight(float h);

  static int TopOffset(int screenHeight, platform::Rect safeArea);
  static int BottomOffset(int screenHeight, platform::Rect safeArea);
};

}  // namespace brisora
