#pragma once
// Builds the "MiniGameList" scene: an entry per mini-game ("threeSortButton", "blockPopButton")
// with its tickets as "3/5", the time to the next one, the advertisement offer when it has none and
// a rules button; the rules popup ("rulesCloseButton"); the first-time dialog ("dialogNextButton");
// the list's music; and the way back to the lobby, "leaveButton". Moves go through `moveScene`.

#include "app/widgets/SceneKit.h"

namespace brisora {

class TutorialDialogManager;

class MiniGameListSceneBuilder {
 public:
  // Returns the canvas "MiniGameListCanvas".
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
  // The dialog's two guide avatars on a stage of their own ("tutorialCharacterControl"), filmed
  // into the picture "guidePicture" on `dialog`; returns the stage.
  static platform::GameObject* BuildGuides(platform::GameObject* dialog, TutorialDialogManager* runner);
};

}  // namespace brisora
