#pragma once
// The picture's background: a catalogue picture (index from 1) whose longer side spans the
// screen's height, or a gallery picture (index 0) fitted to the screen's width when wider than
// tall, else to its height. A gallery picture that fails to load leaves no picture, index 0 and
// the old path.

#include <string>

#include "app/widgets/NativeSizeImage.h"
#include "studio/objects/LocalPathImage.h"
#include "studio/records/BackgroundImageData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Image.h"

namespace brisora {

class StudioBackground : public platform::Behaviour<StudioBackground> {
 public:
  StudioBackground() = default;
  StudioBackground(const StudioBackground&) = delete;
  platform::Weak<platform::ui::Image> bgImage;                 // scene
  platform::Weak<NativeSizeImage> loadImageNativeSize;         // scene
  platform::Weak<LocalPathImage> localPathImage;               // scene
  int index = 1;
  std::string imagePath;

  int Index() const { return index; }
  const std::string& ImagePath() const { return imagePath; }

  void Init();
  void SetBackground(int backgroundIndex);
  void SetBackground(const BackgroundImageData& data);
  void SetBackground(const std::string& path);

 private:
  void SetNativeSizePathImage();
  platform::Vector2 ScreenSize() const;

  bool isInit_ = false;
  platform::SubscriptionSet loader_;
};

}  // namespace brisora
