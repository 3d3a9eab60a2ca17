/*
 * Keeps the running totals of one game and packs them, with the board's blocks, into a snapshot it
 * can resume from. InitStage clears the totals, then either loads a kept game and hands its blocks
 * to the board or asks the board for a new deal, so Attach must come first. While the board is
 * played, popped groups add to the score and spent items lower their counts.
 */
#include "minigames/oncegame/S_FlowController_OnceGame.h"

#include <algorithm>

#include "minigames/oncegame/O_Board_OnceGame.h"
#include "tower/core/records/C_OnGoingOnceGame.h"

namespace brisora {

namespace {
constexpr BlockType kColors[] = {BlockType::Blue, BlockType::Red, BlockType::Yellow, BlockType::Green,
                                 BlockType::Purple};
}

void S_FlowController_OnceGame::InitStage(const std::optional<OnGoingOnceGame>& kept) {
  popBlockCount = 0;
  for (BlockType c : kColors) popColorBlockCount[c] = 0;
  nowTotalKey = nowTotalCoin = 0;
  InitSkillSetting();
  popGoodCount = popCoolCount = popAwesomeCount = clearStage = 0;
  FocusBlock(false, 0, BlockType::Blue);
  nowTotalScore = 0;
  ended_ = false;
  if (kept) {
    popBlockCount = kept->popBlockCount;
    for (const auto& [c, n] : kept->popColorBlockCount) popColorBlockCount[c] = n;
    nowTotalCoin = kept->gainedCoin;
    nowTotalKey = kept->gainedKey;
    nowTotalScore = kept->nowScore;
    // InitSkillSetting has already made an entry for each item in kInGameItems. UpdateItemCount
    // writes only to existing entries, so a kept item outside that list is dropped.
    for (const auto& [item, n] : kept->itemCountList) UpdateItemCount(item, n);
    board_->InitBoardSize(true);
    board_->InitBoard(0, kept->blockList);
    return;
  }
  board_->InitBoardSize(false);
  board_->StartDeal(0.3f);
}

void S_FlowController_OnceGame::InitSkillSetting() {
  for (BlockType c : kColors) blockBonusScore[c] = 0;
  for (ItemType item : kInGameItems) itemCount[item] = 0;
  remainBlockBonusScore = allBlockBonusScore = 0;
  for (BlockType c : kColors) blockBonusScore[c] += allBlockBonusScore;
}

int S_FlowController_OnceGame::GetGainScore(int n, BlockType blockType) const {
  const auto it = blockBonusScore.find(blockType);
  return O_Board::GroupPoints(n, it == blockBonusScore.end() ? 0 : it->second);
}

void S_FlowController_OnceGame::FocusBlock(bool isFocus, int blockCount, BlockType blockType) {
  // A lone block has no group to show, so it closes the panel just as losing the focus does.
  if (!isFocus || blockCount <= 1) {
    panel_ = {};
    return;
  }
  panel_ = {true, blockCount, GetGainScore(blockCount, blockType), blockType};
}

void S_FlowController_OnceGame::AfterPopBlock(int n, BlockType blockType) {
  popBlockCount += n;
  // Blocks and groups are counted apart: 12 red blocks add 12 to popBlockCount and 1 to red's
  // tally, while 9 add 9 and leave the tally alone.
  if (n >= kColorTallyFrom) ++popColorBlockCount[blockType];
  nowTotalScore += GetGainScore(n, blockType);
}

void S_FlowController_OnceGame::UpdateItemCount(ItemType itemType, int count) {
  if (auto it = itemCount.find(itemType); it != itemCount.end()) it->second = count;
}

void S_FlowController_OnceGame::ReduceItemCount(ItemType itemType) {
  if (auto it = itemCount.find(itemType); it != itemCount.end()) it->second = std::max(0, it->second - 1);
}

void S_FlowController_OnceGame::AddItemCount(ItemType itemType, int count) {
  // A negative count takes items away, stopping at 0: 2 with -5 gives 0.
  if (auto it = itemCount.find(itemType); it != itemCount.end()) it->second = std::max(0, it->second + count);
}

int S_FlowController_OnceGame::ItemCount(ItemType itemType) const {
  const auto it = itemCount.find(itemType);
  return it == itemCount.end() ? 0 : it->second;
}

OnGoingOnceGame S_FlowController_OnceGame::Snapshot() const {
  OnGoingOnceGame g;
  g.nowStage = 0;
  g.nowScore = nowTotalScore;
  g.blockList = board_->Blocks();
  g.itemCountList = {itemCount.begin(), itemCount.end()};
  g.popBlockCount = popBlockCount;
  g.popColorBlockCount = {popColorBlockCount.begin(), popColorBlockCount.end()};
  g.gainedCoin = nowTotalCoin;
  g.gainedKey = nowTotalKey;
  return g;
}

void S_FlowController_OnceGame::SaveOnGoingGame() {
  // Once the kept game is dropped, a late save must not write it back.
  if (keepOnGoingGame && !dropped_) C_OnGoingOnceGame().SaveOnGoingGame(Snapshot());
}

void S_FlowController_OnceGame::DropOnGoingGame() {
  dropped_ = true;
  if (keepOnGoingGame) C_OnGoingOnceGame().RemoveOnGoingGame();
}

}  // namespace brisora
