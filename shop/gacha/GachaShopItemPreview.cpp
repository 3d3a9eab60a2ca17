/*
 * Dresses a copy of the player's current outfit in one item and has it pictured. ShowPreview
 * prepares the outfit and starts Render, which waits until the camera is free and then requests a
 * texture. A request number links the two, so only the picture of the latest try-on reaches the
 * image.
 */
#include "shop/gacha/GachaShopItemPreview.h"

#include <memory>
#include <utility>

#include "avatar/capture/CharacterCaptureCamera.h"
#include "avatar/items/CharacterSlots.h"
#include "avatar/pose/CharacterPose.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

void GachaShopItemPreview::ShowPreview(const ItemData& itemData) {
  const User* user = User::Instance();
  if (!user || !user->characterSlots) return;
  CharacterData outfit = user->characterSlots->CurrentCharacterData();
  outfit.SetItemCode(itemData.itemCode, itemData.ItemType(), false);
  previewData = std::move(outfit);
  gameObject()->SetActive(true);
  // Ends a Render still waiting for the camera. A capture already requested may still deliver, and
  // its outdated number makes the callback drop it.
  rendering_.Stop();
  rendering_ = StartCoroutine(Render(++request_));
  OnPreviewChanged.Invoke();
}

platform::Routine GachaShopItemPreview::Render(int request) {
  co_await platform::WaitWhile([this] {
    CharacterCaptureCamera* cam = captureCamera.get();
    return cam && cam->IsRunning();
  });
  // Fetched again because the wait also ends when the camera has gone.
  CharacterCaptureCamera* cam = captureCamera.get();
  if (!cam || !previewData) co_return;
  auto pose = CharacterPose::GetPoseData(CharacterPose::kDefaultPose);
  // The picture may arrive after this object is destroyed, so the callback holds a weak reference,
  // not `this`.
  platform::Weak<GachaShopItemPreview> self(this);
  cam->LoadCapture(*previewData, pose.ok() ? pose.value() : CharacterPoseData{},
                   [self, request](std::shared_ptr<platform::render::Texture> texture) {
                     GachaShopItemPreview* me = self.get();
                     platform::ui::RawImage* image = me ? me->previewImage.get() : nullptr;
                     if (!image || me->request_ != request) return;
                     image->set_texture(std::move(texture));
                   },
                   kWidth, kHeight);
}

void GachaShopItemPreview::RemapReferences(const platform::CloneMap& map) {
  previewImage = map.Map(previewImage.get());
  captureCamera = map.Map(captureCamera.get());
}

}  // namespace brisora
