/*
 * Drives one tab: a tap goes to the canvas, which then calls ActiveCategory back on every tab it
 * holds, this one included. InitCategoryBtn must run first, since it supplies the canvas and the
 * tap handler.
 */
#include "world/friends/FriendCategoryBtn.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "app/widgets/UiSkin.h"
#include "online/stores/FriendManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "world/friends/FriendCanvas.h"
#include "world/rooms/RoomSounds.h"

namespace brisora {

void FriendCategoryBtn::InitCategoryBtn(FriendCanvas* canvas) {
  canvas_ = canvas;
  if (platform::ui::Button* b = button.get()) {
    // Keeps a repeated init from stacking a second handler, which would switch the tab twice per
    // tap.
    b->onClick.Clear();
    b->onClick.Add(this, [this] { OnClicked(); });
  }
}

void FriendCategoryBtn::OnClicked() {
  RoomSounds::Click();
  if (FriendCanvas* c = canvas_.get()) c->ChangeCategory(category);
}

void FriendCategoryBtn::ActiveCategory(FriendCategory chosen) {
  const bool on = chosen == category;
  if (platform::ui::Image* bg = bgImg.get()) {
    UiSkin::DressTab(bg, on);
    // Set after the skin, so the tab's own colour has the last word.
    bg->set_color(colors[on ? 0 : 1]);
  }
  platform::ui::Label* label = categoryText.get();
  if (!label) return;
  if (category == FriendCategory::REQUEST) {
    label->set_text(LanguageManager::TranslateLanguage("word_friend_invite"));
  } else if (category == FriendCategory::LIST) {
    const FriendManager* friends = FriendManager::Instance();
    // Without a store the label counts no friends; with 7 it ends in (7/20).
    const size_t count = friends ? friends->friendList.size() : 0;
    label->set_text(LanguageManager::TranslateLanguage("word_friend") + "(" + std::to_string(count) + "/" +
                    std::to_string(FriendManager::MAX_FRIEND) + ")");
  }
}

}  // namespace brisora
