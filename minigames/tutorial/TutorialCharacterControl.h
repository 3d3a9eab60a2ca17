#pragma once
// The guide avatars of a dialog: a row with one animation code shows the first guide alone in the
// middle, a row with two shows the first on the left and the second on the right (the others
// hidden); each shown guide plays its code, wears its preset and is mirrored when the row says so.

#include <vector>

#include "minigames/tutorial/MiniGameDialogRow.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"

namespace brisora {

class TutorialCharacter;

class TutorialCharacterControl : public platform::Behaviour<TutorialCharacterControl> {
 public:
  std::vector<platform::Weak<TutorialCharacter>> tutorialCharacters;  // scene
  platform::Vector3 leftPosition, rightPosition, centerPosition;      // scene

  bool IsSolo() const { return isSolo; }
  void ShowRow(const MiniGameDialogRow& row);

 private:
  bool isSolo = false;
};

}  // namespace brisora
