#pragma once
// The kind of a command record sent to a world avatar (CharBehaviour::characterBehaviour).

namespace brisora {

enum class CharacterBehaviour { CLICK_UI = 0, START_MOVE = 1, START_FUNCTION = 2, START_CHAT = 3, START_ANIM = 4 };

}  // namespace brisora
