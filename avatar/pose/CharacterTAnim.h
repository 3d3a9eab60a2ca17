#pragma once
// Plays a row of the avatar animation table on a two-view avatar by index: turns the avatar to
// the row's view, fires the trigger, shows the row's eyes while the clip plays, then restores
// the face and goes back to animation 1 (unless the row loops).

#include <optional>

#include "records/avatar/WorldAnimData.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"

namespace brisora {

class CharacterDirection;

class CharacterTAnim : public platform::Behaviour<CharacterTAnim> {
 public:
  platform::Weak<platform::anim::Animator> animator;          // set in the scene
  platform::Weak<CharacterDirection> characterDirection;  // set in the scene

  // An index that is neither a row's idx nor a position in the table plays nothing.
  void PlayAnimation(int index);
  // The first row whose idx is `index`, else the row at position `index`; null when neither.
  static const WorldAnimData* GetWorldAnimDataToIndex(int index);
  // Expression 0 on both rigs and the avatar's own eye on both.
  void RestoreFaceAndEffect();

 private:
  platform::Routine Expression(const WorldAnimData* row);
  // Remembers the front rig's eye before a row's eye item overwrites it (once per playback).
  void KeepEye();

  std::optional<int> keptEye_, keptEmoticon_;
};

}  // namespace brisora
