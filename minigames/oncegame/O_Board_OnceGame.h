#pragma once
// The single board of the block game: 11 x 11 blocks of four of the five colours, one of them on
// at least 40 cells (or the fixed tutorial board). A first tap focuses the touched group, a second
// pops it block by block; blocks above fall, emptied columns close to the left, and at the dead end
// the blocks left pop for their bonus before Perfect (an emptied board) or Clear. Items: one block,
// a colour change, a shuffle, all of one colour, and a refill of the empty cells.

#include <functional>
#include <vector>

#include "app/sound/SoundName.h"
#include "minigames/blocks/BoardRoutine.h"
#include "minigames/blocks/O_Board.h"
#include "minigames/blocks/S_CameraController.h"
#include "minigames/oncegame/PopResultShow.h"
#include "tower/core/records/SnapshotLists.h"

namespace brisora {

class S_FlowController_OnceGame;

class O_Board_OnceGame : public O_Board {
 public:
  static constexpr int generalBlockCountInAspect = 11;
  static constexpr int maxColorCount = 5;
  static constexpr int generalColorCount = 4;
  static constexpr int kForcedColorCells = 40;
  static constexpr int mainGameRewardCoinPopGood = 100;
  static constexpr int mainGameRewardCoinPopCool = 200;
  static constexpr int mainGameRewardCoinPopAwesome = 400;
  static constexpr BlockCell kTutorialTouchBlock{5, 5};
  static constexpr BlockCell kTutorialTouchBlock2{5, 5};

  using SoundSink = std::function<void(SoundName, float pitch)>;

  O_Board_OnceGame(uint64_t seed, S_FlowController_OnceGame& flow, PopResultShow& show, S_CameraController& camera);

  // The board's scale now and the one it goes to (in 0.3 s unless at once).
  void InitBoardSize(bool isImmediate);
  float BoardScale() const { return boardScale_; }
  // Deals a new board after `wait` seconds.
  void StartDeal(float wait);
  void InitBoard(int stage);
  void InitBoard(int stage, const BlockMap& settingBlockList);
  void FillEmpty();

  // A tap on the block of a cell (ignored unless the board takes taps and the item allows it).
  void TapCell(BlockCell cell);
  // A tap on the board's background: applies a chosen refill or shuffle.
  void TapBackground();
  void TouchBlock(O_Block& block);
  bool FocusBlocks(const std::vector<BlockCell>& list);
  bool PopBlocks(const std::vector<BlockCell>& list);
  void UnfocusAllBlocks() override;
  void UseChangeColor(BlockType target);
  void Shuffle();

  // The tutorial board is dealt instead of a drawn one.
  bool isTutorial = false;
  bool isFocusingBlock = false;
  SoundSink onSound;
  // A block popped (its colour, its place in its sequence): the screen sends a burst.
  std::function<void(BlockType, int popIndex, BlockCell)> onPopParticle;
  // A recoloured block's cell when the change-colour item focuses it (the screen opens the panel).
  std::function<void(bool open, BlockCell, BlockType)> onChangeColorPanel;
  // An item was applied (the board has already left it): its count goes down by one.
  std::function<void(ItemType)> onItemSpent;

  void Tick(float dt);
  bool Busy() const { return routine_.Running(); }
  // The pop intervals of a sequence of n blocks, in single precision.
  static std::vector<float> PopIntervals(int n);
  static BlockType TutorialColor(BlockCell cell);
  // The cell the tutorial points at in a step (the first for steps 0 and 1, the second after).
  static BlockCell TutorialTouchCell(int tutorialIndex) {
    return tutorialIndex <= 1 ? kTutorialTouchBlock : kTutorialTouchBlock2;
  }

 private:
  bool Accepts(const std::vector<BlockCell>& list) const;
  void CreateBlock();
  void InitBlockForceCount();
  void InitBoardCor(int startHeight);
  void PopBlocksCor(std::vector<BlockCell> list, int gainScoreBlockCount);
  void AfterPopSequence(std::vector<BlockCell> list, int gainScoreBlockCount, BlockType color);
  void UpdateBoardCor(std::vector<BlockCell> list);
  void AfterSettle();
  void ClearPopBlock();
  void ClearPopBlockCor();
  void EndShows(bool blocksLeft);
  void SpendItem(ItemType item);
  void Play(SoundName name, float pitch = 1) {
    if (onSound) onSound(name, pitch);
  }

  S_FlowController_OnceGame& flow_;
  PopResultShow& show_;
  S_CameraController& camera_;
  BoardRoutine routine_;
  int comboPopCount_ = 0;
  float boardScale_ = 0, boardScaleFrom_ = 0, boardScaleAge_ = 0, boardScaleSeconds_ = 0;
  float showWait_ = 0;
};

}  // namespace brisora
