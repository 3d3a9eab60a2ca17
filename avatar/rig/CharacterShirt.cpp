/*
 * Creates the torso and arm renderers of a top and draws an item on them, together with its
 * particle effect.
 */
#include "avatar/rig/CharacterShirt.h"

#include <string>

#include "avatar/rig/CodyParticleLoader.h"

namespace brisora {

void CharacterShirt::SpawnShirt(std::string_view word, platform::Weak<CodyParticleLoader>& loader) {
  // Renderer order follows ShirtSuffix.
  SpawnRenderers({TemplateName(NAME_TEAMPLATE_TORSO, word), TemplateName(NAME_TEAMPLATE_L_UPPERARM, word),
                  TemplateName(NAME_TEAMPLATE_R_UPPERARM, word), TemplateName(NAME_TEAMPLATE_L_FOREARM, word),
                  TemplateName(NAME_TEAMPLATE_R_FOREARM, word)},
                 PartRect::TOP);
  // An existing loader is kept, so a repeated call adds no second one.
  if (!loader) loader = CodyParticleLoader::Create(TemplateName("particle_{0}_{1}", word), gameObject());
}

// The particle receives the same item code as the pictures, and a null loader simply means none is
// set.
void CharacterShirt::DrawItem(Lookup lookup, int code, CodyParticleLoader* loader) {
  Draw(Find(lookup, code));
  if (loader) loader->SetParticle(code);
}

}  // namespace brisora
