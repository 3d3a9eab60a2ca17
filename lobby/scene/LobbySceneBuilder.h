#pragma once
// Builds the "Lobby" scene as it stands until the lobby screen comes: the selected slot's avatar
// ("PlayerAvatar") before a plain background, the scene's title "SceneName" below the banner, the
// banner itself for players with advertisements, the tutorial's first lobby step, and the
// "customButton" and "worldButton" that lead on through `moveScene`. The composition root adds what
// sits above the lobby (the settings, the developer entries) to the canvas it returns.

#include "app/widgets/SceneKit.h"

namespace brisora {

class LobbySceneBuilder {
 public:
  // The lobby's quest stage stores this step at its first row.
  static constexpr int kLobbyTutorialStep = 2;

  // Returns the canvas "LobbyCanvas".
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);

 private:
  static void BuildPlayerAvatar();
  static void ShowBannerAndTutorialStep();
  static void BuildButtons(platform::GameObject* canvas, const SceneKit::MoveScene& moveScene);
};

}  // namespace brisora
