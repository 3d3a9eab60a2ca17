#pragma once
// A sticker: a catalogue picture (index from 1, animated when its catalogue has frames) shown at
// 1.4 times its native size, or a gallery picture (index 0) fitted by `nativeSizeImage`. The
// object's own rect is its image, so touches follow the picture.

#include <memory>
#include <vector>

#include "app/widgets/NativeSizeImage.h"
#include "studio/objects/LocalPathImage.h"
#include "studio/objects/StudioObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Subscription.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace brisora {

class Sticker : public platform::Behaviour<Sticker, StudioObject> {
 public:
  Sticker() = default;
  Sticker(const Sticker&) = delete;
  static constexpr float kCatalogueScale = 1.4f;
  static constexpr float kFrameSeconds = 0.5f;

  platform::Weak<platform::ui::Image> stickerImage;     // scene
  platform::Weak<NativeSizeImage> nativeSizeImage;      // scene
  platform::Weak<LocalPathImage> localPathImage;        // scene
  std::vector<std::shared_ptr<platform::render::Sprite>> sprites;

  int Index() const { return index_; }
  brisora::LocalPathImage* GetLocalPathImage() const { return localPathImage.get(); }
  // The frame shown now (0 for a still sticker).
  int ShownFrame() const { return frame_; }

  void SetIndex(int index);
  void SetData(const StudioObjectData& data) override;

 private:
  void Listen();
  void ShowCatalogue();
  void SetLoadImageNativeSize();
  void FitRaycastRect();
  platform::Routine Animate();

  int index_ = 0;
  int frame_ = 0;
  bool listening_ = false;
  platform::RoutineHandle animation_;
  platform::SubscriptionSet loader_;
};

}  // namespace brisora
