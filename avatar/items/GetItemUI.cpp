/*
 * Both Open overloads feed Show, which turns the layer on, sets the icon and restarts the close
 * delay. Close obeys isCanClose_, which Show lowers and CloseDelay raises again.
 */
#include "avatar/items/GetItemUI.h"

#include "app/sound/SoundManager.h"
#include "records/avatar/ItemData.h"
#include "avatar/items/ItemIconCache.h"
#include "platform/core/GameObject.h"

namespace brisora {

bool GetItemUI::isOpen() const {
  const platform::GameObject* layer = getItemCanvas.get();
  return layer && layer->activeSelf();
}

void GetItemUI::Open(const ItemData& itemData) {
  Show(ItemIconCache::GetPartsIcon(itemData.itemCode, itemData.ItemType()), 0.5f);
}

void GetItemUI::Open(std::shared_ptr<platform::render::Sprite> picture) { Show(std::move(picture), 1); }

void GetItemUI::Show(std::shared_ptr<platform::render::Sprite> picture, float scale) {
  if (platform::GameObject* layer = getItemCanvas.get()) layer->SetActive(true);
  if (platform::ui::Image* icon = itemIcon.get()) {
    icon->transform().set_localScale({scale, scale, scale});
    icon->set_sprite(std::move(picture));
  }
  isCanClose_ = false;
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlaySound(SoundName::Lobby_RandomBox_Open_Ruby, SoundType::EFFECT);
  // The routine of an earlier Open must end first. Otherwise, with a second Open 0.5 s after the
  // first, the old routine would allow closing only 0.3 s into the new picture.
  closeDelay_.Stop();
  closeDelay_ = StartCoroutine(CloseDelay());
}

platform::Routine GetItemUI::CloseDelay() {
  co_await platform::WaitForSeconds(kCloseDelay);
  isCanClose_ = true;
}

void GetItemUI::Close() {
  if (!isCanClose_) return;
  if (platform::GameObject* layer = getItemCanvas.get()) layer->SetActive(false);
}

// The copy constructor takes over the source's references, so a clone would drive the source's
// layer until they are mapped here.
void GetItemUI::RemapReferences(const platform::CloneMap& map) {
  itemIcon = map.Map(itemIcon.get());
  getItemCanvas = map.Map(getItemCanvas.get());
}

}  // namespace brisora
