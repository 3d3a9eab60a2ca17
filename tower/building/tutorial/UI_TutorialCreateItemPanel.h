#pragma once
// The tutorial's place step: the tutorial kind's picture and the pieces of it the player owns. A
// tap on the picture puts a new piece into the room being edited, when one is owned and not placed
// yet; the furniture list hears of it (CREATE_ITEM_IN_ROOM) and `onCreated` runs. Without such a
// piece the step offers its next button instead.

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class UI_TutorialCreateItemPanel : public platform::Behaviour<UI_TutorialCreateItemPanel> {
 public:
  platform::Weak<platform::ui::Image> itemThumbnail;
  platform::Weak<platform::ui::Label> itemCountText;
  platform::Weak<platform::GameObject> nextButton;
  std::function<void()> onCreated;

  void OnEnable() override { Init(); }
  void Init();
  void ClickThumbnail();

 private:
  static int Unplaced();
};

}  // namespace brisora
