/*
 * Names a sound type as text; any value other than BGM reads as "EFFECT".
 */
#include "app/sound/SoundType.h"

namespace brisora {

const char* SoundTypeName(SoundType t) { return t == SoundType::BGM ? "BGM" : "EFFECT"; }

}  // namespace brisora
