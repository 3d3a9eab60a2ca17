#pragma once
// The golden egg of the room's goose: shown, hidden and placed at a point.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace brisora {

class GoldenEgg : public platform::Behaviour<GoldenEgg> {
 public:
  void Show(bool shown);
  bool shown() const;
  void Place(platform::Vector2 p);
  platform::Vector2 Position() const;
};

}  // namespace brisora
