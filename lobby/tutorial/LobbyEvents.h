#pragma once
// The lobby's two events that outlive the lobby scene, kept per App: the lobby is ready (raised
// when its fade-in starts) and the first-run tutorial has ended. Listeners remove themselves.

#include "platform/core/Event.h"
#include "platform/core/ServiceRegistry.h"

namespace brisora {

class LobbyEvents : public platform::Service {
 public:
  static LobbyEvents& Instance();

  platform::Event<> OnInitEvent;
  platform::Event<> OnEndTutorialEvent;
};

}  // namespace brisora
