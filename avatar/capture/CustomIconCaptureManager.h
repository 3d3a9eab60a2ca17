#pragma once
// The icon tool's start button: captures the icons of the part type chosen in the list through the
// icon cache, which writes the files.

#include "records/avatar/CharacterPartType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class ItemIconCache;
class CustomIconCaptureDropDown;
class CustomIconCaptureCharacter;
class CustomIconCaptureCamera;

class CustomIconCaptureManager : public platform::Behaviour<CustomIconCaptureManager> {
 public:
  platform::Weak<ItemIconCache> loader;
  platform::Weak<CustomIconCaptureDropDown> captureDropDown;

  // The type of the chosen entry (entry i is type i + 1).
  CharacterPartType ChosenType() const;
  void StartCapture();

  // Points the icon cache's capture hooks at the tool's rig switches and camera.
  static void BindCaptureHooks(ItemIconCache& cache, CustomIconCaptureCharacter& character,
                               CustomIconCaptureCamera& camera);
};

}  // namespace brisora
