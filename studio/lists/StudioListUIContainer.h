#pragma once
// Shows one studio list at a time, chosen by the tabs, with a marker sliding under the chosen tab
// in 0.2 s. Choosing the open avatar-edit list again only scrolls it to the top. The avatar-edit
// tabs are enabled exactly while an avatar image is selected: selecting one opens the pose list;
// selecting another kind or releasing the selection leaves an avatar-edit list for the avatar list.

#include "studio/editing/StudioObjectScaler.h"
#include "studio/lists/CharacterEditButtonList.h"
#include "studio/lists/CharacterImageButtonList.h"
#include "studio/lists/EmoticonButtonList.h"
#include "studio/lists/ExpressionButtonList.h"
#include "studio/lists/PoseButtonList.h"
#include "studio/lists/StudioListType.h"
#include "studio/lists/StudioObjectButtonList.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"

namespace brisora {

class StudioListUIContainer : public platform::Behaviour<StudioListUIContainer> {
 public:
  StudioListUIContainer() = default;
  StudioListUIContainer(const StudioListUIContainer&) = delete;

  static constexpr float kMarkerSeconds = 0.2f;

  StudioListType nowListType = StudioListType::CHARACTER_LIST;
  StudioListType beforeListType = StudioListType::CHARACTER_LIST;
  platform::Weak<StudioObjectButtonList> studioObjectButtonList;       // scene
  platform::Weak<CharacterImageButtonList> characterImageButtonList;   // scene
  platform::Weak<PoseButtonList> poseButtonList;                       // scene
  platform::Weak<EmoticonButtonList> emoticonButtonList;               // scene
  platform::Weak<ExpressionButtonList> expressionButtonList;           // scene
  platform::Weak<CharacterEditButtonList> characterEditButtonList;     // scene
  platform::Weak<platform::ui::Button> characterImageButton, backgroundButton, frameButton, stickerButton,
      speechBubbleButton;                                              // scene
  platform::Weak<platform::GameObject> buttonSelectImage;              // scene
  platform::Weak<StudioObjectScaler> studioObjectScaler;               // scene

  void ChangeUI(StudioListType type);
  void ChangeUI(int index) { ChangeUI(static_cast<StudioListType>(index)); }
  void CheckDetectedCharacterImage(StudioObject* obj);
  void UnDetectCharacterImage();

  void Awake() override;
  void OnEnable() override;

 private:
  void SetEditTabs(bool active);
  void ShowLists(StudioListType type);
  platform::GameObject* TabOf(StudioListType type) const;
  platform::ui::ScrollRect* EditScroll(StudioListType type) const;
  platform::Routine ResetNextFrame();
  void WireTabs();

  platform::SubscriptionSet subs_;
};

}  // namespace brisora
