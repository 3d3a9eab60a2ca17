#pragma once
// An NPC's look: dresses both rigs (front and side) with its record, faces front, side-left or
// side-right (the side view is drawn facing left and mirrored for right) and sets triggers of the
// body's animation state machine ("S_Walk", "F_Idle"). A name the machine has no trigger for plays
// the animation-table row of that name through the row's index trigger (the avatar controller's
// form); a name neither knows is only remembered.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/character/WorldCharacterDirection.h"

namespace platform::anim {
class Animator;
}

namespace brisora {

class NPC;
class CharacterDirection;

class NPCAnimManager : public platform::Behaviour<NPCAnimManager> {
 public:
  static constexpr const char* kWalk = "S_Walk";
  static constexpr const char* kIdle = "F_Idle";

  platform::Weak<NPC> npc;
  platform::Weak<platform::anim::Animator> anim;
  platform::Weak<platform::GameObject> animTr;
  platform::Weak<CharacterDirection> characterDirection;
  WorldCharacterDirection direction = WorldCharacterDirection::F;

  void InitAnim(NPC& owner);
  void MoveDirection(WorldCharacterDirection d);
  void PlayAnim(const std::string& trigger);
  // The last trigger set ("" before any).
  const std::string& LastTrigger() const { return lastTrigger_; }

 private:
  // The text of a row index, kept for the last index so that walking allocates nothing.
  const std::string& IndexTrigger(int idx);

  std::string lastTrigger_;
  int indexTriggerOf_ = -1;
  std::string indexTrigger_;
};

}  // namespace brisora
