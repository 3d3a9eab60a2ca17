#pragma once
// Developer-build ways into the room games no screen opens: in the lobby, "btnDevOXQuiz" joins
// the developers' OX quiz room (its scene opens on joining) and "btnDevWorldVote" goes to the
// world with the world vote's schedule started there. In a developer build every world carries
// the world vote (dormant until a schedule starts or a started vote arrives from the room).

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
  // The world vote in the world scene just built.
  static void AddToWorld();
};

}  // namespace brisora

#endif
