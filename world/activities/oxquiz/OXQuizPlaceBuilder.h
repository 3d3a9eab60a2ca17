#pragma once
// Builds the OX quiz's own parts of its scene: the controller with its four phase managers under
// the scene root, the O and X floor areas and the host's podium drawn from the OXQuiz atlas, the
// host and the guide NPCs, and the quiz panels on their own canvas. Returns the controller; the
// scene root gives it the leave operation, and the NPCs are handed to the scene's NPC manager.

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Weak.h"

namespace platform {
class GameObject;
}

namespace brisora {

class NPC;
class OXQuizManagementManager;
class OXQuizResultManager;

class OXQuizPlaceBuilder {
 public:
  struct Place {
    platform::Vector2 oArea{-6, -3}, xArea{6, -3};
    platform::Vector2 areaSize{10, 8};
    platform::Vector2 host{0, 3}, guide{-9, 3};
  };
  static constexpr int kCanvasOrder = 16;  // above the chat

  static OXQuizManagementManager* Build(platform::GameObject* root, platform::GameObject* world, const Place& place,
                                        std::vector<platform::Weak<NPC>>& npcs);

 private:
  static void BuildFloor(OXQuizManagementManager& m, platform::GameObject* world, const Place& place);
  static void BuildHosts(OXQuizManagementManager& m, platform::GameObject* world, const Place& place,
                         std::vector<platform::Weak<NPC>>& npcs);
  static void BuildPanels(OXQuizManagementManager& m);
  static void BuildWaitPanel(OXQuizManagementManager& m, platform::GameObject* main);
  static void BuildStartPanel(OXQuizManagementManager& m, platform::GameObject* main);
  static void BuildPlayPanel(OXQuizManagementManager& m, platform::GameObject* main);
  static void BuildResultPanel(OXQuizManagementManager& m, platform::GameObject* main);
  static void BuildFinalPanel(OXQuizResultManager& result, platform::GameObject* panel);
};

}  // namespace brisora
