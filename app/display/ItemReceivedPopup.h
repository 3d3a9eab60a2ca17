#pragma once
// The item-received popup as the UI root hands it out to every subsystem (the avatar items'
// GetItemUI draws it): open it with an item's icon or any picture, close it.

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace brisora {

struct ItemData;

class ItemReceivedPopup : public platform::Component {
 public:
  virtual void Open(const ItemData& itemData) = 0;
  virtual void Open(std::shared_ptr<platform::render::Sprite> picture) = 0;
  virtual void Close() = 0;
  virtual bool isOpen() const = 0;
};

}  // namespace brisora
