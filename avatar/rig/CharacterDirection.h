#pragma once
// A displayed avatar: a front-view and a side-view rig of the same outfit; one of them is shown.

#include "avatar/rig/Character.h"
#include "records/avatar/CharacterDirectionType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"

namespace brisora {

class CharacterDirection : public platform::Behaviour<CharacterDirection> {
 public:
  platform::Weak<CharacterCody::Character> frontCharacter, sideCharacter;  // set with the avatar object
  CharacterDirectionType nowDirection = CharacterDirectionType::F;
  platform::Event<CharacterDirectionType> OnChangeCharacterDirectionEvent;
  bool isInit = false;

  CharacterCody::Character* FrontCharacter();
  CharacterCody::Character* SideCharacter();
  CharacterCody::Character* TargetCharacter();
  CharacterDirectionType NowDirection() const { return nowDirection; }

  // Prepares the sorters of both rigs, once.
  void Init();
  void SetDirection(CharacterDirectionType type);
  void SetFront() { SetDirection(CharacterDirectionType::F); }
  void SetSide() { SetDirection(CharacterDirectionType::S); }
  void Toggle();

  void Start() override { Init(); }

  // A complete avatar object under `parent`: both rigs with their skeletons, parts, renderers and
  // sorters, the front view shown, and the animator that moves both rigs (CharacterAnimation).
  static CharacterDirection* Build(platform::GameObject* parent, const char* name = "CharacterDirection");
};

}  // namespace brisora
