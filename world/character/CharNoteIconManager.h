#pragma once
// The note icons of one avatar: started by the avatar, all hidden at first.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/character/NoteIcon.h"

namespace brisora {
namespace world {
class Character;
}
class NoteIconPanel;

class CharNoteIconManager : public platform::Behaviour<CharNoteIconManager> {
 public:
  platform::Weak<world::Character> character;
  platform::Weak<NoteIconPanel> noteIconPanel;  // set in the prefab

  void InitCharNoteMgr(world::Character& c);
  void ActiveNoteIcon(NoteIconType type, bool show, float seconds);
};

}  // namespace brisora
