/*
 * Keeps the state and widget references of one pooled grid cell. The container reuses a cell by
 * calling SetButton with a type and code, then SetPartButton or SetDefaultButton for its kind,
 * then Select or DisSelect, and SetItemCount for owned items. It later reads the type, code and
 * default flag back to refresh the cell without listing the grid again.
 */
#pragma once
// One cell of the part grid: an owned item (or the empty-slot / clear-accessories button) with its
// worn mark and its copies-left/owned count. A tap puts the item on or takes it off.

#include <memory>
#include <vector>

#include "records/avatar/CharacterPartType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class NewItemIcon;

class CharacterPartButton : public platform::Behaviour<CharacterPartButton> {
 public:
  static inline const platform::Color NORMAL_TEXT_COLOR{1, 1, 1, 1};
  static inline const platform::Color NONE_ITEM_TEXT_COLOR{0.7294118f, 0.25882354f, 0.25882354f, 1};

  platform::Weak<NewItemIcon> newItemIcon;
  platform::Weak<platform::ui::Image> starImage;
  std::vector<std::shared_ptr<platform::render::Sprite>> starSprites;
  platform::Weak<platform::ui::Button> partButton;
  platform::Weak<platform::ui::Image> buttonImage;
  platform::Weak<platform::ui::Image> selectImage;
  platform::Weak<platform::ui::Label> countText;
  platform::Weak<platform::ui::Image> infiniteImage;
  platform::Weak<platform::GameObject> noneItemMovementButton;
  platform::Weak<platform::ui::Image> particleTagImage;

  CharacterPartType characterPartType = CharacterPartType::SKIN;
  // An owned item has its type's base code plus a number from 1 up; the base code alone is the
  // empty slot.
  int itemCode = 0;
  int leftItemCount = 0;
  int maxItemCount = 0;
  bool isSelecting = false;
  // The container's count refresh skips cells with this set.
  bool isDefaultButton = false;

  int ItemCode() const { return itemCode; }
  platform::ui::Image* ButtonImage() const { return buttonImage.get(); }

  virtual void ApplyPart();
  void SetButton(CharacterPartType type, int code);
  void SetDefaultButton();
  void SetPartButton();
  void SetItemCount(int maxCount, int leftCount);
  void Select();
  void DisSelect();

  void Awake() override;

 private:
  void SetStar(int code);
  void TakeOff();
  platform::Subscription tap_;
};

}  // namespace brisora
