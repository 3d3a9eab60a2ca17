#pragma once
// What leaving a world reports to the app's services above the world: the analytics scene change
// and end event, and the leave ad. The composition root installs them per App; until then leaving
// reports nothing.

#include <functional>
#include <string_view>

namespace brisora {

struct WorldLeaveReports {
  std::function<void()> sceneToLobby;  // the own player leaves the room
  std::function<void()> playLeaveAd;   // after the leave button, when the world asks for an ad
  std::function<void(std::string_view hashtagName, std::string_view hashtagCode)> worldEnd;

  // Per App.
  static void Install(WorldLeaveReports reports);
  static const WorldLeaveReports& Current();
};

}  // namespace brisora
