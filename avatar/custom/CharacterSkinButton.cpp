/*
 * Shows one skin colour and marks it while the front rig wears it. The container assigns the
 * colour index through SetButton and calls CheckButtonSelect again after rig changes; a tap sends
 * the index to both rigs.
 */
#include "avatar/custom/CharacterSkinButton.h"

#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterDirection.h"
#include "records/avatar/CharacterSkinData.h"
#include "avatar/custom/CustomCharacter.h"
#include "avatar/custom/CustomManager.h"
#include "platform/ui/Button.h"

namespace brisora {

namespace {

CharacterDirection* Avatar() {
  CustomManager* manager = CustomManager::Instance();
  return manager && manager->customCharacter ? manager->customCharacter->CharacterDirection() : nullptr;
}

}  // namespace

void CharacterSkinButton::Awake() {
  if (auto* button = GetComponent<platform::ui::Button>()) tap_ = button->onClick.Subscribe(this, [this] { ApplyPart(); });
}

void CharacterSkinButton::SetButton(int index) {
  if (colorImage) colorImage->set_color(CharacterSkinData::GetChracterSkinColor(index));
  colorIndex = index;
  // Needs the new colorIndex already stored, or a reused swatch would be compared by its old
  // colour.
  CheckButtonSelect();
}

void CharacterSkinButton::CheckButtonSelect() {
  CharacterDirection* avatar = Avatar();
  const auto* front = avatar ? avatar->FrontCharacter() : nullptr;
  // Without a front rig the mark is switched off.
  if (selectImage) selectImage->gameObject()->SetActive(front && front->Data().skinColorIndex == colorIndex);
}

// The mark is not touched here; it follows from the container's refresh when the front rig reports
// a change.
void CharacterSkinButton::ApplyPart() {
  CharacterDirection* avatar = Avatar();
  if (!avatar) return;
  if (auto* front = avatar->FrontCharacter()) front->SetSkinColor(colorIndex);
  if (auto* side = avatar->SideCharacter()) side->SetSkinColor(colorIndex);
}

}  // namespace brisora
