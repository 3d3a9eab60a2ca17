/*
 * Keeps weak references to the icons found under the panel, including hidden ones, and forwards
 * each show or hide request to the living icons of the asked type.
 */
#include "world/character/NoteIconPanel.h"

#include "platform/core/GameObject.h"

namespace brisora {

void NoteIconPanel::InitNoteIcon() {
  noteIcons.clear();
  for (NoteIcon* icon : gameObject()->GetComponentsInChildren<NoteIcon>(true)) {
    noteIcons.emplace_back(icon);
    icon->InitNoteIcon();
  }
}

void NoteIconPanel::ActiveNoteIcon(NoteIconType type, bool show, float seconds) {
  for (const platform::Weak<NoteIcon>& entry : noteIcons)
    if (NoteIcon* icon = entry.get(); icon && icon->type == type) icon->ActiveNoteIcon(show, seconds);
}

}  // namespace brisora
