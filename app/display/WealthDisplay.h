#pragma once
// The currency display as the UI root and every subsystem reach it (the shop's WealthUIManager
// draws it): the root sets it up once it registers.

#include "platform/core/Component.h"

namespace brisora {

class WealthDisplay : public platform::Component {
 public:
  virtual void InitWealthMgr() = 0;
};

}  // namespace brisora
