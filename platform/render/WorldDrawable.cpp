/*
 * Marks a drawable's registry slot as changed, once it has a draw list.
 */
#include "platform/render/WorldDrawable.h"

#include "platform/render/DrawList.h"

namespace platform::render {

void WorldDrawable::DrawChanged() {
  if (drawList && registryIndex >= 0) drawList->MarkChanged(registryIndex);
}

}  // namespace platform::render
