#pragma once
// What the ticket counter shares with the screens of one App: the tick of the countdown, the change
// of a count, and the active counter's "restart from a full cooldown" hooks (empty while no counter
// is active).

#include <functional>

#include "platform/core/Event.h"
#include "platform/core/ServiceRegistry.h"

namespace brisora {

class MiniLeftEvents : public platform::Service {
 public:
  static MiniLeftEvents& Current();

  platform::Event<> OnLeftTickEvent;
  platform::Event<> OnChangeMiniLeftEvent;
  std::function<void()> MiniLeftMaxAction;
  std::function<void()> MiniLeftSecMaxAction;
};

}  // namespace brisora
