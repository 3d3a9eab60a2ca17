/*
 * Keeps the accounts of a stage game: moves, score and targets, item counts, skill bonuses and the
 * saved snapshot. Start either resets everything or restores a kept game, and after that the board
 * drives it by reporting pops and asking whether moves remain. Changes are passed on to the HUD as
 * they happen, and the snapshot is rewritten during play and removed when the result opens.
 * `board_` and `hud_` are used without a check, so both must be set before Start. `ended_`
 * separates a running game from a finished one.
 */
#include "minigames/stage/S_FlowController_MainGame.h"

#include <algorithm>

#include "minigames/stage/O_Board_MainGame.h"
#include "minigames/stage/S_UIController_MainGame.h"
#include "tower/core/config/VarList.h"
#include "tower/core/records/C_OnGoingGame.h"

namespace brisora {

namespace {
// Used to give each colour an entry in the count and bonus maps.
constexpr BlockType kColors[] = {BlockType::Blue, BlockType::Red, BlockType::Yellow, BlockType::Green,
                                 BlockType::Purple};
}

void S_FlowController_MainGame::Start(const std::optional<OnGoingGame>& kept) {
  routine_.Clear();  // nothing of an earlier start goes on
  fewMovesPending_ = false;
  if (kept)
    LoadStage(*kept);
  else
    InitStage();
}

void S_FlowController_MainGame::InitStage() {
  popBlockCount = 0;
  for (BlockType c : kColors) popColorBlockCount[c] = 0;
  InitSkillSetting();
  popGoodCount = popCoolCount = popAwesomeCount = clearStage = 0;
  nowStage = 1;
  nowTotalScore = 0;
  ended_ = false;
  FocusBlock(false, 0, BlockType::Blue);
  // The targets have to be set before UpdateScore, whose gauge value divides by their difference.
  SetTartgetScore(1);
  UpdateScore();
  board_->InitBoardSize(1, false);
  // As long as the board's scale tween, so the stage panel comes up when the board has reached its
  // size.
  routine_.Wait(0.3f);
  routine_.Then([this] {
    // The deal waits for the panel's callback, and the save follows the deal, so the first
    // snapshot already holds the blocks.
    hud_->ControlActiveStageAlarmPanel(
        true,
        [this] {
          board_->InitBoard(nowStage);
          SaveOnGoingGame();
        },
        nowStage, GetTargetScore(nowStage));
  });
}

void S_FlowController_MainGame::LoadStage(const OnGoingGame& snapshot) {
  ended_ = false;
  popBlockCount = snapshot.popBlockCount;
  for (BlockType c : kColors) {
    const auto it = snapshot.popColorBlockCount.find(c);
    popColorBlockCount[c] = it == snapshot.popColorBlockCount.end() ? 0 : it->second;
  }
  popGoodCount = snapshot.popGoodCount, popCoolCount = snapshot.popCoolCount;
  popAwesomeCount = snapshot.popAwesomeCount, clearStage = snapshot.clearStage;
  // Has to run before the kept moves and items are read back, because it overwrites both with a
  // fresh budget. The bonuses are not taken from the snapshot but worked out again from the pieces
  // owned now.
  InitSkillSetting();
  // A kept stage below 1 is raised to 1; negative item counts become 0 below.
  nowStage = std::max(1, snapshot.nowStage);
  nowTotalScore = snapshot.nowScore;
  SetRemainPopCount(snapshot.nowRemainMove);
  for (ItemType item : kInGameItems) {
    const auto it = snapshot.itemCountList.find(item);
    itemCount[item] = it == snapshot.itemCountList.end() ? 0 : std::max(0, it->second);
  }
  FocusBlock(false, 0, BlockType::Blue);
  SetTartgetScore(nowStage);
  UpdateScore();
  // The side must be set before the cells are loaded, since the board drops cells outside it. The
  // size is applied at once, without the tween.
  board_->InitBoardSize(nowStage, true);
  board_->InitBoard(nowStage, snapshot.blockList);
}

// Without a tower the budget is the default alone; with one, rooms and full floors add to it.
int S_FlowController_MainGame::MoveBudget(const TowerData* tower) {
  if (!tower) return VarList::defaultMoveCount;
  return VarList::defaultMoveCount + VarList::moveBonusNookery * tower->GetTotalRoomCount() +
         VarList::moveBonusFullFloor * tower->GetFullRoomFloorCount(false) +
         VarList::moveBonusBigFullFloor * tower->GetFullRoomFloorCount(true);
}

// Sums the skills of the owned pieces. Each kind adds its count times its effect, so 3 pieces of
// effect 2 add 6.
void S_FlowController_MainGame::InitSkillSetting() {
  int budget = MoveBudget(setup.tower);
  for (BlockType c : kColors) blockBonusScore[c] = 0;
  for (ItemType item : kInGameItems) itemCount[item] = 0;
  int all = 0, remain = 0;
  if (setup.haveItemCount && setup.itemStaticInfo)
    for (const auto& [id, count] : *setup.haveItemCount) {
      const auto info = setup.itemStaticInfo->find(id);
      if (info == setup.itemStaticInfo->end()) continue;  // a piece the catalogue no longer has adds nothing
      const int h = count * info->second.skillEffect;
      // The branches rest on the order of the enums: the colour skills come first and share their
      // numbers with BlockType, and the item skills, counted from AddItem_Destroy1Block, follow
      // the order of ItemType. Reordering one enum alone would credit the wrong colour or item.
      const int skill = static_cast<int>(info->second.skillType);
      if (skill <= static_cast<int>(SkillType::AddScore_PurpleBlock))
        blockBonusScore[static_cast<BlockType>(skill)] += h;
      else if (info->second.skillType == SkillType::AddScore_AllBlock)
        all += h;
      else if (info->second.skillType == SkillType::AddScore_RemainBlock)
        remain += h;
      else if (info->second.skillType == SkillType::AddMove)
        budget += h;
      else
        itemCount[static_cast<ItemType>(skill - static_cast<int>(SkillType::AddItem_Destroy1Block))] += h;
    }
  remainBlockBonusScore = remain;
  allBlockBonusScore = all;
  // The bonus for all blocks is added once, after the loop. The per-colour values therefore
  // already contain it, and adding allBlockBonusScore to them again would count it twice.
  for (BlockType c : kColors) blockBonusScore[c] += all;
  SetRemainPopCount(budget);
}

int S_FlowController_MainGame::GetGainScore(int n, BlockType blockType) const {
  // A colour without an entry scores with no bonus.
  const auto it = blockBonusScore.find(blockType);
  return O_Board::GroupPoints(n, it == blockBonusScore.end() ? 0 : it->second);
}

int S_FlowController_MainGame::GetTargetScore(int s) {
  if (s < 2) return basicTargetScore;
  // Closed form of steps that grow by targetScoreAddAmount each stage. With A for
  // basicTargetScoreAddAmount and T for targetScoreAddAmount, stage 2 adds A, stage 3 A + T and
  // stage 4 A + 2T, so stage 4 stands at the base plus 3A + 3T.
  return basicTargetScore + basicTargetScoreAddAmount + (s - 2) * (basicTargetScoreAddAmount + targetScoreAddAmount) +
         targetScoreAddAmount * ((s - 2) * (s - 3) / 2);
}

void S_FlowController_MainGame::GainScore(int n, BlockType blockType) {
  nowTotalScore += GetGainScore(n, blockType);
  UpdateScore();
}

void S_FlowController_MainGame::SetTartgetScore(int stage) {
  nowStage = stage;
  nowTargetScore = GetTargetScore(stage);
  // The previous target is the gauge's zero point; stage 1 counts from 0.
  beforeTargetScore = stage <= 1 ? 0 : GetTargetScore(stage - 1);
  hud_->UpdateStage(nowStage);
  hud_->UpdateTargetScore(nowTargetScore);
  // Emptied first, then moved to the present score, so each stage's gauge starts from nothing.
  hud_->UpdateTargetScoreGauge(0, true);
  hud_->UpdateTargetScoreGauge(Fill(), false);
}

float S_FlowController_MainGame::Fill() const {
  // The share of the way from the last target to this one. With targets of 1000 and 3000, a score
  // of 1500 gives 0.25. The value is not clamped, so 3500 gives 1.25.
  return static_cast<float>(nowTotalScore - beforeTargetScore) / static_cast<float>(nowTargetScore - beforeTargetScore);
}

void S_FlowController_MainGame::UpdateScore() {
  hud_->UpdateScore(nowTotalScore);
  hud_->UpdateTargetScoreGauge(Fill(), false);
}

void S_FlowController_MainGame::FocusBlock(bool isFocus, int blockCount, BlockType blockType) {
  // A single block, as marked for an item, shows no count panel.
  if (!isFocus || blockCount <= 1)
    hud_->ControlActiveFocusingBlockCountPanel(false, 0, 0, blockType);
  else
    hud_->ControlActiveFocusingBlockCountPanel(true, blockCount, GetGainScore(blockCount, blockType), blockType);
}

void S_FlowController_MainGame::SetRemainPopCount(int n) {
  remainPopCount = n;
  hud_->UpdateRemainPopCountText(n);
}

void S_FlowController_MainGame::AfterPopBlock(int n, BlockType blockType) {
  popBlockCount += n;
  // Counts pops and not blocks: a large enough group adds 1 to its colour, whatever its size.
  if (n >= VarList::dailyAchievementPopColorBlockAmountAtOnce) ++popColorBlockCount[blockType];
  GainScore(n, blockType);
}

void S_FlowController_MainGame::CheckMoveWarning() {
  // Tests for equality, so the warning comes at that one count and not after each later move.
  if (remainPopCount == VarList::warningMoveCount) PlayShowFewMoves();
}

// The few-moves banner waits for a banner that is still playing.
void S_FlowController_MainGame::PlayShowFewMoves() { fewMovesPending_ = true; }

void S_FlowController_MainGame::Tick(float dt) {
  routine_.Tick(dt);
  // The flag is lowered before the banner starts, so one warning shows it once. The few-moves
  // banner goes by the value Perfect.
  if (fewMovesPending_ && !hud_->IsShowPlaying()) {
    fewMovesPending_ = false;
    hud_->ActiveMainGameShow(MainGameShowType::Perfect);
  }
}

// More than a question: with no moves left it opens the result, so a caller that gets false has to
// stop there.
bool S_FlowController_MainGame::CheckRemainPopCount() {
  if (remainPopCount > 0) return true;
  OpenResult();
  return false;
}

void S_FlowController_MainGame::GainScoreRemainBlock() {
  nowTotalScore += remainBlockBonusScore;
  UpdateScore();
}

void S_FlowController_MainGame::ClearUIShow() {
  // The next stage is set up in the balloon's callback. SetTartgetScore raises nowStage first,
  // because the size, the panel and the deal after it read it.
  hud_->stageBalloon.PopStageBalloon([this] {
    SetTartgetScore(nowStage + 1);
    board_->InitBoardSize(nowStage, false);
    hud_->ControlActiveStageAlarmPanel(true, [this] { board_->InitBoard(nowStage); }, nowStage, 0);
  });
}

void S_FlowController_MainGame::UpdateItemCount(ItemType itemType, int count) {
  const auto it = itemCount.find(itemType);
  // An item without an entry is ignored, and nothing is saved.
  if (it == itemCount.end()) return;
  it->second = count;
  SaveOnGoingGame();
}

void S_FlowController_MainGame::ReduceItemCount(ItemType itemType) {
  // Stops at 0, and the new count is saved with the game at once.
  UpdateItemCount(itemType, std::max(0, ItemCount(itemType) - 1));
}

int S_FlowController_MainGame::ItemCount(ItemType itemType) const {
  const auto it = itemCount.find(itemType);
  return it == itemCount.end() ? 0 : it->second;
}

OnGoingGame S_FlowController_MainGame::Snapshot() const {
  OnGoingGame g;
  g.nowStage = nowStage;
  g.nowScore = nowTotalScore;
  g.nowRemainMove = remainPopCount;
  g.blockList = board_->Blocks();
  g.itemCountList = {itemCount.begin(), itemCount.end()};
  g.popBlockCount = popBlockCount;
  g.popColorBlockCount = {popColorBlockCount.begin(), popColorBlockCount.end()};
  g.popGoodCount = popGoodCount, g.popCoolCount = popCoolCount, g.popAwesomeCount = popAwesomeCount;
  g.clearStage = clearStage;
  return g;
}

void S_FlowController_MainGame::SaveOnGoingGame() {
  // Once the game has ended, a late call must not bring back the snapshot that OpenResult removed.
  if (keepOnGoingGame && !ended_) C_OnGoingGame().SaveOnGoingGame(Snapshot());
}

// The game is over: its snapshot goes, so it is never resumed nor its result shown again.
void S_FlowController_MainGame::OpenResult() {
  if (ended_) return;
  // Set before the callback, so a second call, for instance from another check of the moves,
  // returns without a second result.
  ended_ = true;
  if (keepOnGoingGame) C_OnGoingGame().RemoveOnGoingGame();
  if (onResult) onResult(Result());
}

}  // namespace brisora
