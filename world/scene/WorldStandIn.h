#pragma once
// Base of the world managers that later work fills in: they sit under the world root, are started
// once in the root's order and do nothing else. `isInit` tells a test that the root started them.

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"

namespace brisora {

class WorldStandIn : public platform::Component {
 public:
  bool isInit = false;

 protected:
  void MarkStarted() { isInit = true; }
};

}  // namespace brisora
