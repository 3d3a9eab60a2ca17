/*
 * Maps each scene to the text of its enumerator.
 */
#include "records/online/Scene.h"

namespace brisora {

const char* SceneName(Scene s) {
  switch (s) {
    case Scene::TITLE: return "TITLE";
    case Scene::LOBBY: return "LOBBY";
    case Scene::WORLD: return "WORLD";
    case Scene::OXQUIZ: return "OXQUIZ";
    case Scene::CUSTOM: return "CUSTOM";
    case Scene::STUDIO: return "STUDIO";
    case Scene::SHOP: return "SHOP";
    case Scene::SWITCH_SCENE: return "SWITCH_SCENE";
    case Scene::MINIGAME: return "MINIGAME";
    case Scene::CAT_MATCH3: return "CAT_MATCH3";
  }
  // Reached only by a value outside the enumerators, such as a cast 42, which is named like TITLE.
  return "TITLE";
}

}  // namespace brisora
