#pragma once
// The room information box of the world: the own avatar's name, the room's player count and the
// world's name with its four-digit room code. Refreshed by the world root whenever a player joins
// or leaves (and at start); the player list window comes with later work.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace platform::ui {
class Label;
}

namespace brisora {

class WorldInfoManager : public platform::Behaviour<WorldInfoManager> {
 public:
  static constexpr const char* kMainWorld = "BRISORA_WORLD_IDX";

  platform::Weak<platform::ui::Label> txtNick;
  platform::Weak<platform::ui::Label> textWorldHashtagName;
  platform::Weak<platform::ui::Label> textWorldPlayerCount;

  void InitWorldInfoMgr() {}
  void UpdateWorldInfo();
};

}  // namespace brisora
