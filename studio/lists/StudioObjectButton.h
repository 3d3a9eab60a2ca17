#pragma once
// One entry of the object list: a catalogue picture (background, frame, sticker or speech bubble),
// or the gallery entry (index 0 of backgrounds and stickers), or the empty bubble (speech bubble
// 0). A tap sets the background or places the object through the scene's spawner.

#include "app/widgets/NativeSizeImage.h"
#include "studio/objects/StudioBackground.h"
#include "studio/objects/StudioObjectSpawner.h"
#include "studio/records/StudioObjectType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace brisora {

class StudioObjectButton : public platform::Behaviour<StudioObjectButton> {
 public:
  StudioObjectButton() = default;
  StudioObjectButton(const StudioObjectButton&) = delete;

  static constexpr float kBackgroundScale = 2.5f;
  static constexpr float kImageSize = 150;  // the entry's picture on screen, longer side

  platform::Weak<platform::ui::Image> studioObjectImage;        // scene
  platform::Weak<NativeSizeImage> nativeSizeImage;              // scene
  platform::Weak<platform::GameObject> specialObjectIcon;       // scene
  platform::Weak<platform::GameObject> galaryIcon;              // scene
  platform::Weak<platform::GameObject> emptySpeechBubbleIcon;   // scene
  platform::Weak<platform::ui::Button> button;                  // scene
  // Where a tap goes (scene).
  platform::Weak<StudioBackground> studioBackground;
  platform::Weak<StudioObjectSpawner> stickerSpawner, speechBubbleSpawner, frameSpawner;
  int index = 0;
  StudioObjectType nowType = StudioObjectType::BACKGROUND;

  int Index() const { return index; }
  void SetIndex(StudioObjectType type, int entry);
  void OnClick();

  void Awake() override;

 private:
  void ShowIcon(platform::GameObject* icon);

  platform::Subscription tap_;
};

}  // namespace brisora
