#pragma once
// The stage mode's board: 6 x 6 blocks of 2 colours in stage 1, 8 x 8 of 3 in stage 2, 10 x 10 of
// 4 in stage 3 and of all 5 from stage 4, drawn at side / 11 of the full board's size. A deal
// without any group of two is dealt again. A first tap focuses a group (or, with an item, one
// block or a whole colour), a second pops it block by block and spends a move; blocks fall and
// emptied columns close, and nothing refills. When no group of two is left the rest of the board
// pops for its bonus, and the stage clears at its target or the game ends. A kept board is rebuilt
// from its cells.

#include <functional>
#include <vector>

#include "minigames/blocks/BoardRoutine.h"
#include "minigames/blocks/O_Board.h"
#include "minigames/blocks/S_CameraController.h"
#include "tower/core/managers/SoundIds.h"
#include "tower/core/records/SnapshotLists.h"

namespace brisora {

class S_FlowController_MainGame;
class S_UIController_MainGame;

class O_Board_MainGame : public O_Board {
 public:
  static constexpr int kMaxSide = 10;
  static constexpr int generalBlockCountInAspect = 11;
  static constexpr int kMaxDeals = 64;
  static constexpr size_t kPoolSize = size_t{kMaxSide} * kMaxSide * 2;  // the engine's pool for the largest board

  O_Board_MainGame(uint64_t seed, S_FlowController_MainGame& flow, S_UIController_MainGame& hud,
                   S_CameraController& camera);

  static int SideOfStage(int stage) { return stage <= 1 ? 6 : stage == 2 ? 8 : 10; }
  static int ColorCountOfStage(int stage) { return stage <= 1 ? 2 : stage == 2 ? 3 : stage == 3 ? 4 : 5; }

  void InitBoardSize(int stage, bool isImmediate);
  // The board's scale now (it tweens to side / 11 of the full size in 0.3 s).
  float BoardScale() const { return boardScale_; }
  void InitBoard(int stage);
  void InitBoard(int stage, const BlockMap& settingBlockList);

  void TapCell(BlockCell cell);
  // A tap on the board's background: applies a chosen shuffle.
  void TapBackground();
  void TouchBlock(O_Block& block);
  bool FocusBlocks(const std::vector<BlockCell>& list);
  bool PopBlocks(const std::vector<BlockCell>& list);
  void UnfocusAllBlocks() override;
  void UseChangeColor(BlockType target);

  std::function<void(SFX, float pitch)> onSound;
  std::function<void(BlockType, int popIndex, BlockCell)> onPopParticle;
  // Set when the tutorial's first pop stores its progress.
  std::function<void()> onTutorialDone;

  void Tick(float dt);
  bool Busy() const { return routine_.Running(); }
  int Deals() const { return deals_; }

 protected:
  // The colour of a dealt cell, uniform over the stage's colours.
  virtual BlockType DrawColor(const std::vector<BlockType>& colors, BlockCell cell);

 private:
  void PollShowThenEnd();
  bool Accepts(const std::vector<BlockCell>& list) const;
  void CreateBlock(int stage);
  void CreateLoadedBlock(const BlockMap& cells);
  void PopBlocksCor(std::vector<BlockCell> list, int gainScoreBlockCount);
  void AfterPopSequence(std::vector<BlockCell> list, int gainScoreBlockCount, BlockType color);
  void UpdateBoardCor(std::vector<BlockCell> list);
  void AfterSettle();
  // The dead end's clearing when no group of two is left, else touches again.
  void SettleOrEnd();
  void ClearPopBlock();
  void AfterClearPop();
  void Shuffle();
  void Play(SFX sfx) {
    if (onSound) onSound(sfx, 1);
  }
  void Particle(const O_Block& b, int index, BlockCell cell) {
    if (onPopParticle) onPopParticle(b.Type(), index, cell);
  }

  S_FlowController_MainGame& flow_;
  S_UIController_MainGame& hud_;
  S_CameraController& camera_;
  BoardRoutine routine_;
  int comboPopCount_ = 0;
  int deals_ = 0;
  float showWait_ = 0;
  float boardScale_ = 0, boardScaleFrom_ = 0, boardScaleTo_ = 0, boardScaleAge_ = 0, boardScaleSeconds_ = 0;
};

}  // namespace brisora
