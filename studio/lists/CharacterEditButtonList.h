#pragma once
// The three avatar-edit tabs (poses, expressions, emoticons), usable only while an avatar image is
// selected; while they are not, a cover over each explains why and leads to the avatar list.

#include <memory>

#include "studio/lists/NoticeBar.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace brisora {

class StudioListUIContainer;

class CharacterEditButtonList : public platform::Behaviour<CharacterEditButtonList> {
 public:
  CharacterEditButtonList() = default;
  CharacterEditButtonList(const CharacterEditButtonList&) = delete;

  platform::Weak<StudioListUIContainer> studioListUIContainer;
  platform::Weak<platform::ui::Image> characterEditButtonBgImage;                  // scene
  std::shared_ptr<platform::render::Sprite> activeSprite, disableSprite;          // scene
  platform::Weak<platform::ui::Button> poseButton, expresstionButton, emoticonButton;  // scene
  platform::Weak<platform::ui::Button> poseMovementButton, expresstionMovementButton,
      emoticonMovementButton;  // scene
  platform::Weak<NoticeBar> noticeBar;  // scene
  bool isActive = false;

  bool IsActive() const { return isActive; }
  void Init(StudioListUIContainer* container) { studioListUIContainer = container; }
  void SetActive(bool active);
  void InActiveNotice();

  void Awake() override;

 private:
  platform::SubscriptionSet covers_;
};

}  // namespace brisora
