/*
 * Declares a button that pairs a picture with a slot number, filled by its list and read on a tap.
 */
#pragma once
// An avatar slot's portrait; a tap places that slot's avatar.

#include <memory>

#include "studio/objects/StudioObjectSpawner.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"

namespace brisora {

class CharacterImageButton : public platform::Behaviour<CharacterImageButton> {
 public:
  CharacterImageButton() = default;
  CharacterImageButton(const CharacterImageButton&) = delete;

  platform::Weak<platform::ui::RawImage> buttonImage;          // scene
  platform::Weak<platform::ui::Button> button;                 // scene
  platform::Weak<StudioObjectSpawner> characterImageSpawner;   // scene
  // Slot handed to the spawner; until SetIndex runs, a tap uses slot 0.
  int index = 0;

  int Index() const { return index; }
  // Stores the slot even when there is no picture element to show the texture.
  void SetIndex(std::shared_ptr<platform::render::Texture> texture, int slot);
  void OnClick();
  void Awake() override;

 private:
  // Holds the click subscription that Awake makes when a button is set.
  platform::Subscription tap_;
};

}  // namespace brisora
