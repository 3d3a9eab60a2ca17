#pragma once
// Builds the "Studio" scene: "StudioManager" and its parts, the canvases "backgroundCanvas"
// (background "bgImage", a tap on which releases the selection), "stickerCanvs" (the picture:
// see StudioPoolsBuilder), "buttonCanvas" (the lists, see StudioListsBuilder; "lobbyButton",
// "trashButton" (reset), "screenShotButton", "fullScreenButton", "defaultButton", the trash area
// "studioObjectTrashImage" and the notice bar "noticeBar"), "screenShotCanvas" with
// "backToEditButton", and the two-button popup "ChoicePopup". `moveScene` leaves for the lobby.

#include "app/widgets/SceneKit.h"

namespace brisora {

class StudioManager;

class StudioSceneBuilder {
 public:
  // Returns the canvas "buttonCanvas".
  static platform::GameObject* Build(const SceneKit::MoveScene& moveScene);
  // The same, giving the scene's root.
  static StudioManager* BuildStudio(const SceneKit::MoveScene& moveScene);
};

}  // namespace brisora
