#pragma once
// An animation command: the table row to play; `myAnim` (chosen for this avatar) and `emotionAnim`
// (an emoticon) together stop a walk. The row is one of WorldAnimContainer's, which live as long
// as the App.

#include "records/avatar/WorldAnimData.h"
#include "world/character/CharBehaviour.h"

namespace brisora {

class CharStartAnim : public CharBehaviour {
 public:
  CharStartAnim() : CharBehaviour(CharacterBehaviour::START_ANIM) {}
  explicit CharStartAnim(const WorldAnimData* data) : CharStartAnim() { animData = data; }

  const WorldAnimData* animData = nullptr;
  bool myAnim = true;
  bool emotionAnim = false;
};

}  // namespace brisora
