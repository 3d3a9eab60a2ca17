/*
 * Prepares a spawned bubble: the index is set first, because InitInputField then sizes the picture
 * from the chosen sprite.
 */
#include "studio/objects/SpeechBubbleSpawner.h"

#include "studio/objects/SpeechBubble.h"

namespace brisora {

bool SpeechBubbleSpawner::SetUp(StudioObject& obj, int index) {
  auto* bubble = dynamic_cast<SpeechBubble*>(&obj);
  if (!bubble) return false;
  bubble->SetIndex(index);
  bubble->InitInputField();
  return true;
}

}  // namespace brisora
