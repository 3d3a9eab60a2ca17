#pragma once
// The customisation scene's top bar: leave without saving, reset and save.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class CustomTopUI : public platform::Behaviour<CustomTopUI> {
 public:
  platform::Weak<platform::GameObject> noneSaveButton, trashButton, saveButton;

  platform::GameObject* NoneSaveButton() const { return noneSaveButton.get(); }
  platform::GameObject* TrashButton() const { return trashButton.get(); }
  platform::GameObject* SaveButton() const { return saveButton.get(); }

  // Hides the leave button during the tutorial's first customisation.
  void Start() override;
};

}  // namespace brisora
