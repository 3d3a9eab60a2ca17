#pragma once
// A marker over an avatar (the pointer over a tapped avatar): shown, optionally hidden again by its
// own timer, which a new timed show restarts.

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace brisora {

enum class NoteIconType { NONE = 0, POINTER = 1 };

class NoteIcon : public platform::Behaviour<NoteIcon> {
 public:
  NoteIconType type = NoteIconType::NONE;  // set in the prefab

  void InitNoteIcon();
  // Shows or hides the icon; shown with seconds > 0, it hides itself after that long.
  void ActiveNoteIcon(bool show, float seconds);
  bool shown() const;

 private:
  platform::Routine HideAfter(float seconds);
  platform::RoutineHandle timer_;
};

}  // namespace brisora
