#pragma once
// The note icons over one avatar, found among the panel's children; shows and hides them by type.
// The routines of the icons' timers run on this (always active) panel.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "world/character/NoteIcon.h"

namespace brisora {

class NoteIconPanel : public platform::Behaviour<NoteIconPanel> {
 public:
  std::vector<platform::Weak<NoteIcon>> noteIcons;

  // Collects the icons among the children and hides them all.
  void InitNoteIcon();
  void ActiveNoteIcon(NoteIconType type, bool show, float seconds);
};

}  // namespace brisora
