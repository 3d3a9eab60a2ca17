#pragma once
// The tower dialog "GainInGameItem": opened with an ItemType, it flashes white and fades the flash
// out in 0.3 s, shows the item's picture and name with " +1", and closes on the first close after
// each opening only. It shows the gain; whoever opens it keeps the count.

#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tower/core/popup/UI_PopUp.h"
#include "tower/core/types/PuzzleTypes.h"

namespace brisora {

class UI_PopUp_GainInGameItem : public UI_PopUp {
 public:
  static constexpr const char* kId = "GainInGameItem";
  static constexpr float kFlashSeconds = 0.3f;

  platform::Weak<platform::ui::Image> itemThumbnail;  // scene
  platform::Weak<platform::ui::Label> itemName;       // scene: the item's name
  platform::Weak<platform::ui::Label> itemNameText;   // scene: " +1"
  platform::Weak<platform::ui::Image> fadeImage;      // scene: the white flash

  static UI_PopUp_GainInGameItem* Build(platform::GameObject* canvas);
  // The picture and the name key of an in-game item.
  static platform::Color ItemColor(ItemType item);
  static const char* ItemNameKey(ItemType item);

  bool IsClicked() const { return isClicked; }
  ItemType Shown() const { return shown_; }

  bool TakesData() const override { return true; }
  void OpenPopUp(const SendData& sendData) override;
  void ClosePopUp() override;

 private:
  bool isClicked = false;
  ItemType shown_ = ItemType::None;
};

}  // namespace brisora
