/*
 * Keeps the marks on the swatch row in step with the hair colour of the front rig. Init gives the
 * pooled swatches their palette indexes and subscribes to the rig's change event, while
 * CheckActive records which part is being edited. For a hair part both lead to CheckHairSelect,
 * which reads the colour from the rig again, so no copy of it is kept here.
 */
#include "avatar/custom/HairColorButtonContainer.h"

#include "avatar/custom/HairColorButton.h"
#include "avatar/custom/HairRigs.h"
#include "avatar/rig/Character.h"
#include "platform/core/GameObject.h"
#include "records/avatar/CharacterHairColorData.h"

namespace brisora {

void HairColorButtonContainer::Init() {
  if (isInit) return;
  for (size_t i = 0; i < hairColorButtonPool.size(); ++i) {
    HairColorButton* swatch = hairColorButtonPool[i].get();
    if (!swatch) continue;
    // Pool entries beyond the palette are switched off: with 12 swatches and 10 colours, entries
    // 10 and 11 go inactive and CheckHairSelect passes over them.
    const bool used = static_cast<int>(i) < CharacterHairColorData::Length();
    swatch->gameObject()->SetActive(used);
    if (used) swatch->Init(static_cast<int>(i));
  }
  if (IsHair(nowType)) CheckHairSelect(nowType);
  if (CharacterCody::Character* front = HairRigs::Front())
    rigChanged_ = front->OnCodyValueChagned.Subscribe(this, [this] { RestoreSelectButton(); });
  isInit = true;
}

void HairColorButtonContainer::CheckActive(CharacterPartType type) {
  nowType = type;
  for (auto& swatch : hairColorButtonPool)
    if (swatch) swatch->nowType = type;
  if (platform::GameObject* go = row.get()) go->SetActive(IsHair(type));
  if (IsHair(type)) CheckHairSelect(type);
}

void HairColorButtonContainer::CheckHairSelect(CharacterPartType type) {
  CharacterCody::Character* front = HairRigs::Front();
  if (!front) return;
  const CharacterColor& hair =
      type == CharacterPartType::HAIR_FRONT ? front->Data().frontHairSkinColor : front->Data().backHairSkinColor;
  bool matched = false;
  for (auto& swatch : hairColorButtonPool) {
    if (!swatch || !swatch->gameObject()->activeSelf()) continue;
    const platform::Color c = swatch->color;
    // The comparison is exact on all four channels, so even a slight difference in one of them
    // matches no swatch and shows the mixed-colour mark.
    const bool same = c.r == hair.r && c.g == hair.g && c.b == hair.b && c.a == hair.a;
    if (platform::GameObject* mark = swatch->SelectImage()) mark->SetActive(same);
    matched = matched || same;
  }
  if (platform::GameObject* mixed = paletteChoiceObject.get()) mixed->SetActive(!matched);
}

void HairColorButtonContainer::RestoreSelectButton() {
  if (IsHair(nowType)) CheckHairSelect(nowType);
}

}  // namespace brisora
