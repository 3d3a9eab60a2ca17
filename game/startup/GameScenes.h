#pragma once
// Registers every scene of the game with its builder. Each subsystem builds its own scenes; this
// composition root builds the shell's (the splash, the title and the loading screen between scenes)
// and adds to the others what sits above their subsystem: the scene mover, the settings, the
// developer entries.

#include "app/widgets/SceneKit.h"

namespace platform {
class App;
class GameObject;
}  // namespace platform

namespace brisora {

class GameScenes {
 public:
  static constexpr const char* kStartScene = "Splash";
  static constexpr const char* kTitleAtlas = "Title";  // the title's logos

  static void Register(platform::App& app);

  // The persistent root with the app-wide services (made by the first scene that carries it).
  static platform::GameObject* BuildDontDestroy();
  // The scenes' builders; Register runs each but the splash after the persistent root is there.
  static void BuildSplash();
  static void BuildTitle();
  // "SwitchScene": the loading screen between scenes.
  static void BuildSwitchScene();
  static void BuildCustom();
  static void BuildLobby();
  static void BuildWorld();
  static void BuildOXQuiz();

 private:
  using SceneBuilder = platform::GameObject* (*)(const SceneKit::MoveScene&);

  // A scene a subsystem builds with the scene mover's switch.
  static void BuildWithMover(SceneBuilder build);
  // Adds the scene mover; its switch plays the click, then moves.
  static SceneKit::MoveScene AddSceneMover();
  // Only the way out of a world that could not be built.
  static void BuildWorldExit(platform::GameObject* canvas);
};

}  // namespace brisora
