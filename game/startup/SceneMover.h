#pragma once
// The common road between screens: a plain scene load for every scene but the shared world, which
// is entered through a version check and a quick room join. Each move to a listed scene is reported
// to analytics as a scene change.

#include <optional>
#include <string_view>

#include "records/online/Scene.h"
#include "platform/core/Behaviour.h"

namespace brisora {

class SceneMover : public platform::Behaviour<SceneMover> {
 public:
  // Button entry: click sound, then MoveScene_S.
  void MoveScene(std::string_view sceneName);
  static void MoveScene_S(std::string_view sceneName);
  static void SceneLog(std::string_view sceneName);
  // The reported scene of a name, none for names outside the list.
  static std::optional<Scene> ReportedScene(std::string_view sceneName);

  void Start() override;
};

}  // namespace brisora
