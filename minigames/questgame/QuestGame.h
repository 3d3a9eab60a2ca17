#pragma once
// One game of the quest mode as a whole: the flow, its board, the display's state and the camera,
// advanced together in game time.

#include <cstdint>

#include "minigames/blocks/S_CameraController.h"
#include "minigames/questgame/O_Board_QuestGame.h"
#include "minigames/questgame/S_FlowController_QuestGame.h"
#include "minigames/questgame/S_UIController_QuestGame.h"

namespace brisora {

class QuestGame {
 public:
  explicit QuestGame(uint64_t seed) : flow(seed ^ 0x2545f491u), board(seed, flow, camera) { flow.Attach(board, hud); }
  QuestGame(const QuestGame&) = delete;
  QuestGame& operator=(const QuestGame&) = delete;

  void Start(float aspect) {
    board.normalBoardSize = O_Board::NormalBoardSize(aspect);
    flow.Start();
  }
  void Tick(float dt) {
    board.Tick(dt);
    flow.Tick(dt);
    hud.Tick(dt);
  }

  S_CameraController camera;
  S_UIController_QuestGame hud;
  S_FlowController_QuestGame flow;
  O_Board_QuestGame board;
};

}  // namespace brisora
