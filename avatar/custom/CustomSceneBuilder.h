#pragma once
// Builds the "Custom" scene in code, objects named after the fields that refer to them:
// "CustomManager", "CustomCharacter" (avatar "CustomCharacterDirection"), "CustomTopUI" with
// "noneSaveButton", "trashButton", "saveButton", "directionButton", the picker
// "CharacterPartButtonContainer" with tabs "categoryButton<TYPE>", "partButton<i>" / "skinButton<i>"
// (each part button holds "buttonImage", "selectImage", "countText", "infiniteImage",
// "noneItemMovementButton", "starImage", "particleTagImage", "newItemIcon"), and "ChoicePopup".

#include "avatar/custom/CustomManager.h"

namespace brisora {

class CustomSceneBuilder {
 public:
  // `moveScene` switches scenes (the app's scene mover); a plain load when empty.
  static CustomManager* BuildCustomScene(CustomManager::MoveScene moveScene = {});
};

// Shorthand for CustomSceneBuilder::BuildCustomScene.
inline CustomManager* BuildCustomScene(CustomManager::MoveScene moveScene = {}) {
  return CustomSceneBuilder::BuildCustomScene(std::move(moveScene));
}

}  // namespace brisora
