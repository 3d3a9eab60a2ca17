#pragma once
// Builds the block game's scene "OnceGame" as it stands until the game comes: its title, a note
// that it is on its way, and "leaveButton" back to the mini-game list.

#include "app/widgets/SceneKit.h"

namespace brisora {

class BlockPopStandInBuilder {
 public:
  static constexpr const char* kScene = "OnceGame";
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
};

}  // namespace brisora
