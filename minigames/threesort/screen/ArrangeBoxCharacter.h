#pragma once
// The player's own avatar beside the board, dressed as the selected slot: it greets when the game
// starts (animation 20), reacts to each move (24 or 25) unless in fever, and cheers when hammer
// time starts (26).

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"

namespace brisora {

class ArrangeBoxGame;
class CharacterDirection;
class CharacterTAnim;

class ArrangeBoxCharacter : public platform::Behaviour<ArrangeBoxCharacter> {
 public:
  platform::Weak<ArrangeBoxGame> arrangeBoxGame;          // scene
  platform::Weak<CharacterDirection> characterDirection;  // scene
  platform::Weak<CharacterTAnim> characterTAnim;          // scene

  CharacterTAnim* GetCharacterTAnim() const { return characterTAnim.get(); }
  bool IsFever() const { return isFever; }
  void SetCharacter();
  void SetMoveCallback(int line);
  void OnFeverMode();
  void OffFeverMode();

  void Start() override;

 private:
  void Play(int index);

  bool isFever = false;
  platform::Subscription onMove_, onStart_, onEnd_;
};

}  // namespace brisora
