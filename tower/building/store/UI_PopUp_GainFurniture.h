#pragma once
// "GainFurniture" (data: the furniture id as an int): the piece just bought, on a white flash that
// fades in 0.3 s. Opening tells the bus that a piece of the kind was bought (BUY_FURNITURE), so the
// store entry and the room editor's list follow. Only the first close after an opening closes.

#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tower/core/popup/UI_PopUp.h"

namespace brisora {

class UI_PopUp_GainFurniture : public UI_PopUp {
 public:
  static constexpr const char* kId = "GainFurniture";
  static constexpr float kFlashSeconds = 0.3f;

  platform::Weak<platform::ui::Image> itemBackImage;
  platform::Color builderBrandBackColor{0.85f, 0.93f, 1.0f};
  platform::Weak<platform::ui::Image> itemThumbnail;
  platform::Weak<platform::ui::Label> itemNameText;
  platform::Weak<platform::ui::Image> fadeImage;
  bool isClicked = false;

  static UI_PopUp_GainFurniture* Build(platform::GameObject* popUps);

  bool TakesData() const override { return true; }
  void OpenPopUp(const SendData& sendData) override;
  void ClosePopUp() override;
};

}  // namespace brisora
