#pragma once
// Developer-build ways into the room games no screen opens: in the lobby, "btnDevOXQuiz" joins
// the developers' OX quiz room (its scene opens on joining) and "btnDevWorldVote" goes to the
// world with the world vote in it, its schedule started. Players who come in this way share the
// vote of their room; a world entered otherwise has none.

#ifdef BRISORA_DEVELOPER

#include <functional>

namespace platform {
class GameObject;
}

namespace brisora {

class DevEntries {
 public:
  static constexpr const char* kOXQuizRoom = "OXQuiz:dev:19";

  // The two buttons on `canvas`; `toWorld` takes the player to the world.
  static void AddToLobby(platform::GameObject* canvas, std::function<void()> toWorld);
  // "btnDevTower" (the tower lobby "TowerLobby") on `canvas`, until a screen of the game leads
  // there; `toScene` loads a scene.
  static void AddTowerEntries(platform::GameObject* canvas, std::function<void(const char*)> toScene);
  // The world vote in the world scene just built, when the lobby's button asked for it.
  static void AddToWorld();
};

}  // namespace brisora

#endif
