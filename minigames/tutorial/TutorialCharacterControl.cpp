/*
 * Lays out the guide avatars for one dialog row, using the row's number of animation codes to
 * choose between one centred guide and a pair. Guides outside that number are switched off and
 * otherwise left as they are.
 */
#include "minigames/tutorial/TutorialCharacterControl.h"

#include "minigames/tutorial/TutorialCharacter.h"
#include "platform/core/GameObject.h"

namespace brisora {

void TutorialCharacterControl::ShowRow(const MiniGameDialogRow& row) {
  const size_t shown = row.animationCode.size() == 1 ? 1 : 2;
  isSolo = shown == 1;
  for (size_t i = 0; i < tutorialCharacters.size(); ++i) {
    TutorialCharacter* guide = tutorialCharacters[i].get();
    if (!guide) continue;
    platform::GameObject* go = guide->gameObject();
    // With no codes `shown` is 2, so the second test is what hides both guides; it also keeps
    // animationCode[i] below in range.
    go->SetActive(i < shown && i < row.animationCode.size());
    if (!go->activeSelf()) continue;
    platform::Transform& t = go->transform();
    t.set_localPosition(isSolo ? centerPosition : i == 0 ? leftPosition : rightPosition);
    const platform::Vector3 scale = t.localScale();
    // The size of x is taken first because the previous row may have mirrored this guide: from
    // -1.5, an unflipped row gives 1.5 and a flipped one -1.5 again.
    const float x = scale.x < 0 ? -scale.x : scale.x;
    const bool flip = i < row.isFlip.size() && row.isFlip[i];
    t.set_localScale({flip ? -x : x, scale.y, scale.z});
    // A row with too few presets leaves the guide in what it wears.
    if (i < row.preset.size()) guide->SetPreset(row.preset[i]);
    guide->PlayAnimation(row.animationCode[i]);
  }
}

}  // namespace brisora
