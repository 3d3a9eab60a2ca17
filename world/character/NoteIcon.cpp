#include "world/character/NoteIcon.h"

#include "platform/core/GameObject.h"
#include "world/character/NoteIconPanel.h"

namespace brisora {

void NoteIcon::InitNoteIcon() { ActiveNoteIcon(false, 0); }

bool NoteIcon::shown() const { return gameObject()->activeSelf(); }

void NoteIcon::ActiveNoteIcon(bool show, float seconds) {
  timer_.Stop();
  gameObject()->SetActive(show);
  if (!show || seconds <= 0) return;
  // The icon object is hidden by the timer, so the routine runs on its (active) panel.
  platform::GameObject* parent = gameObject()->parent();
  NoteIconPanel* panel = parent ? parent->GetComponentInParent<NoteIconPanel>() : nullptr;
  if (panel) timer_ = panel->StartCoroutine(HideAfter(seconds));
}

platform::Routine NoteIcon::HideAfter(float seconds) {
  co_await platform::WaitForSeconds(seconds);
  gameObject()->SetActive(false);
}

}  // namespace brisora
