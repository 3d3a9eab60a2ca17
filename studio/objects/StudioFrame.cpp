/*
 * Builds a framed photo in two stages: a request stores the frame index and starts the photo load,
 * then the loader's event sizes photo and frame together. isOverridingData carries the origin of
 * the request across that wait, and decides whether the frame selects itself. A failed load
 * returns the frame to its pool.
 */
#include "studio/objects/StudioFrame.h"

#include "studio/objects/StudioSpriteContainer.h"
#include "studio/records/FrameData.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

void StudioFrame::Init() {
  if (isInit) return;
  isInit = true;
  if (LocalPathImage* loader = localPathImage.get()) {
    loader_.Add(loader->onLoadImage.Subscribe(this, [this] { SetFrameImage(); }));
    loader_.Add(loader->onFailLoad.Subscribe(this, [this] { SetDisable(); }));
  }
}

void StudioFrame::SetIndex(int index) {
  index_ = index;
  // A frame placed from the list is selected when its photo comes, even after a failed restore.
  isOverridingData = false;
  if (LocalPathImage* loader = localPathImage.get()) loader->LoadImage();
}

// The path is taken from the loader here so that a save records the photo shown. Clearing the flag
// afterwards limits the suppressed selection to one restore.
void StudioFrame::SetFrameImage() {
  if (LocalPathImage* loader = localPathImage.get()) path = loader->Path();
  StudioSpriteContainer* container = StudioSpriteContainer::Instance();
  SetFrameScale(container ? container->GetSprite(StudioObjectType::FRAME, index_) : nullptr);
  if (!isOverridingData) OnSelect();
  isOverridingData = false;
}

void StudioFrame::SetFrameScale(const std::shared_ptr<platform::render::Sprite>& sprite) {
  platform::ui::Image* frame = frameImage.get();
  if (!frame) return;
  frame->set_sprite(sprite);
  frame->set_type(platform::ui::ImageType::Simple);
  NativeSizeImage* fitter = nativeSizeImage.get();
  platform::ui::Image* photo = fitter ? fitter->targetImage.get() : nullptr;
  if (fitter) {
    // The photo must be fitted before the frame, because its resulting size is read below as ps.
    fitter->SetTargetSize(kPhotoSize);
    fitter->SetNativeSize();
  }
  // Resetting to native size keeps a second photo from stretching an already stretched frame.
  frame->SetNativeSize();
  platform::ui::RectTransform* frameRect = frame->rectTransform();
  frameRect->set_pivot({0.5f, 0.5f});
  if (!sprite || !photo) return;
  const auto& b = sprite->border();
  const float w = sprite->rect().width, h = sprite->rect().height;
  const platform::Vector2 native = frameRect->sizeDelta();
  const platform::Vector2 ps = photo->rectTransform()->sizeDelta();
  const float innerW = w - b.left - b.right, innerH = h - b.bottom - b.top;
  // For a 300 wide frame with side borders of 50, the window is 200; a 400 wide photo gives 300 *
  // 400 / 200 = 600, whose window is 400. Borders that leave no window keep the native size.
  const platform::Vector2 size{innerW > 0 ? native.x * ps.x / innerW : native.x,
                               innerH > 0 ? native.y * ps.y / innerH : native.y};
  frameRect->set_sizeDelta(size);
  if (platform::ui::RectTransform* touch = raycastedRectTransform.get())
    if (touch != frameRect) touch->set_sizeDelta(size);
  frame->transform().set_localPosition({0, 0, 0});
  // Centres the photo on the sprite's pivot height: pivot 330 of 600 in a 900 high frame gives 495
  // - 450 = 45 up.
  photo->transform().set_localPosition({0, size.y * (sprite->pivot().y / h) - 0.5f * size.y, 0});
}

void StudioFrame::SetData(const StudioObjectData& data) {
  StudioObject::SetData(data);
  const auto* record = dynamic_cast<const FrameData*>(&data);
  if (!record) return;
  Init();
  // Flag and index are set before the load starts, since SetFrameImage reads both when it ends.
  isOverridingData = true;
  index_ = record->index;
  if (LocalPathImage* loader = localPathImage.get()) loader->LoadImage(record->path);
}

}  // namespace brisora
