/*
 * Switches the edit tabs and their covers as opposites: when the tabs accept taps the covers are
 * hidden, and the other way round. A tap on a cover goes through InActiveNotice to the notice bar
 * and the list container, which must have been handed over by Init for the list to change.
 */
#include "studio/lists/CharacterEditButtonList.h"

#include "app/base/LanguageManager.h"
#include "studio/lists/StudioListUIContainer.h"
#include "platform/core/GameObject.h"

namespace brisora {

void CharacterEditButtonList::Awake() {
  for (auto* cover : {poseMovementButton.get(), expresstionMovementButton.get(), emoticonMovementButton.get()})
    if (cover) covers_.Add(cover->onClick.Subscribe(this, [this] { InActiveNotice(); }));
}

// Missing scene parts are skipped one by one, while isActive is stored in any case, because the
// container reads it when the selection changes.
void CharacterEditButtonList::SetActive(bool active) {
  isActive = active;
  if (platform::ui::Image* bg = characterEditButtonBgImage.get()) bg->set_sprite(active ? activeSprite : disableSprite);
  for (auto* tab : {poseButton.get(), expresstionButton.get(), emoticonButton.get()})
    if (tab) tab->set_interactable(active);
  for (auto* cover : {poseMovementButton.get(), expresstionMovementButton.get(), emoticonMovementButton.get()})
    if (cover) cover->gameObject()->SetActive(!active);
}

void CharacterEditButtonList::InActiveNotice() {
  if (NoticeBar* bar = noticeBar.get()) bar->Notice(LanguageManager::TranslateLanguage("studio_note_select_character"));
  if (StudioListUIContainer* container = studioListUIContainer.get()) container->ChangeUI(StudioListType::CHARACTER_LIST);
}

}  // namespace brisora
