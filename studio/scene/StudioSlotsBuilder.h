#pragma once
// Builds the save-slot controls of the screenshot view's top bar ("slotSaveButton": the picture
// into the first empty slot, else the last; "slideShowButton") and the slideshow page
// "slideShowCanvas" ("slideIndexText", "slideNoneText", "slideNextButton", "slidePreviousButton",
// "slideAutoPlayButton", "slideAutoPlayStopButton", "slideCloseButton"), and the slot list
// "slotListCanvas" opened by "slotListButton": "slotPreview<i>" (i from 0) with its info page
// "slotInfo<i>" ("slotLoadButton<i>", "slotOverrideButton<i>", "slotRemoveButton<i>",
// "slotCloseInfoButton<i>"), and "slotListCloseButton".

#include "platform/core/GameObject.h"

namespace brisora {

class SlideShowPage;
class StudioManager;

class StudioSlotsBuilder {
 public:
  static SlideShowPage* Build(platform::GameObject* topBar, StudioManager* manager);
};

}  // namespace brisora
