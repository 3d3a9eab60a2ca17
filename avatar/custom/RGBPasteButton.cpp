/*
 * Switches the outline colour, text colour and tappability together from one flag; IsActive reads
 * the state back from the button itself.
 */
#include "avatar/custom/RGBPasteButton.h"

namespace brisora {

void RGBPasteButton::Look(bool active) {
  if (auto* outline = outlineImage.get()) outline->set_color(active ? outlineActiveColor : outlineDisableColor);
  if (auto* label = pasteText.get()) label->set_color(active ? textActiveColor : textDisableColor);
  if (auto* b = button.get()) b->set_interactable(active);
}

}  // namespace brisora
