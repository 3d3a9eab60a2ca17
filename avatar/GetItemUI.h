#pragma once
// The item-received popup of a scene. (First version: shows and hides its object; the item view
// comes with the wardrobe.)

#include "platform/core/Behaviour.h"

namespace brisora {

class GetItemUI : public platform::Behaviour<GetItemUI> {
 public:
  void Open() { gameObject()->SetActive(true); }
  void Close() { gameObject()->SetActive(false); }
};

}  // namespace brisora
