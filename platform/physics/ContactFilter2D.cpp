/*
 * Takes a collider only if layer, trigger flag and tag all pass; a layer outside 0 to 31 has no
 * bit and fails.
 */
#include "platform/physics/ContactFilter2D.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace platform::physics {

bool ContactFilter2D::Accepts(const Collider2D& c) const {
  const GameObject& go = *c.gameObject();
  return (layerMask & LayerBit(go.layer())) != 0 && (includeTriggers || !c.isTrigger()) &&
         (tag.empty() || go.CompareTag(tag));
}

}  // namespace platform::physics
