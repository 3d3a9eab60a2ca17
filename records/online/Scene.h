#pragma once
// The scene the player is in, as User records it and analytics reports it by name.

namespace brisora {

enum class Scene { TITLE = 0, LOBBY = 1, WORLD = 2, OXQUIZ = 3, CUSTOM = 4, STUDIO = 5, SHOP = 6, SWITCH_SCENE = 7, MINIGAME = 8, CAT_MATCH3 = 9 };

const char* SceneName(Scene s);

}  // namespace brisora
