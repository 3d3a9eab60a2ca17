/*
 * Steps through the dialog rows and tells listeners of each row and of the end. StartTutorial
 * rewinds to before the first row, and each NextDialog moves on by one. Automatic ads are held
 * back from StartTutorial until this object is destroyed, not just until the last row.
 */
#include "minigames/tutorial/TutorialDialogManager.h"

#include "app/ads/AdManager.h"
#include "app/base/LanguageManager.h"
#include "minigames/tutorial/TutorialCharacterControl.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace brisora {

void TutorialDialogManager::StartTutorial() {
  index = -1;
  if (platform::GameObject* d = dim.get()) d->SetActive(true);
  if (AdManager* ads = AdManager::Instance()) ads->isStopAutoPlayAd = true;
}

void TutorialDialogManager::NextDialog() {
  // The casts keep the comparison signed, as index starts at -1. With 3 rows, calls one to three
  // show rows 0 to 2, the fourth raises the end event with index 3, and later calls stop here.
  // With no rows the first call ends the dialog.
  if (index >= static_cast<int>(rows.size())) return;
  index += 1;
  if (index == static_cast<int>(rows.size())) {
    OnEndTutorialEvent.Invoke();
    return;
  }
  const MiniGameDialogRow& row = rows[static_cast<size_t>(index)];
  if (platform::ui::Label* text = dialogSpeechBubbleText.get())
    text->set_text(LanguageManager::TranslateLanguage(row.script));
  if (TutorialCharacterControl* guides = tutorialCharacterControl.get()) guides->ShowRow(row);
  // Raised last, so listeners find the row's text and guides already set.
  OnAddIndexEvent.Invoke(row.script);
}

void TutorialDialogManager::SetDimClear(bool clear) {
  platform::GameObject* d = dim.get();
  platform::ui::Image* image = d ? d->GetComponent<platform::ui::Image>() : nullptr;
  if (!image) return;
  // The colour is kept on the first call only; later the image may already be clear, and keeping
  // that would lose the darkening.
  if (!dimKept_) dimColor_ = image->color(), dimKept_ = true;
  image->set_color(clear ? platform::Color::Clear() : dimColor_);
}

void TutorialDialogManager::OnDestroy() {
  if (AdManager* ads = AdManager::Instance()) ads->isStopAutoPlayAd = false;
}

}  // namespace brisora
