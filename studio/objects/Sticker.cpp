/*
 * Shows a catalogue sticker or a device picture, depending on the index. A nonzero index takes its
 * sprites from the container and loops them when there are several; index 0 goes through
 * LocalPathImage, whose events either size the result or disable the sticker. For index 0,
 * SetIndex opens the picker while SetData loads the stored path.
 */
#include "studio/objects/Sticker.h"

#include "studio/objects/StudioSpriteContainer.h"
#include "studio/records/StickerData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

void Sticker::Listen() {
  if (listening_) return;
  listening_ = true;
  if (brisora::LocalPathImage* loader = localPathImage.get()) {
    loader_.Add(loader->onLoadImage.Subscribe(this, [this] { SetLoadImageNativeSize(); }));
    loader_.Add(loader->onFailLoad.Subscribe(this, [this] { SetDisable(); }));
  }
}

void Sticker::SetIndex(int index) {
  Listen();
  index_ = index;
  // The loop must stop before `sprites` changes: Animate keeps the count it started with and would
  // index past the end of a shorter list.
  animation_.Stop();
  frame_ = 0;
  if (index == 0) {
    sprites.clear();
    if (brisora::LocalPathImage* loader = localPathImage.get()) loader->LoadImage();
    return;
  }
  ShowCatalogue();
}

void Sticker::ShowCatalogue() {
  StudioSpriteContainer* container = StudioSpriteContainer::Instance();
  sprites = container ? container->GetStickerSprites(index_) : decltype(sprites){};
  platform::ui::Image* image = stickerImage.get();
  if (sprites.empty() || !image) {
    // An index the catalogue does not know (a composition from another catalogue) shows nothing.
    SetDisable();
    return;
  }
  image->set_sprite(sprites[0]);
  // Resetting to native size first means the catalogue scale is applied once, not on top of an
  // earlier one.
  image->SetNativeSize();
  platform::ui::RectTransform* rt = image->rectTransform();
  rt->set_sizeDelta(rt->sizeDelta() * kCatalogueScale);
  FitRaycastRect();
  if (sprites.size() > 1 && gameObject()->activeInHierarchy()) animation_ = StartCoroutine(Animate());
}

platform::Routine Sticker::Animate() {
  const int count = static_cast<int>(sprites.size());
  // With three sprites k runs 0, 1, 2, 0 and so on until the routine is stopped.
  for (int k = 0;; k = (k + 1) % count) {
    frame_ = k;
    if (platform::ui::Image* image = stickerImage.get()) image->set_sprite(sprites[static_cast<size_t>(k)]);
    co_await platform::WaitForSeconds(kFrameSeconds);
  }
}

void Sticker::SetLoadImageNativeSize() {
  if (NativeSizeImage* fitter = nativeSizeImage.get()) fitter->SetNativeSize();
  FitRaycastRect();
}

void Sticker::FitRaycastRect() {
  platform::ui::RectTransform* touch = raycastedRectTransform.get();
  platform::ui::Image* image = stickerImage.get();
  if (touch && image && touch != image->rectTransform()) touch->set_sizeDelta(image->rectTransform()->sizeDelta());
}

void Sticker::SetData(const StudioObjectData& data) {
  StudioObject::SetData(data);
  const auto* sticker = dynamic_cast<const StickerData*>(&data);
  if (!sticker) return;
  if (sticker->index != 0) return SetIndex(sticker->index);
  // Loading from a path raises its events during the call, so the subscriptions must exist
  // beforehand. The catalogue branch above gets them through SetIndex.
  Listen();
  index_ = 0;
  animation_.Stop();
  sprites.clear();
  if (brisora::LocalPathImage* loader = localPathImage.get()) loader->LoadImage(sticker->path);
}

}  // namespace brisora
