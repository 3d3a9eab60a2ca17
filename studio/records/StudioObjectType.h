#pragma once
// The kinds of what makes up a studio picture, stored as their numbers.

namespace brisora {

enum class StudioObjectType { BACKGROUND = 0, STICKER = 1, SPEECH_BUBBLE = 2, CHARACTER_IMAGE = 3, FRAME = 4 };

}  // namespace brisora
