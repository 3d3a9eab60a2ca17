#pragma once
// The single-board snapshot's access object ("onGoingOnceGame").

#include "tower/core/records/OnGoingOnceGame.h"
#include "tower/core/records/SnapshotSlot.h"

namespace brisora {

class C_OnGoingOnceGame : public SnapshotSlot<OnGoingOnceGame> {
 public:
  static constexpr std::string_view kKey = "onGoingOnceGame";
  constexpr C_OnGoingOnceGame() : SnapshotSlot(kKey) {}
};

}  // namespace brisora
