#pragma once
// Registers every scene of the game with its builder.

namespace platform {
class App;
class GameObject;
}  // namespace platform

namespace brisora {

class GameScenes {
 public:
  static constexpr const char* kStartScene = "Splash";

  static void Register(platform::App& app);

  // The persistent root with the app-wide services (made by the first scene that carries it).
  static platform::GameObject* BuildDontDestroy();
  static void BuildSplash();
  static void BuildTitle();
  static void BuildCustom();
  // Scenes whose screens come later: a named canvas and the buttons that lead on.
  static void BuildPlaceholder(const char* sceneName);

 private:
  static void BuildPlayerAvatar();
};

}  // namespace brisora
