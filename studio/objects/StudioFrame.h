#pragma once
// A frame around a gallery photo: the photo is fitted to 400 units on its longer side and the
// frame picture is stretched so that its inner window (the picture less its nine-slice borders)
// matches the photo. A frame placed from the list is selected when its photo arrives; one
// restored from a record is not.

#include <string>

#include "app/widgets/NativeSizeImage.h"
#include "studio/objects/LocalPathImage.h"
#include "studio/objects/StudioObject.h"
#include "platform/core/Subscription.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace brisora {

class StudioFrame : public platform::Behaviour<StudioFrame, StudioObject> {
 public:
  StudioFrame() = default;
  StudioFrame(const StudioFrame&) = delete;
  static constexpr float kPhotoSize = 400;

  platform::Weak<platform::ui::Image> frameImage;     // scene
  platform::Weak<LocalPathImage> localPathImage;      // scene
  platform::Weak<NativeSizeImage> nativeSizeImage;    // scene: fits the photo
  std::string path;
  bool isOverridingData = false;
  bool isInit = false;

  int Index() const { return index_; }
  const std::string& Path() const { return path; }

  void Init();
  // Asks the gallery for a photo (the frame is selected when it comes).
  void SetIndex(int index);
  void SetFrameImage();
  void SetFrameScale(const std::shared_ptr<platform::render::Sprite>& sprite);
  void SetData(const StudioObjectData& data) override;

 private:
  int index_ = 0;
  platform::SubscriptionSet loader_;
};

}  // namespace brisora
