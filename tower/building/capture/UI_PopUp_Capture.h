#pragma once
// "Capture" (data: the picture, a shared S_Capture texture): a white flash fading over 0.6 s, the
// picture, and buttons to save it to the gallery (then the notice "tower_capture_saved") and to
// share it. The close button acts once per opening; the picture is let go once the dialog has
// faded out.

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "tower/core/capture/S_Capture.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_Capture : public UI_PopUp {
 public:
  static constexpr const char* kId = "Capture";
  static constexpr float kFlashSeconds = 0.6f;

  platform::Weak<platform::ui::Image> fadeImage;
  platform::Weak<platform::ui::RawImage> captureImage;
  bool isClosed = false;

  static UI_PopUp_Capture* Build(platform::GameObject* popUps);
  bool TakesData() const override { return true; }
  void Awake() override;
  void OpenPopUp(const SendData& sendData) override;
  void ClosePopUp() override;
  void ClickClosePopUp();
  void ClickSave();
  void ClickShare();
};

}  // namespace brisora
