/*
 * Makes one palette swatch and dyes the hair with it when clicked. Build's number only names the
 * object, so Init must set the palette index before a click can apply that colour.
 */
#include "avatar/custom/HairColorButton.h"

#include <string>

#include "app/widgets/UiKit.h"
#include "avatar/custom/HairRigs.h"
#include "avatar/rig/Character.h"
#include "platform/core/GameObject.h"
#include "records/avatar/CharacterHairColorData.h"
#include "records/lobby/QuestEvents.h"

namespace brisora {

void HairColorButton::Init(int paletteIndex) {
  index = paletteIndex;
  color = CharacterHairColorData::GetChracterHairColor(index);
  if (auto* image = buttonImage.get()) image->set_color(color);
}

void HairColorButton::ApplyColor() {
  for (CharacterCody::Character* rig : HairRigs::Both()) {
    if (!rig) continue;
    // Any type other than HAIR_FRONT dyes the back hair, so nowType must be right before the
    // click.
    if (nowType == CharacterPartType::HAIR_FRONT) rig->SetFrontHairColorIndex(index);
    else rig->SetBackHairColorIndex(index);
  }
  // Counts once per click, not once per rig.
  QuestEvents::CallQuestEvent(QuestGoalType::DYE_HAIR, 1);
}

HairColorButton* HairColorButton::Build(platform::GameObject* parent, int i, float x) {
  using K = UiKit;
  platform::ui::Button* button = K::Button("hairColorButton" + std::to_string(i), parent, {{50, 50}, {x, 0}}, UiPalette::kWindow);
  auto* swatch = button->gameObject()->AddComponent<HairColorButton>();
  swatch->selectImage = K::Picture("selectImage", button->gameObject(), {{44, 8}, {0, -33}}, UiPalette::kSelectMark)->gameObject();
  // The button's own background is the swatch, so Init tints the whole button.
  swatch->buttonImage = button->gameObject()->GetComponent<platform::ui::Image>();
  button->onClick.Add(swatch, [swatch] { swatch->ApplyColor(); });
  return swatch;
}

}  // namespace brisora
