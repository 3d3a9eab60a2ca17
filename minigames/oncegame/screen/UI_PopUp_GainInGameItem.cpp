/*
 * Shows which item was gained, using one colour and one name key per item value. Build makes the
 * window and its parts once; each OpenPopUp then restarts the flash, fills in the item and hands
 * over to the base dialog. The isClicked flag ties the two ends together: opening clears it and
 * the first close sets it, so repeated close presses reach the base class once.
 */
#include "minigames/oncegame/screen/UI_PopUp_GainInGameItem.h"

#include <array>

#include "app/base/LanguageManager.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

namespace {

// Indexed by the item's value, as are the name keys below, so both tables must keep the order of
// ItemType.
constexpr std::array<platform::Color, 5> kItemColors = {
    platform::Color::FromBytes(236, 84, 96), platform::Color::FromBytes(160, 95, 220),
    platform::Color::FromBytes(72, 140, 245), platform::Color::FromBytes(250, 200, 50),
    platform::Color::FromBytes(90, 190, 100)};
constexpr std::array<const char*, 5> kItemKeys = {"minigame_item_destroy1", "minigame_item_change_color",
                                                  "minigame_item_shuffle", "minigame_item_destroy_color",
                                                  "minigame_item_refill"};

// Guards both tables; a value outside 0 to 4 gets white and an empty key instead of a read past
// the end.
bool IsItem(ItemType item) { return static_cast<int>(item) >= 0 && static_cast<int>(item) < 5; }

}  // namespace

platform::Color UI_PopUp_GainInGameItem::ItemColor(ItemType item) {
  return IsItem(item) ? kItemColors[static_cast<size_t>(item)] : platform::Color::White();
}

const char* UI_PopUp_GainInGameItem::ItemNameKey(ItemType item) {
  return IsItem(item) ? kItemKeys[static_cast<size_t>(item)] : "";
}

UI_PopUp_GainInGameItem* UI_PopUp_GainInGameItem::Build(platform::GameObject* canvas) {
  using K = UiKit;
  platform::GameObject* window = nullptr;
  auto* self = TowerPopUpKit::Make<UI_PopUp_GainInGameItem>(canvas, kId, {760, 640}, "minigame_item_gain_title", &window);
  self->itemThumbnail = K::Picture("itemThumbnail", window, {{200, 200}, {0, 40}}, platform::Color::White());
  self->itemName = K::Text("gainedItemName", window, {{600, 80}, {0, -120}}, {.size = 44}, "");
  self->itemNameText = K::Text("itemNameText", window, {{300, 80}, {0, -200}}, {.size = 52}, "");
  self->fadeImage = K::Picture("fadeImage", window, K::Box::Fill(), platform::Color::White());
  // The flash covers the whole window, so it must not take the presses meant for what lies under
  // it.
  self->fadeImage.get()->set_raycastTarget(false);
  self->fadeImage.get()->gameObject()->SetActive(false);
  return self;
}

void UI_PopUp_GainInGameItem::OpenPopUp(const SendData& sendData) {
  // The pointer form of any_cast gives null for an empty or differently typed value instead of
  // throwing, and the dialog then stays as it was.
  const ItemType* item = std::any_cast<ItemType>(&sendData);
  if (!item) {
    platform::Log::Error("GainInGameItem opened without an item");
    return;
  }
  isClicked = false;
  shown_ = *item;
  if (platform::ui::Image* flash = fadeImage.get()) {
    flash->gameObject()->SetActive(true);
    // Full white again, because the previous fade left the image transparent; the old tween is
    // ended too, or on a quick reopening two fades would work on the same image.
    flash->set_color(platform::Color::White());
    platform::anim::KillTweens(flash);
    platform::anim::TweenFade(*flash, 0, kFlashSeconds);
  }
  if (platform::ui::Image* thumbnail = itemThumbnail.get()) thumbnail->set_color(ItemColor(*item));
  if (platform::ui::Label* name = itemName.get()) name->set_text(LanguageManager::TranslateLanguage(ItemNameKey(*item)));
  if (platform::ui::Label* text = itemNameText.get()) text->set_text(" +1");
  UI_PopUp::OpenPopUp(sendData);
}

void UI_PopUp_GainInGameItem::ClosePopUp() {
  if (isClicked) return;
  isClicked = true;
  UI_PopUp::ClosePopUp();
}

}  // namespace brisora
