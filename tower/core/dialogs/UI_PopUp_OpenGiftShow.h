#pragma once
// "OpenGiftShow" (data: OpenGiftShowData): a darkened 3-second gift-opening show with its sound;
// then it runs the data's callback and closes at once. Opened without that data it shows the
// backdrop and starts no show.

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "tower/core/popup/PopUpData.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_OpenGiftShow : public UI_PopUp {
 public:
  static constexpr const char* kId = "OpenGiftShow";
  static constexpr float kShowSeconds = 3;
  static constexpr float kBackAlpha = 0.9f;

  static UI_PopUp_OpenGiftShow* Build(platform::GameObject* canvas);

  bool TakesData() const override { return true; }
  void OpenPopUp(const SendData& sendData) override;
  void ClosePopUp() override;

 private:
  platform::Routine Show(OpenGiftShowData data);
};

}  // namespace brisora
