#pragma once
// How a sound id is played: once on an effect player, or as the background music.

namespace brisora {

enum class SoundType { EFFECT = 0, BGM = 1 };

const char* SoundTypeName(SoundType t);

}  // namespace brisora
