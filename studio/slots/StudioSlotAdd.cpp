/*
 * Starts a slot capture through the injected function and keeps the slot list out of the way until
 * the capture reports its end.
 */
#include "studio/slots/StudioSlotAdd.h"

namespace brisora {

bool StudioSlotAdd::SetSlot(int index) {
  if (!capture) return false;
  platform::GameObject* canvas = slotCanvas.get();
  const bool shown = canvas && canvas->activeSelf();
  platform::Weak<platform::GameObject> weak = slotCanvas;
  // The callback holds a weak reference because the canvas may be destroyed before the capture
  // ends, and it reopens only a list that was open at the start.
  const bool started = capture(index, [weak, shown] {
    if (platform::GameObject* c = weak.get(); c && shown) c->SetActive(true);
  });
  if (!started) return false;
  saveSlot = index;
  if (shown && canvas->activeSelf()) canvas->SetActive(false);
  return true;
}

}  // namespace brisora
