/*
 * Shows either a catalogue picture, set and sized at once, or a gallery picture, which goes
 * through the loader. For a gallery picture the sizing and the new path wait for onLoadImage, so
 * Init must have subscribed before one is requested. The overloads meet in index and imagePath,
 * which the save code reads back.
 */
#include "studio/objects/StudioBackground.h"

#include "studio/objects/StudioSpriteContainer.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

void StudioBackground::Init() {
  if (isInit_) return;
  isInit_ = true;
  if (LocalPathImage* loader = localPathImage.get())
    loader_.Add(loader->onLoadImage.Subscribe(this, [this] {
      // Runs only on a successful load, so a failed one leaves imagePath alone.
      SetNativeSizePathImage();
      if (LocalPathImage* l = localPathImage.get()) imagePath = l->Path();
    }));
}

platform::Vector2 StudioBackground::ScreenSize() const {
  platform::ui::Image* image = bgImage.get();
  platform::ui::RectTransform* parent = image ? image->rectTransform()->parentRect() : nullptr;
  return parent ? parent->size() : platform::Vector2{1080, 1920};
}

void StudioBackground::SetBackground(int backgroundIndex) {
  index = backgroundIndex;
  if (backgroundIndex == 0) {
    if (LocalPathImage* loader = localPathImage.get()) loader->LoadImage();
    return;
  }
  StudioSpriteContainer* container = StudioSpriteContainer::Instance();
  if (platform::ui::Image* image = bgImage.get())
    image->set_sprite(container ? container->GetSprite(StudioObjectType::BACKGROUND, backgroundIndex) : nullptr);
  imagePath.clear();
  if (NativeSizeImage* fitter = loadImageNativeSize.get()) {
    fitter->SetTargetSize(ScreenSize().y);
    fitter->SetNativeSize();
  }
}

// The target depends on the picture's shape: on a 1080 by 1920 screen, 1600 by 900 gets target
// 1080, while 900 by 1600 or a square gets 1920.
void StudioBackground::SetNativeSizePathImage() {
  NativeSizeImage* fitter = loadImageNativeSize.get();
  platform::ui::Image* image = bgImage.get();
  if (!fitter || !image || !image->sprite()) return;
  const platform::Rect r = image->sprite()->rect();
  const platform::Vector2 screen = ScreenSize();
  fitter->SetTargetSize(r.width > r.height ? screen.x : screen.y);
  fitter->SetNativeSize();
}

void StudioBackground::SetBackground(const BackgroundImageData& data) {
  index = data.index;
  imagePath = data.path;
  if (data.index != 0) return SetBackground(data.index);
  SetBackground(data.path);
}

void StudioBackground::SetBackground(const std::string& path) {
  index = 0;
  // Drops the old picture first, so it does not stay visible if the load fails.
  if (platform::ui::Image* image = bgImage.get()) image->set_sprite(nullptr);
  if (LocalPathImage* loader = localPathImage.get()) loader->LoadImage(path);
}

}  // namespace brisora
