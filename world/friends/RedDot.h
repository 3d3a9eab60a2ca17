#pragma once
// A notification dot: the object it sits on is shown or hidden. Used on the world's friend button
// and on the friend screen's tabs.

#include "platform/core/Behaviour.h"

namespace brisora {

class RedDot : public platform::Behaviour<RedDot> {
 public:
  void ActiveRedDot(bool _b);
  void InitRedDot() { ActiveRedDot(false); }
  bool IsShown() const;
};

}  // namespace brisora
