#pragma once
// The stage snapshot's access object ("onGoingGame").

#include "tower/core/records/OnGoingGame.h"
#include "tower/core/records/SnapshotSlot.h"

namespace brisora {

class C_OnGoingGame : public SnapshotSlot<OnGoingGame> {
 public:
  static constexpr std::string_view kKey = "onGoingGame";
  constexpr C_OnGoingGame() : SnapshotSlot(kKey) {}
};

}  // namespace brisora
