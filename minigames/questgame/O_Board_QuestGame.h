#pragma once
// The quest mode's board, laid out for its quest: a plain random board, with the quest colour
// raised to 24 cells for a colour quest, one bottom block near the top right, one count block of
// 8 hits near the top right, or a top row of one-hit blocks. A first touch focuses a group (two
// colour blocks at least, with the count and one-hit blocks beside it), a second pops it; after
// every pop and board update the board reports what the quest counts, and at the dead end the rest
// of the board pops and the flow decides between the clear and the game over.

#include <functional>
#include <vector>

#include "minigames/blocks/BoardRoutine.h"
#include "minigames/blocks/O_Board.h"
#include "minigames/blocks/S_CameraController.h"
#include "minigames/questgame/PlumQuestType.h"
#include "tower/core/managers/SoundIds.h"

namespace brisora {

class S_FlowController_QuestGame;

class O_Board_QuestGame : public O_Board {
 public:
  static constexpr int kSide = 11;
  static constexpr int kColorQuestCells = 24;
  static constexpr int kBlockTypeCount = 5;

  O_Board_QuestGame(uint64_t seed, S_FlowController_QuestGame& flow, S_CameraController& camera);

  void InitBoard(PlumQuestType kind);
  void TapCell(BlockCell cell);
  void TouchBlock(O_Block& block);
  bool FocusBlocks(const std::vector<BlockCell>& list);
  bool PopBlocks(const std::vector<BlockCell>& list, bool isGainScore);
  void UnfocusAllBlocks() override;
  // The dead end: the rest of the board pops, then the flow decides between clear and game over.
  void ClearPopBlockCor();

  std::function<void(SFX, float pitch)> onSound;
  std::function<void(BlockType, int popIndex, BlockCell)> onPopParticle;

  void Tick(float dt);
  bool Busy() const { return routine_.Running(); }
  PlumQuestType NowPlumQuestType() const { return nowPlumQuestType; }
  int CountOf(BlockType type) const;

 private:
  bool Accepts(const std::vector<BlockCell>& list) const;
  BlockType DrawColor() { return static_cast<BlockType>(std::uniform_int_distribution<int>(0, kBlockTypeCount - 1)(random_)); }
  void RaiseQuestColor(BlockType quest);
  void InitBoardCor(PlumQuestType kind, int startHeight);
  void PopBlocksCor(std::vector<BlockCell> list, int gainScoreBlockCount);
  void UpdateBoardCor(std::vector<BlockCell> list);
  void ReportQuestCount();
  void Particle(const O_Block& b, int index, BlockCell cell) {
    if (onPopParticle) onPopParticle(b.Type(), index, cell);
  }

  S_FlowController_QuestGame& flow_;
  S_CameraController& camera_;
  BoardRoutine routine_;
  PlumQuestType nowPlumQuestType = PlumQuestType::None;
  int comboPopCount_ = 0;
};

}  // namespace brisora
