#pragma once
// The editing controls' two layouts: normal (lists, trash, screenshot, scene and back buttons)
// and full screen (only the button that leads back).

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class StudioButtonCanvas : public platform::Behaviour<StudioButtonCanvas> {
 public:
  platform::Weak<platform::GameObject> buttonScroll, trashButton, screenShotButton, sceneButton, previosButton,
      defaultButton, studioObjectTrashImage;  // scene

  void SetDefault();
  void SetFullScreenMode();

 private:
  void Show(bool normal);
};

}  // namespace brisora
