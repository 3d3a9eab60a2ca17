#pragma once
// One single-board game as a whole: the flow, its board, the banners and the camera, advanced
// together in game time.

#include <cstdint>
#include <optional>

#include "minigames/blocks/S_CameraController.h"
#include "minigames/oncegame/O_Board_OnceGame.h"
#include "minigames/oncegame/PopResultShow.h"
#include "minigames/oncegame/S_FlowController_OnceGame.h"

namespace brisora {

class OnceGame {
 public:
  explicit OnceGame(uint64_t seed) : board(seed, flow, show, camera) {
    flow.Attach(board);
    board.onItemSpent = [this](ItemType item) { flow.ReduceItemCount(item); };
  }
  OnceGame(const OnceGame&) = delete;
  OnceGame& operator=(const OnceGame&) = delete;

  void Start(float aspect, const std::optional<OnGoingOnceGame>& kept = std::nullopt) {
    board.normalBoardSize = O_Board::NormalBoardSize(aspect);
    flow.InitStage(kept);
  }
  void Tick(float dt) { board.Tick(dt); }

  PopResultShow show;
  S_CameraController camera;
  S_FlowController_OnceGame flow;
  O_Board_OnceGame board;
};

}  // namespace brisora
