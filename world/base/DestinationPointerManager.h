#pragma once
// Shows the move marker at the target of the own avatar's accepted move and hides it on arrival or
// when the avatar walks to another avatar. A marker shown while the own avatar sits hides itself
// after kSeatedHideSeconds.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "world/base/DestinationPointer.h"

namespace brisora {

class DestinationPointerManager : public platform::Behaviour<DestinationPointerManager> {
 public:
  static constexpr float kSeatedHideSeconds = 2;

  platform::Weak<DestinationPointer> curDestinatioPointer;

  void InitDestinationPointerMgr();
  void ActivePointer(bool show, platform::Vector2 position);
  bool shown() const;
};

}  // namespace brisora
