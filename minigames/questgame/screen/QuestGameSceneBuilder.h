#pragma once
// Builds the quest mode's scene "QuestGame": the tower's managers, the board ("cell_x_y" take the
// taps), the focused-group count, the quest panel ("questText"), the quest alarm, the banner,
// "goLobbyButton", the fade, and the dialogs "QuestClear" and "GameOver", with the back key
// ignored while one of those is open.

#include "app/widgets/SceneKit.h"

namespace brisora {

class QuestGameSceneBuilder {
 public:
  static constexpr const char* kScene = "QuestGame";
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
};

}  // namespace brisora
