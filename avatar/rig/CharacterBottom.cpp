/*
 * Creates the renderers for leg wear in the slot order that CharacterBottom's getters and Draw
 * rely on.
 */
#include "avatar/rig/CharacterBottom.h"

#include <string>

namespace brisora {

void CharacterBottom::SpawnBottom(std::string_view word, bool withHip) {
  // The empty name keeps slot 0 occupied when there is no hip, so the left thigh stays at slot 1
  // and the shins at 3 and 4.
  SpawnRenderers({withHip ? TemplateName(NAME_TEAMPLATE_HIP, word) : std::string(),
                  TemplateName(NAME_TEAMPLATE_L_THIGH, word), TemplateName(NAME_TEAMPLATE_R_THIGH, word),
                  TemplateName(NAME_TEAMPLATE_L_SHIN, word), TemplateName(NAME_TEAMPLATE_R_SHIN, word)},
                 PartRect::BOTTOM);
}

}  // namespace brisora
