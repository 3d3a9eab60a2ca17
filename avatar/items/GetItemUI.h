#pragma once
// The item-received popup of the UI root: shows an item's icon (at half size) or any picture (at
// full size) on its layer with the reward sound. It cannot be closed until 0.8 s after the latest
// Open.

#include <memory>

#include "app/display/ItemReceivedPopup.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace brisora {

struct ItemData;

class GetItemUI : public platform::Behaviour<GetItemUI, ItemReceivedPopup> {
 public:
  static constexpr float kCloseDelay = 0.8f;

  GetItemUI() = default;
  GetItemUI(const GetItemUI& o) : Behaviour(o), itemIcon(o.itemIcon), getItemCanvas(o.getItemCanvas) {}

  platform::Weak<platform::ui::Image> itemIcon;       // scene
  platform::Weak<platform::GameObject> getItemCanvas;  // scene: the layer shown and hidden

  bool isCanClose() const { return isCanClose_; }
  bool isOpen() const override;

  void Open(const ItemData& itemData) override;
  void Open(std::shared_ptr<platform::render::Sprite> picture) override;
  // Hides the layer once the close delay has passed; does nothing before.
  void Close() override;

  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void Show(std::shared_ptr<platform::render::Sprite> picture, float scale);
  platform::Routine CloseDelay();

  platform::RoutineHandle closeDelay_;
  bool isCanClose_ = false;
};

}  // namespace brisora
