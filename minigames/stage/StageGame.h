#pragma once
// One game of the stage mode as a whole: the flow, its board, the display's state and the camera,
// advanced together in game time.

#include <cstdint>
#include <optional>

#include "minigames/blocks/S_CameraController.h"
#include "minigames/stage/O_Board_MainGame.h"
#include "minigames/stage/S_FlowController_MainGame.h"
#include "minigames/stage/S_UIController_MainGame.h"

namespace brisora {

class StageGame {
 public:
  explicit StageGame(uint64_t seed) : hud(seed ^ 0x5bd1e995u), board(seed, flow, hud, camera) { flow.Attach(board, hud); }
  StageGame(const StageGame&) = delete;
  StageGame& operator=(const StageGame&) = delete;

  void Start(float aspect, const std::optional<OnGoingGame>& kept = std::nullopt) {
    board.normalBoardSize = O_Board::NormalBoardSize(aspect);
    hud.stageBalloon.Init();
    flow.Start(kept);
  }
  void Tick(float dt) {
    board.Tick(dt);
    flow.Tick(dt);
    hud.Tick(dt);
  }

  S_CameraController camera;
  S_FlowController_MainGame flow;
  S_UIController_MainGame hud;
  O_Board_MainGame board;
};

}  // namespace brisora
