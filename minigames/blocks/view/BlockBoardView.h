#pragma once
// Draws a block board of any side on its board object: one picture per pooled block (at its
// drawn place and scale, with a ring while focused), short bursts where blocks pop, the camera's
// shake and zoom pulse; and takes the taps on its cells ("cell_x_y", placed for the side the
// board has now; a tap on an empty cell is one on the board's background). Blocks keep the size
// of a cell of the full 11-cell board, so a smaller board covers less of the screen.

#include <functional>
#include <vector>

#include "minigames/blocks/O_Board.h"
#include "minigames/blocks/S_CameraController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class BlockBoardView : public platform::Behaviour<BlockBoardView> {
 public:
  static constexpr float kCell = 86;  // pixels per cell of the full board
  static constexpr int kFullSide = 11;
  static constexpr int kBursts = 16;

  static platform::Color BlockColor(BlockType type);

  // The pictures for a pool of `poolSize` blocks and the tap cells of a board up to `maxSide`.
  void Build(size_t poolSize, int maxSide);
  // A tap on a cell of the board (or its background when the cell is empty).
  std::function<void(BlockCell)> onTapCell;
  void SendBurst(BlockType type, int popIndex, BlockCell cell);
  // Where a cell of the board as last drawn stands: on the view's rect, and in the world.
  platform::Vector2 CellPosition(BlockCell cell) const;
  platform::Vector3 CellWorld(BlockCell cell) const;
  // The board as it stands: `boardScale` is the board's own (side / 11 of the full board's at rest).
  void Draw(const O_Board& board, const S_CameraController& camera, float boardScale, float dt);

 private:
  struct Drawn {
    platform::ui::Image* image = nullptr;
    platform::ui::RectTransform* rect = nullptr;
    platform::GameObject* ring = nullptr;
  };
  struct Burst {
    platform::ui::Image* image = nullptr;
    platform::ui::RectTransform* rect = nullptr;
    float age = 1;
  };
  platform::Vector2 CellPos(float x, float y) const;
  void PlaceCells(int side);
  void DrawBursts(float dt);

  std::vector<Drawn> drawn_;
  std::vector<Burst> bursts_;
  std::vector<platform::GameObject*> cells_;  // by x * maxSide + y
  int maxSide_ = 0, side_ = 0;
  float cellScale_ = 1, placedScale_ = 1;
};

}  // namespace brisora
