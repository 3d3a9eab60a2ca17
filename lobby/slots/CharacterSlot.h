#pragma once
// One slot button of the lobby: the slot's portrait and a frame while its slot is selected. It
// initialises once; a tap selects its slot.

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/render/Texture.h"
#include "platform/ui/RawImage.h"

namespace brisora {

class CharacterSlot : public platform::Behaviour<CharacterSlot> {
 public:
  platform::Weak<platform::ui::RawImage> characterImage;  // scene
  platform::Weak<platform::GameObject> selectedImage;     // scene
  int slotIndex = 0;
  bool isInit = false;

  // Shows the portrait and follows the selection; only the first call counts.
  void Init(std::shared_ptr<platform::render::Texture> portrait, int index);
  void SetSeletedImage(int selected);
  void OnClick();

  void Awake() override;

  // A button "slot<index>" of `side` pixels at `pos` under `parent`, inactive.
  static CharacterSlot* Build(platform::GameObject* parent, int index, float side, platform::Vector2 pos);

 private:
  platform::Subscription selection_;
};

}  // namespace brisora
