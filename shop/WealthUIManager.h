#pragma once
// The currency display of every screen. (First version: the set-up entry the UI root calls; the
// counters come with the shop.)

#include "app/display/WealthDisplay.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class WealthUIManager : public platform::Behaviour<WealthUIManager, WealthDisplay> {
 public:
  void InitWealthMgr() override { initialised = true; }
  bool initialised = false;
};

}  // namespace brisora
