#pragma once
// The tower tutorial "TowerTutorial" of the lobby, hidden until its starter shows it: above the
// dialogs (it points into them), below the loading panel. Its steps:
//   phase 1 (MainGamePlay): welcome; play the puzzle (points at the start button);
//   phase 2 (CreateRoom): structure mode; the add button of the lowest cell; the model rooms there,
//   build and confirm; the room's put button (its editor); the store with the tutorial kind's
//   effect; buying it; placing it; the end.
// A pointed target is found by name at run time; while it is missing the step blocks nothing and
// offers its skip button after a few seconds.

#include "platform/core/GameObject.h"

namespace brisora {

class TowerTutorialBuilder {
 public:
  static constexpr const char* kName = "TowerTutorial";
  static constexpr int kMainGamePlayStart = 0;
  static constexpr int kCreateRoomStart = 2;
  // Under `canvas` (the lobby's canvas), just above its dialogs ("TowerPopUps").
  static platform::GameObject* Build(platform::GameObject* canvas);
};

}  // namespace brisora
