#pragma once
// One game of the single board: the score and the points of each popped group, the coins and keys
// gathered by big groups (kept as totals, neither shown nor paid here: the result screen pays by
// score), the in-game item counts, the group panel under the finger, the unfinished game's
// snapshot and the end of the game.

#include <map>
#include <optional>

#include "tower/core/records/OnGoingOnceGame.h"
#include "tower/core/types/PuzzleTypes.h"

namespace brisora {

class O_Board_OnceGame;

class S_FlowController_OnceGame {
 public:
  static constexpr int basicGainScore = 100;
  static constexpr int basicScoreAddAmount = 200;
  static constexpr int scoreAddAmount = 100;
  static constexpr int kColorTallyFrom = 10;

  struct GroupPanel {
    bool shown = false;
    int blockCount = 0;
    int gainScore = 0;
    BlockType blockType = BlockType::Red;
  };

  // The board the flow starts and scores; set before the game starts.
  void Attach(O_Board_OnceGame& board) { board_ = &board; }

  // Starts a new game, or the kept unfinished one when there is one.
  void InitStage(const std::optional<OnGoingOnceGame>& kept = std::nullopt);
  void InitSkillSetting();
  int GetGainScore(int blockCount, BlockType blockType) const;

  void FocusBlock(bool isFocus, int blockCount, BlockType blockType);
  void AfterPopBlock(int gainScoreBlockCount, BlockType blockType);
  void GainScoreRemainBlock() { nowTotalScore += remainBlockBonusScore; }
  void GainCoin(int gainCoin) { nowTotalCoin += gainCoin; }
  void GainKey(int gainKey) { nowTotalKey += gainKey; }
  void UpdateItemCount(ItemType itemType, int count);
  // An item was spent: its count goes down by one, never below 0.
  void ReduceItemCount(ItemType itemType);
  void AddItemCount(ItemType itemType, int count);
  int ItemCount(ItemType itemType) const;

  // The board changed: the game as it stands is kept (when keeping is on).
  void SaveOnGoingGame();
  OnGoingOnceGame Snapshot() const;
  // The board reached its end: the kept game goes (an ended game is never resumed).
  void DropOnGoingGame();
  // The board's end is over: the result takes the score.
  void EndUIShow() { ended_ = true; }

  int NowTotalScore() const { return nowTotalScore; }
  int NowTotalCoin() const { return nowTotalCoin; }
  int NowTotalKey() const { return nowTotalKey; }
  bool Ended() const { return ended_; }
  const GroupPanel& Panel() const { return panel_; }

  std::map<BlockType, int> blockBonusScore;
  int allBlockBonusScore = 0;
  int remainBlockBonusScore = 0;
  std::map<ItemType, int> itemCount;
  int popBlockCount = 0;
  std::map<BlockType, int> popColorBlockCount;
  int popGoodCount = 0, popCoolCount = 0, popAwesomeCount = 0, clearStage = 0;
  bool keepOnGoingGame = false;  // the scene keeps the unfinished game in the stored record

 private:
  O_Board_OnceGame* board_ = nullptr;
  int nowTotalScore = 0;
  int nowTotalCoin = 0;
  int nowTotalKey = 0;
  bool ended_ = false;
  bool dropped_ = false;
  GroupPanel panel_;
};

}  // namespace brisora
