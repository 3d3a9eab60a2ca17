#pragma once
// The world vote's phases as its room record stores them (RESULT is never set).

namespace brisora {

enum class WorldVoteStep { NONE = 0, WAIT = 1, PLAY = 2, RESULT = 3 };

}  // namespace brisora
