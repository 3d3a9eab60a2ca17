#pragma once
// The persistent root: the first one of the run survives every scene load and carries the
// app-wide services; a later copy destroys its own object at once.

#include "platform/core/Behaviour.h"

namespace brisora {

class DontDestroy : public platform::Behaviour<DontDestroy> {
 public:
  static DontDestroy* Instance();
  void Awake() override;
};

}  // namespace brisora
