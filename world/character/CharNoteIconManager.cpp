/*
 * Passes an avatar's note icon requests on to its panel; when there is no panel, both the start
 * and the show request do nothing.
 */
#include "world/character/CharNoteIconManager.h"

#include "world/character/Character.h"
#include "world/character/NoteIconPanel.h"

namespace brisora {

void CharNoteIconManager::InitCharNoteMgr(world::Character& c) {
  character = &c;
  if (NoteIconPanel* panel = noteIconPanel.get()) panel->InitNoteIcon();
}

void CharNoteIconManager::ActiveNoteIcon(NoteIconType type, bool show, float seconds) {
  if (NoteIconPanel* panel = noteIconPanel.get()) panel->ActiveNoteIcon(type, show, seconds);
}

}  // namespace brisora
