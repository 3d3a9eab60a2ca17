#pragma once
// Whether a finger presses an interface element that must not let taps through to the world (or
// the chat list scrolls): the touch input ignores new touches while `Hover` is set. One per scene;
// Instance() is the first one made and reads as null once it is gone.

#include "platform/core/Behaviour.h"

namespace brisora {

class HoverManager : public platform::Behaviour<HoverManager> {
 public:
  static HoverManager* Instance();
  // False without an instance.
  static bool IsHover();
  static void SetHover(bool hover);

  bool Hover = false;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace brisora
