#include "app/effects/Effect.h"

#include "platform/core/GameObject.h"

namespace brisora {

void Effect::InitEffect() { tr = &transform(); }

void Effect::RemapReferences(const platform::CloneMap& map) {
  if (tr) tr = &transform();  // a copy never aims at its template's transform
}

}  // namespace brisora
