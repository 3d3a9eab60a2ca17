#pragma once
// Registers every scene of the game with its builder.

#include <string_view>

#include "platform/core/Math.h"

namespace platform {
class App;
class GameObject;
}  // namespace platform

namespace brisora {

class SceneMover;

class GameScenes {
 public:
  static constexpr const char* kStartScene = "Splash";

  static void Register(platform::App& app);

  // The persistent root with the app-wide services (made by the first scene that carries it).
  static platform::GameObject* BuildDontDestroy();
  static void BuildSplash();
  static void BuildTitle();
  static void BuildCustom();
  static void BuildOXQuiz();
  // Scenes whose screens come later: a translated title below the banner and the buttons that lead
  // on; "SwitchScene" is the loading screen.
  static void BuildPlaceholder(const char* sceneName);

 private:
  // `backdrop` (a UI atlas picture, may be empty) fills the view behind the avatar.
  static void BuildAvatarCamera(platform::Color background, std::string_view backdrop = {});
  static void BuildBackdrop(platform::GameObject* canvas, std::string_view sprite, platform::Color flat);
  static void BuildPlayerAvatar();
  static void BuildSwitchScene(platform::GameObject* canvas);
  static void BuildLobbyStandIn(platform::GameObject* canvas, SceneMover* mover);
  static void BuildWorldExit(platform::GameObject* canvas);
};

}  // namespace brisora
