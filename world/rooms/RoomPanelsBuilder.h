#pragma once
// Builds the room information box (top left of `canvas`) and the player list window with its
// slot template (on the room-window canvas), and wires their buttons to the given actions. The caller owns
// the panels through the scene; the builder keeps nothing.

#include <functional>

#include "platform/core/GameObject.h"

namespace brisora {

class WorldInfoPanel;
class WorldUserInfoPanel;

class RoomPanelsBuilder {
 public:
  struct Panels {
    WorldInfoPanel* info = nullptr;
    WorldUserInfoPanel* users = nullptr;
  };
  struct Actions {
    std::function<void()> open;   // the info box tapped
    std::function<void()> close;  // the window's close button
  };

  // `top`: the reference y of the canvas's usable top edge (below the banner).
  static Panels Build(platform::GameObject* canvas, float top, Actions actions);

 private:
  static WorldInfoPanel* BuildInfoBox(platform::GameObject* canvas, float top);
  static WorldUserInfoPanel* BuildWindow(platform::GameObject* canvas);
  static void BuildSlotTemplate(WorldUserInfoPanel& window, platform::GameObject* grid);
};

}  // namespace brisora
