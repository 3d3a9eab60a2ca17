#pragma once
// A guide avatar of a dialog: it wears one of the two guide outfit presets (only the preset's
// slots change; skin 0 and the preset's hair tint) and plays rows of the avatar animation table.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/avatar/CharacterData.h"

namespace brisora {

class CharacterDirection;
class CharacterTAnim;

class TutorialCharacter : public platform::Behaviour<TutorialCharacter> {
 public:
  platform::Weak<CharacterDirection> character;   // scene
  platform::Weak<CharacterTAnim> characterTAnim;  // scene

  int NowPreset() const { return nowPreset; }
  const CharacterData& Outfit() const { return outfit_; }
  // The outfit `preset` gives over `outfit` (presets other than 1 and 2 change nothing).
  static CharacterData WithPreset(CharacterData outfit, int preset);

  // Wears `preset` unless it already does; the preset is kept even when it is neither 1 nor 2.
  void SetPreset(int preset);
  void PlayAnimation(int index);

 private:
  int nowPreset = 0;
  CharacterData outfit_;
};

}  // namespace brisora
