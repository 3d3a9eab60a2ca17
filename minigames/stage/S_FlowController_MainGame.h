#pragma once
// One game of the stage mode: stages on growing boards, one budget of moves for the whole game,
// a score that carries over and a target per stage. The budget, the colour bonuses, the bonus per
// block left at a dead end and the starting items come from the player's tower and furniture. The
// game is kept as a snapshot after every settled move and resumed when the mode starts; a game
// that ends (moves spent, or a stage ending below its target) removes its snapshot and opens the
// result. The mode changes no currency: its counters go only into the snapshot and the result.

#include <functional>
#include <map>
#include <optional>

#include "minigames/blocks/BoardRoutine.h"
#include "tower/core/records/C_ItemStaticInfo.h"
#include "tower/core/records/OnGoingGame.h"
#include "tower/core/records/TowerData.h"

namespace brisora {

class O_Board_MainGame;
class S_UIController_MainGame;

// What the result shows of a game of a block mode: its score and stage, and what it won (the
// stage mode wins nothing).
struct BlockGameResult {
  int score = 0;
  int stage = 0;
  int clearStage = 0;
  int gainCoin = 0;
  int gainKey = 0;
};

class S_FlowController_MainGame {
 public:
  static constexpr int basicGainScore = 100;
  static constexpr int basicScoreAddAmount = 200;
  static constexpr int scoreAddAmount = 100;
  static constexpr int basicTargetScore = 20000;
  static constexpr int basicTargetScoreAddAmount = 25000;
  static constexpr int targetScoreAddAmount = 15000;

  // The player's tower and furniture the budget and bonuses come from (none: the bare 30 moves).
  struct Setup {
    const TowerData* tower = nullptr;
    const std::map<int, int>* haveItemCount = nullptr;
    const std::map<int, C_ItemStaticInfo>* itemStaticInfo = nullptr;
  };

  void Attach(O_Board_MainGame& board, S_UIController_MainGame& hud) { board_ = &board, hud_ = &hud; }

  // A kept game is resumed, else a new one starts.
  void Start(const std::optional<OnGoingGame>& kept);
  void InitStage();
  void LoadStage(const OnGoingGame& snapshot);
  void InitSkillSetting();
  static int MoveBudget(const TowerData* tower);

  int GetGainScore(int blockCount, BlockType blockType) const;
  static int GetTargetScore(int targetStage);
  void GainScore(int blockCount, BlockType blockType);

  // Called by the board.
  void FocusBlock(bool isFocus, int blockCount, BlockType blockType);
  void ReduceRemainPopCount() { SetRemainPopCount(remainPopCount - 1); }
  void AfterPopBlock(int gainScoreBlockCount, BlockType blockType);
  void CheckMoveWarning();
  bool CheckRemainPopCount();
  void SaveOnGoingGame();
  void GainScoreRemainBlock();
  bool CheckClear() const { return nowTotalScore >= nowTargetScore; }
  void FailedUIShow() { OpenResult(); }
  void ClearUIShow();
  void UpdateItemCount(ItemType itemType, int count);
  // Sets the moves left (the developers' way to the end of a game).
  void SetMovesLeft(int n) { SetRemainPopCount(n); }
  // An item was spent: one less (never below 0), kept in the snapshot.
  void ReduceItemCount(ItemType itemType);
  int ItemCount(ItemType itemType) const;

  OnGoingGame Snapshot() const;
  void Tick(float dt);

  int NowTotalScore() const { return nowTotalScore; }
  int NowStage() const { return nowStage; }
  int NowTargetScore() const { return nowTargetScore; }
  int RemainPopCount() const { return remainPopCount; }
  bool Ended() const { return ended_; }
  BlockGameResult Result() const { return {nowTotalScore, nowStage, clearStage, 0, 0}; }

  Setup setup;
  bool keepOnGoingGame = false;  // the scene keeps the unfinished game in stored settings
  std::function<void(const BlockGameResult&)> onResult;

  std::map<BlockType, int> blockBonusScore;
  int allBlockBonusScore = 0;
  int remainBlockBonusScore = 0;
  std::map<ItemType, int> itemCount;
  int popBlockCount = 0;
  std::map<BlockType, int> popColorBlockCount;
  int popGoodCount = 0, popCoolCount = 0, popAwesomeCount = 0, clearStage = 0;

 private:
  void SetTartgetScore(int stage);
  void UpdateScore();
  float Fill() const;
  void SetRemainPopCount(int n);
  void OpenResult();
  void PlayShowFewMoves();

  O_Board_MainGame* board_ = nullptr;
  S_UIController_MainGame* hud_ = nullptr;
  BoardRoutine routine_;
  int remainPopCount = 0;
  int nowTotalScore = 0;
  int nowStage = 1;
  int nowTargetScore = basicTargetScore;
  int beforeTargetScore = 0;
  bool ended_ = false;
  bool fewMovesPending_ = false;
};

}  // namespace brisora
