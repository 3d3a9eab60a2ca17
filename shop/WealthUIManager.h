#pragma once
// The currency display of every screen. (First version: the set-up entry the UI root calls; the
// counters come with the shop.)

#include "platform/core/Behaviour.h"

namespace brisora {

class WealthUIManager : public platform::Behaviour<WealthUIManager> {
 public:
  void InitWealthMgr() { initialised = true; }
  bool initialised = false;
};

}  // namespace brisora
