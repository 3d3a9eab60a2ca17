/*
 * Walks a template and its copy in step, giving copied objects a particle system configured like
 * the template's.
 */
#include "app/effects/ParticleSystemCopier.h"

#include <algorithm>

#include "platform/render/ParticleSystem.h"

namespace brisora {

namespace {

void CopySettings(platform::render::ParticleSystem& src, platform::render::ParticleSystem& dst) {
  dst.main() = src.main();
  dst.emission() = src.emission();
  dst.shape() = src.shape();
  dst.colorOverLifetime() = src.colorOverLifetime();
  dst.set_sprite(src.sprite());
  dst.set_sortingLayerName(src.sortingLayerName());
  dst.set_sortingOrder(src.sortingOrder());
  dst.set_sharedMaterial(src.sharedMaterial());
}

}  // namespace

void ParticleSystemCopier::CopyMissing(const platform::GameObject& from, platform::GameObject& to) {
  auto* src = from.GetComponent<platform::render::ParticleSystem>();
  // An object that already has a system keeps it with its own settings, so a second call adds
  // nothing.
  if (src && !to.GetComponent<platform::render::ParticleSystem>())
    CopySettings(*src, *to.AddComponent<platform::render::ParticleSystem>());
  // Children are paired by index, so their order must match; with 3 and 2 children, the first 2
  // pairs are visited.
  const int n = std::min(from.childCount(), to.childCount());
  for (int i = 0; i < n; ++i) CopyMissing(*from.GetChild(i), *to.GetChild(i));
}

}  // namespace brisora
