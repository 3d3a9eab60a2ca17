/*
 * Shows the requested index on a spawned sticker; any other object type gives false, and Spawn
 * puts it back.
 */
#include "studio/objects/StickerSpawner.h"

#include "studio/objects/Sticker.h"

namespace brisora {

bool StickerSpawner::SetUp(StudioObject& obj, int index) {
  auto* sticker = dynamic_cast<Sticker*>(&obj);
  if (!sticker) return false;
  sticker->SetIndex(index);
  return true;
}

}  // namespace brisora
