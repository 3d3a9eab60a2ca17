#pragma once
// Builds the find-the-hidden-object game under the activity hub: the manager with its scene view,
// a hiding place at each of the layout's hide spots, the hideable objects (pictures of the World
// atlas, each with its spot), the host NPC near the spawn with its wander points and lines, and the
// game's panel on a canvas of its own. Called by the scene builder and by tests.

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace brisora {

class FindObjectManager;
class FindObjectNPC;
class WorldLayout;

class FindObjectPlaces {
 public:
  static constexpr const char* kCanvasName = "FindObjectCanvas";
  static constexpr int kCanvasOrder = 9;
  static constexpr float kObjectArea = 2.0f;
  static constexpr float kHostArea = 4.0f;
  // The panel's centre from the screen's: at the left, below the room information box.
  static constexpr platform::Vector2 kPanelAt{-355, 430};
  static constexpr float kHintScale = 8.0f;  // the hint's rule of 20 units, shown 160 pixels wide
  // The pictures of the hideable objects, in list order.
  static constexpr const char* kObjectSprites[] = {"findobj_bear", "findobj_ball", "findobj_gift", "findobj_duck"};
  static constexpr platform::Vector2 kHostOffset{7, -3};  // from the spawn

  static FindObjectManager* Build(platform::GameObject& hub, const WorldLayout& layout);
  static FindObjectManager* Build(platform::GameObject& hub, const std::vector<platform::Vector2>& hideSpots,
                                  platform::Vector2 hostAt, std::vector<platform::Vector2> wander);

 private:
  static void BuildObjects(FindObjectManager& mgr);
  static FindObjectNPC* BuildHost(FindObjectManager& mgr, platform::Vector2 at, std::vector<platform::Vector2> wander);
  static void BuildPanel(FindObjectNPC& host);
  static std::vector<platform::Vector2> WanderPoints(const WorldLayout& layout, platform::Vector2 around);
};

}  // namespace brisora
