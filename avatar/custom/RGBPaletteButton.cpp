/*
 * Opens the colour popup and hands it the code and colour of one hair, read from the front rig and
 * chosen by the part the swatch row last recorded.
 */
#include "avatar/custom/RGBPaletteButton.h"

#include "avatar/custom/CustomHairColorPopup.h"
#include "avatar/custom/HairColorButtonContainer.h"
#include "avatar/custom/HairRigs.h"
#include "avatar/rig/Character.h"
#include "platform/core/GameObject.h"

namespace brisora {

void RGBPaletteButton::OnClick() {
  CustomHairColorPopup* popup = customHairColorPopup.get();
  CharacterCody::Character* front = HairRigs::Front();
  if (!popup || !front) return;
  popup->gameObject()->SetActive(true);
  const CharacterData& record = front->Data();
  const HairColorButtonContainer* row = hairColorButtonContainer.get();
  // A missing row, or a recorded part other than HAIR_FRONT, selects the back hair.
  if (row && row->NowType() == CharacterPartType::HAIR_FRONT)
    popup->SetTargetHair(record.frontHair, record.frontHairSkinColor.ToColor());
  else
    popup->SetTargetHair(record.backHair, record.backHairSkinColor.ToColor());
}

}  // namespace brisora
